#pragma once
// Both windows' layouts with the statement tab, the report tab, the print
// window and the grid files wired, on the headless application, in a fresh working directory,
// with a fixed clock (10 April 2015) and a recording printer. The memory tables
// are as the start-up leaves them: a Monday-to-Friday norm of 8 hours, no
// holidays, nothing remembered, an empty absence file on disk.
#include <memory>
#include <string>
#include <vector>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "output/print_window.h"
#include "output/report_csv.h"
#include "output/report_tab.h"
#include "output/statement_files.h"
#include "statement/statement_tab.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"
#include "support/discards.h"
#include "support/forms_fixture.h"
#include "support/record_files.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/print/recording_printer.h"
#include "ui/window.h"

namespace output_test {

inline std::array<store::TNORMA, 7> office_week() {
    std::array<store::TNORMA, 7> week{};
    for (uint16_t d = 1; d <= 7; ++d) {
        week[d - 1] =
            d <= 5 ? store::TNORMA{d, 6, 0, 18, 0, 8, 0} : store::TNORMA{d, 0, 0, 0, 0, 0, 0};
    }
    return week;
}

struct ReportFixture : testing_support::FormsFixture {
    explicit ReportFixture(int employees = 0) : FormsFixture({2015, 4, 10, 9, 30, 0, 0}) {
        state.NORMA = office_week();
        for (int i = 1; i <= employees; ++i) {
            state.append_employee(
                {"Zaměstnanec " + std::to_string(i), static_cast<uint16_t>(i), ""});
        }
        state.VYBRANYZAM = state.VYBRANYMES = state.VYBRANYROK = -1;
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        statement = std::make_unique<statement::StatementTab>(ctx);
        report = std::make_unique<output::ReportTab>(ctx, *statement);
        print = std::make_unique<output::PrintWindow>(ctx, printed_tabs(), printer);
        statement_files = std::make_unique<output::StatementFiles>(ctx, statement->controls());
        report_csv = std::make_unique<output::ReportCsv>(ctx, report->controls());
    }
    ui::ComboBox& months() { return get<ui::ComboBox>("sestboxmes"); }
    ui::ComboBox& years() { return get<ui::ComboBox>("sestboxrok"); }
    ui::Button& start() { return get<ui::Button>("sestavastart"); }
    ui::Label& summary() { return get<ui::Label>("sestavasumar"); }
    ui::Label& summary2() { return get<ui::Label>("sestavasumar2"); }
    ui::ProgressBar& progress() { return get<ui::ProgressBar>("sestavaProgressBar"); }
    ui::Image& csv_icon() { return get<ui::Image>("sestexportcsv"); }
    ui::Button& print_button() { return get<ui::Button>("PrintBtn"); }
    ui::StringGrid& grid() { return get<ui::StringGrid>("sestGrid"); }
    ui::ListBox& printer_list() { return form2.find<ui::ListBox>("TiskListBox1"); }
    ui::Button& print_start() { return form2.find<ui::Button>("TiskButton1"); }

    output::PrintedTabs printed_tabs() { return {statement->controls(), report->controls()}; }

    // Shows the report tab as the user does.
    void show_report_tab() {
        form1.show();
        get<ui::PageControl>("PageControl1").choose_page(7);
    }
    // The report tab shown and its period chosen: 03 / 2015 starts the run.
    void run_march_2015() {
        show_report_tab();
        years().select(1);
        months().choose(2);
    }

    std::vector<std::string> row(int r) {
        std::vector<std::string> out;
        for (int c = 0; c < grid().col_count(); ++c) out.push_back(grid().cell(c, r));
        return out;
    }
    int data_rows() { return grid().row_count() - 1; }

    ui::print::RecordingPrinter printer{{"Kancelář", "PDF"}, "Kancelář"};
    std::unique_ptr<statement::StatementTab> statement;
    std::unique_ptr<output::ReportTab> report;
    std::unique_ptr<output::PrintWindow> print;
    std::unique_ptr<output::StatementFiles> statement_files;
    std::unique_ptr<output::ReportCsv> report_csv;
};

}  // namespace output_test
