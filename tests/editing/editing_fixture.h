#pragma once
// The main window's layout with the day editing tab wired, on the headless
// application, in a fresh working directory and with a fixed clock (10 March
// 2015). Two employees, no holidays, nothing remembered, an empty absence file.
#include <memory>
#include <string>
#include <vector>

#include "editing/editing_tab.h"
#include "evaluation/eval_support.h"
#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"
#include "support/discards.h"
#include "support/forms_fixture.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace editing_test {

using Row = std::vector<std::string>;

struct EditingFixture : testing_support::FormsFixture {
    explicit EditingFixture(ui::DateTime now = {2015, 3, 10, 9, 30, 0, 0}) : FormsFixture(now) {
        state.NORMA = eval_test::default_week();
        state.replace_employees({{"Nováková Jana", 12, ""}, {"Dvořák Petr", 3, ""}});
        state.VYBRANYZAM = state.VYBRANYMES = state.VYBRANYROK = -1;
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        tab = std::make_unique<editing::EditingTab>(ctx);
    }
    ui::ComboBox& employees() { return get<ui::ComboBox>("deditzam"); }
    ui::ComboBox& months() { return get<ui::ComboBox>("deditmes"); }
    ui::ComboBox& years() { return get<ui::ComboBox>("deditrok"); }
    ui::StringGrid& grid() { return get<ui::StringGrid>("deditgrid1"); }
    ui::ComboBox& combo(const std::string& name) { return get<ui::ComboBox>(name); }
    ui::Button& button(const std::string& name) { return get<ui::Button>(name); }
    ui::Label& day_label() { return get<ui::Label>("deditLabelDen"); }
    ui::Label& old_times() { return get<ui::Label>("editlabelpuvcasy"); }

    Row row(int r) {
        Row out;
        for (int c = 0; c < grid().col_count(); ++c) out.push_back(grid().cell(c, r));
        return out;
    }
    // Every row whose date cell holds this text.
    std::vector<Row> rows_of(const std::string& date) {
        std::vector<Row> out;
        for (int r = 1; r < grid().row_count(); ++r)
            if (grid().cell(1, r) == date) out.push_back(row(r));
        return out;
    }
    // The nth row (0 = the first) of that date, or -1.
    int row_of(const std::string& date, int nth = 0) {
        for (int r = 1; r < grid().row_count(); ++r)
            if (grid().cell(1, r) == date && nth-- == 0) return r;
        return -1;
    }
    // The user clicks the row of that date.
    void click(const std::string& date, int nth = 0) { grid().click_cell(row_of(date, nth), 1); }

    // The user picks "hh:mm" in an hour and a minute list ("24:00" too).
    void pick(const std::string& hours, const std::string& minutes, const std::string& hhmm) {
        combo(hours).choose(std::stoi(hhmm.substr(0, 2)));
        combo(minutes).choose(std::stoi(hhmm.substr(3, 2)) / 5);
    }
    void pick_session(const std::string& arrival, const std::string& departure) {
        pick("deditprhod", "deditprmin", arrival);
        pick("deditodhod", "deditodmin", departure);
    }
    // "Nový" on the clicked day, the two times, "Ulož".
    void add_session(const std::string& date, const std::string& arrival,
                     const std::string& departure) {
        click(date);
        button("deditbtnnovy").click();
        pick_session(arrival, departure);
        button("deditbtnuloz").click();
    }
    // "Nová" on the clicked day, the type item, "Ulož".
    void add_absence(const std::string& date, int type_item) {
        click(date);
        button("deditabbtnnovy").click();
        combo("deditabtyp").choose(type_item);
        button("deditabbtnuloz").click();
    }

    // Stores sessions of one employee and year, in this file order.
    static void store_sessions(int32_t oscis, int year, const std::vector<store::TSEANCE>& s) {
        testing_support::create_with<store::TSEANCE>(store::session_file_name(oscis, year), s);
    }

    std::unique_ptr<editing::EditingTab> tab;
};

}  // namespace editing_test
