/*
 * Builds every tab and the print window on one shared context. Members are initialised in
 * declaration order, so statement must stay declared before report, and both before print,
 * statement_files and report_csv, which read their controls during construction; moving a
 * declaration earlier would dereference an empty pointer.
 */
#include "app/tabs.h"

#include "editing/editing_tab.h"
#include "import/import_tab.h"
#include "import/pass_browser.h"
#include "masterdata/employees_tab.h"
#include "masterdata/holidays_tab.h"
#include "masterdata/norm_tab.h"
#include "output/exchange_export.h"
#include "output/print_window.h"
#include "output/report_csv.h"
#include "output/report_tab.h"
#include "output/statement_files.h"
#include "statement/statement_tab.h"

namespace app {

namespace {

std::unique_ptr<output::PrintWindow> make_print_window(forms::Context& ctx,
                                                       const output::PrintedTabs& tabs,
                                                       ui::print::Printer* printer) {
    // Only a non-null printer picks the three-argument constructor.
    if (printer) return std::make_unique<output::PrintWindow>(ctx, tabs, *printer);
    return std::make_unique<output::PrintWindow>(ctx, tabs);
}

}  // namespace

Tabs::Tabs(forms::Context& ctx, ui::print::Printer* printer)
    : employees(std::make_unique<masterdata::EmployeesTab>(ctx)),
      norm(std::make_unique<masterdata::NormTab>(ctx)),
      holidays(std::make_unique<masterdata::HolidaysTab>(ctx)),
      statement(std::make_unique<statement::StatementTab>(ctx)),
      editing(std::make_unique<editing::EditingTab>(ctx)),
      passes(std::make_unique<import::PassBrowser>(ctx)),
      import(std::make_unique<import::ImportTab>(ctx)),
      report(std::make_unique<output::ReportTab>(ctx, *statement)),
      print(make_print_window(ctx, {statement->controls(), report->controls()}, printer)),
      statement_files(std::make_unique<output::StatementFiles>(ctx, statement->controls())),
      report_csv(std::make_unique<output::ReportCsv>(ctx, report->controls())),
      exchange_export(std::make_unique<output::ExchangeExport>(ctx)) {}

// Defined here, where every tab type is complete, since the header only declares them and
// unique_ptr needs the full type to delete.
Tabs::~Tabs() = default;

}  // namespace app
