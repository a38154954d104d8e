#pragma once
// The two printouts: the monthly report (landscape, one job per page) and the
// monthly statement (portrait, one job). They read their input through a
// source, row by row while they print, and let the source do the window's
// work (progress, pauses, pending events) at the points where it belongs.
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/print/printer.h"

namespace output {

class ReportSource {
  public:
    virtual ~ReportSource() = default;
    virtual std::string month() = 0;
    virtual std::string year() = 0;
    // Rows including the title row; taken once, when the table starts.
    virtual int row_count() = 0;
    // The cells of row r (row 0: the titles).
    virtual std::vector<std::string> row(int r) = 0;
    virtual std::string summary() = 0;
    // After the first page set-up.
    virtual void started() {}
    // Before data row r is drawn.
    virtual void before_row(int r) { (void)r; }
    // After the summary, before the footer.
    virtual void finished() {}
};

class StatementSource {
  public:
    virtual ~StatementSource() = default;
    virtual std::string employee() = 0;
    virtual std::string month() = 0;
    virtual std::string year() = 0;
    virtual int row_count() = 0;
    // Cells 0..8 of row r.
    virtual std::vector<std::string> row(int r) = 0;
    virtual std::string summary() = 0;
    virtual std::string summary2() = 0;
    virtual void started() {}
    virtual void before_row(int r) { (void)r; }
    virtual void finished() {}
};

// Plain values, for callers that hold a copy.
struct ReportData : ReportSource {
    std::string month_text, year_text, summary_text;
    std::vector<std::vector<std::string>> rows;  // rows[0]: the titles
    std::string month() override { return month_text; }
    std::string year() override { return year_text; }
    int row_count() override { return static_cast<int>(rows.size()); }
    std::vector<std::string> row(int r) override;
    std::string summary() override { return summary_text; }
};

struct StatementData : StatementSource {
    std::string employee_text, month_text, year_text, summary_text, summary2_text;
    std::vector<std::vector<std::string>> rows;  // rows[0]: the titles
    std::string employee() override { return employee_text; }
    std::string month() override { return month_text; }
    std::string year() override { return year_text; }
    int row_count() override { return static_cast<int>(rows.size()); }
    std::vector<std::string> row(int r) override;
    std::string summary() override { return summary_text; }
    std::string summary2() override { return summary2_text; }
};

// Prints the report and returns the number of pages (jobs).
int print_report(ui::print::Printer& printer, ReportSource& source, const ui::Clock& clock);

// Prints the statement as one job. Lines that would run into the bottom margin
// (as deep as the top one) continue on a further page of the job, which
// repeats the table header.
void print_statement(ui::print::Printer& printer, StatementSource& source, const ui::Clock& clock);

}  // namespace output
