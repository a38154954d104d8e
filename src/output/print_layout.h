#pragma once
// The two printouts: the monthly report (landscape, one job per page) and the
// monthly statement (portrait, one job). Each prints a copy taken before it
// starts, so what runs between its rows changes the screen, never the
// document; its steps let the window do its work (progress, pauses, pending
// events) at the points where it belongs.
#include <functional>
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/print/printer.h"

namespace output {

struct ReportData {
    std::string month_text, year_text, summary_text;
    std::vector<std::vector<std::string>> rows;  // rows[0]: the titles
};

struct StatementData {
    std::string employee_text, month_text, year_text, summary_text, summary2_text;
    std::vector<std::vector<std::string>> rows;  // rows[0]: the titles
};

// What the window does while a printout runs; a step left empty does nothing.
struct PrintSteps {
    std::function<void()> started;          // after the first page set-up
    std::function<void(int r)> before_row;  // before data row r is drawn
    std::function<void()> finished;         // after the summary, before the footer
};

// Prints the report and returns the number of pages (jobs).
int print_report(ui::print::Printer& printer, const ReportData& report, const ui::Clock& clock,
                 const PrintSteps& steps = {});

// Prints the statement as one job. Lines that would run into the bottom margin
// (as deep as the top one) continue on a further page of the job, which
// repeats the table header.
void print_statement(ui::print::Printer& printer, const StatementData& statement,
                     const ui::Clock& clock, const PrintSteps& steps = {});

}  // namespace output
