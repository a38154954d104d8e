/*
 * Builds the text of printed lines from plain values: table cells cut or padded to a fixed number
 * of UTF-8 characters, dash rules, and the titles, page notices, summaries and footers of the
 * report and statement printouts. report_line and statement_line both pass every piece through
 * fit, so each row comes out the same width whatever its cells hold. cell_at lets statement_line
 * read a row with fewer than nine cells. default_date_time_text turns a clock value into the
 * footers' date-time text.
 */
#include "output/print_lines.h"

#include "base/texts.h"
#include "base/utf8.h"

namespace output {

namespace {

// With nine cells a report line is 9 bars + 20 + 8 × 11 + the closing bar = 118 characters, which
// matches REPORT_WIDTH.
constexpr std::size_t FIRST_COLUMN = 20;
constexpr std::size_t OTHER_COLUMNS = 11;

// Past the end it returns a static empty string, so a short row reads as blank cells instead of
// indexing out of range.
const std::string& cell_at(const std::vector<std::string>& cells, std::size_t i) {
    static const std::string empty;
    return i < cells.size() ? cells[i] : empty;
}

}  // namespace

std::string fit(std::string_view text, std::size_t width) {
    // Cutting and padding both count UTF-8 characters, not bytes. A word with accented letters
    // therefore gets exactly as many blanks as an ASCII word of the same character length.
    std::string out = base::utf8::copy(text, 0, width, base::utf8::Rule::lenient);
    const std::size_t length = base::utf8::length(out, base::utf8::Rule::lenient);
    // Text that was cut, or was already `width` characters long, gets no padding.
    if (length < width) out.append(width - length, ' ');
    return out;
}

std::string rule(int width) {
    // A negative width gives an empty string rather than converting to a huge size_t.
    return std::string(width > 0 ? width : 0, '-');
}

std::string report_line(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        line += '|';
        line += fit(base::trim(cells[c]), c == 0 ? FIRST_COLUMN : OTHER_COLUMNS);
    }
    return line + '|';
}

std::string statement_line(const std::vector<std::string>& cells) {
    // Always nine slots: missing cells become empty strings and extra cells are ignored.
    std::vector<std::string> t(9);
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = base::trim(cell_at(cells, i));
    const std::string& balance = t[7];
    const bool negative = !balance.empty() && balance.front() == '-';
    std::string line;
    // Only the first two characters of cell 0 are kept, followed by cell 1. The segments are 15 +
    // 10 + 10 + 9 + 9 + 12 characters, plus the closing " |", which makes the 67 characters of
    // STATEMENT_WIDTH.
    line += fit("| " + base::utf8::copy(t[0], 0, 2, base::utf8::Rule::lenient) + " " + t[1], 15);
    line += fit(" | " + t[2] + " " + t[3], 10);
    line += fit(" | " + t[4] + " " + t[5], 10);
    line += fit(" | " + t[6], 9);
    // The extra blank puts a positive balance under the digits of a negative one.
    line += fit((negative ? " | " : " |  ") + balance, 9);
    line += fit(" | " + t[8], 12);
    return line + " |";
}

std::string report_title(const std::string& month, const std::string& year) {
    return "Sestava docházky za období: " + month + " / " + year;
}

std::string report_break_notice(int page) {
    return "Konec strany " + std::to_string(page) + ", pokračování na další straně...";
}

std::string report_summary(const std::string& summary) {
    return "Sumář měsíce: " + summary;
}

std::string report_footer(const std::string& date_time, int page) {
    std::string text = "Datum a čas tisku: " + date_time;
    // Page 1 gets no page part. A higher page n prints "n / n", because the footer is written on
    // the last page.
    if (page > 1) {
        const std::string n = std::to_string(page);
        text += ",  Strana " + n + " / " + n;
    }
    return text;
}

std::string statement_title(const std::string& employee, const std::string& month,
                            const std::string& year) {
    return "Docházka pro " + employee + " v období: " + month + " / " + year;
}

std::string statement_summary_caption(const std::string& month, const std::string& year) {
    return "Sumář měsíce " + month + " / " + year + " : ";
}

std::string statement_summary(const std::string& summary, const std::string& summary2) {
    return summary + ", " + summary2;
}

std::string statement_footer(const std::string& date_time) {
    return "Datum a čas tisku: " + date_time;
}

std::string default_date_time_text(const ui::DateTime& t) {
    // Day and month are not zero-padded. The year is reduced to 0..99 even when negative: year 123
    // gives "23", and year -5 gives ((-5 % 100) + 100) % 100 = 95.
    return std::to_string(t.day) + "-" + std::to_string(t.month) + "-" +
           base::two_digits(((t.year % 100) + 100) % 100) + " " + base::two_digits(t.hour) + ":" +
           base::two_digits(t.minute) + ":" + base::two_digits(t.second);
}

}  // namespace output
