#pragma once
// Every tab of the main window and the print window, wired to their controls.
#include <memory>

#include "forms/context.h"

namespace masterdata {
class EmployeesTab;
class HolidaysTab;
class NormTab;
}  // namespace masterdata
namespace statement {
class StatementTab;
}
namespace editing {
class EditingTab;
}
namespace import {
class ImportTab;
class PassBrowser;
}  // namespace import
namespace output {
class ReportTab;
class PrintWindow;
class StatementFiles;
class ReportCsv;
class ExchangeExport;
}  // namespace output
namespace ui::print {
class Printer;
}

namespace app {

struct Tabs {
    // Prints on `printer` when given, else on the system's printers.
    Tabs(forms::Context& ctx, ui::print::Printer* printer);
    ~Tabs();
    std::unique_ptr<masterdata::EmployeesTab> employees;
    std::unique_ptr<masterdata::NormTab> norm;
    std::unique_ptr<masterdata::HolidaysTab> holidays;
    std::unique_ptr<statement::StatementTab> statement;
    std::unique_ptr<editing::EditingTab> editing;
    std::unique_ptr<import::PassBrowser> passes;
    std::unique_ptr<import::ImportTab> import;
    std::unique_ptr<output::ReportTab> report;
    std::unique_ptr<output::PrintWindow> print;
    std::unique_ptr<output::StatementFiles> statement_files;
    std::unique_ptr<output::ReportCsv> report_csv;
    std::unique_ptr<output::ExchangeExport> exchange_export;
};

}  // namespace app
