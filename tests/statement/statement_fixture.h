#pragma once
// The main window's layout with the statement tab wired, on the headless
// application, in a fresh working directory and with a fixed clock. The
// memory tables are set as the start-up leaves them: the default norm, no
// holidays, nothing remembered, and an empty absence file on disk.
#include <memory>
#include <string>
#include <vector>

#include "evaluation/eval_support.h"
#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "statement/statement_tab.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"
#include "support/discards.h"
#include "support/forms_fixture.h"
#include "support/record_files.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace statement_test {

struct StatementFixture : testing_support::FormsFixture {
    explicit StatementFixture(ui::DateTime now = {2015, 4, 10, 9, 30, 0, 0}) : FormsFixture(now) {
        state.NORMA = eval_test::default_week();
        state.replace_employees({{"Nováková Jana", 12, ""}, {"Dvořák Petr", 3, ""}});
        state.VYBRANYZAM = state.VYBRANYMES = state.VYBRANYROK = -1;
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        tab = std::make_unique<statement::StatementTab>(ctx);
    }
    ui::ComboBox& employees() { return get<ui::ComboBox>("prohlboxzam"); }
    ui::ComboBox& months() { return get<ui::ComboBox>("prohlboxmes"); }
    ui::ComboBox& years() { return get<ui::ComboBox>("prohlboxrok"); }
    ui::StringGrid& grid() { return get<ui::StringGrid>("prohlGrid"); }
    ui::Label& summary() { return get<ui::Label>("prohlsumar"); }
    ui::Label& summary2() { return get<ui::Label>("prohlsumar2"); }
    ui::Label& status() { return get<ui::Label>("Label20"); }

    // The cells of one grid row, columns 0 to 8.
    std::vector<std::string> row(int r) {
        std::vector<std::string> out;
        for (int c = 0; c < grid().col_count(); ++c) out.push_back(grid().cell(c, r));
        return out;
    }
    // The first row whose date cell holds this text, or -1.
    int row_of(const std::string& date) {
        for (int r = 1; r < grid().row_count(); ++r)
            if (grid().cell(1, r) == date) return r;
        return -1;
    }

    // Stores sessions of one employee and year, in this file order.
    static void store_sessions(int32_t oscis, int year, const std::vector<store::TSEANCE>& s) {
        testing_support::create_with<store::TSEANCE>(store::session_file_name(oscis, year), s);
    }

    std::unique_ptr<statement::StatementTab> tab;
};

}  // namespace statement_test
