#pragma once
// The texts of printed lines, built from plain values: table lines of the
// report and the statement, rules, titles and the footer's date and time.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clock.h"

namespace output {

constexpr int REPORT_WIDTH = 118;    // characters of a report table line
constexpr int STATEMENT_WIDTH = 67;  // characters of a statement table line

inline const std::string STATEMENT_HEADER =
    "| Den           | Příchod | Odchod  | Uznáno | Balanc | Přestávky |";

// The text cut or filled with blanks to exactly `width` UTF-8 characters.
std::string fit(std::string_view text, std::size_t width);

// A run of `width` "-".
std::string rule(int width);

// "|" + each cell trimmed and fitted (20 characters for the first column, 11
// for the others) + a closing "|".
std::string report_line(const std::vector<std::string>& cells);

// The six segments of a statement grid row (cells 0..8; missing cells are
// empty) and the closing " |".
std::string statement_line(const std::vector<std::string>& cells);

std::string report_title(const std::string& month, const std::string& year);
std::string report_break_notice(int page);
std::string report_summary(const std::string& summary);
// The footer; `page` above 1 adds the page part with the last page's number.
std::string report_footer(const std::string& date_time, int page);

std::string statement_title(const std::string& employee, const std::string& month,
                            const std::string& year);
std::string statement_summary_caption(const std::string& month, const std::string& year);
std::string statement_summary(const std::string& summary, const std::string& summary2);
std::string statement_footer(const std::string& date_time);

// The default date-time text: "d-m-yy hh:nn:ss", day and month without
// leading zeros, a two-digit year.
std::string default_date_time_text(const ui::DateTime& t);

}  // namespace output
