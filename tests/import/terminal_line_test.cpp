// The line reader of both terminal log formats, one table per format.
#include "import/terminal_line.h"

#include <gtest/gtest.h>

#include "import/field_split.h"
#include "support/record_printers.h"

namespace {

using import::TerminalType;

// Seconds since midnight with no range check on the parts, so at(7, 55, 12) = 7·3600 + 55·60 + 12
// = 28512, and out-of-range parts such as at(25, 70, 0) still add up.
constexpr int at(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

// One expected result of reading a single line; each field left out keeps the default of a typical
// Arvin line by personal number 7.
struct Row {
    const char* what;
    std::string line;
    // Arvin is the first-format terminal whose code 7 maps to absence code 2, which the rows with
    // code 7 rely on.
    TerminalType type = TerminalType::Arvin;
    bool erroneous = false;
    bool unknown = false;
    // The date-time text as the reader cut it from the line; it is compared for erroneous lines
    // too, and stays empty where the line held no date-time field.
    std::string date_time = {};
    // The pass, for a line that is not erroneous; by default that of the
    // typical line, 02.03.2015 07:55:12 of personal number 7 without a code.
    int den = 2, oscis = 7, cas = at(7, 55, 12), kodkl = 0, month = 3, year = 2015, hour = 7,
        minute = 55;
};

// Only personal numbers 7 and 12 are known; any other valid number sets unknown and is stored
// under 0.
const std::vector<store::TZAM> EMPLOYEES = {{"Novák Jan", 7, ""}, {"Dvořák Petr", 12, ""}};

// Both flags and the date-time text are checked on every row; the pass and the split-out date
// parts only on rows that are not erroneous.
void check(const Row& r) {
    SCOPED_TRACE(r.what);
    const import::TerminalLine got = import::read_terminal_line(r.line, r.type, EMPLOYEES);
    EXPECT_EQ(got.erroneous, r.erroneous);
    EXPECT_EQ(got.unknown, r.unknown);
    EXPECT_EQ(got.date_time, r.date_time);
    // An erroneous line's pass and date parts carry no promised values, so comparing them would
    // pin down behaviour the reader does not define.
    if (r.erroneous) return;
    EXPECT_EQ(got.pass.DEN, r.den);
    EXPECT_EQ(got.pass.OSCIS, r.oscis);
    EXPECT_EQ(got.pass.CAS, r.cas);
    EXPECT_EQ(got.pass.KODKL, r.kodkl);
    EXPECT_EQ(got.month, r.month);
    EXPECT_EQ(got.year, r.year);
    EXPECT_EQ(got.hour, r.hour);
    EXPECT_EQ(got.minute, r.minute);
}

// First-format lines hold a personal number, the date-time and a third field, then the code field;
// the reader maps the code per terminal type.
TEST(TerminalLine, FirstFormat) {
    const auto B = TerminalType::Bexor, O = TerminalType::Ovmo;
    const std::string dt = "2015-03-02 07:55:12";
    // A typical line: six fields, code 0.
    auto f1 = [](const std::string& pn, const std::string& when) {
        // Six fields with code 0, so the absence code stays 0 on every terminal type.
        return pn + "\t" + when + "\t1\t0\t0\t0";
    };
    // The empty third field vanishes because a run of TABs counts as one separator, so "7" becomes
    // the third field and "0" the code. The 300-x field fills the 300-byte rest, so the code field
    // falls outside it. In the time without seconds, the 55 lands in the seconds: 7·3600 + 55 =
    // 25255. The largest parts give 65535·3600 + 65535·60 + 65535 = 239923635 seconds, so CAS must
    // be wider than 16 bits.
    const std::vector<Row> rows = {
        {.what = "five fields, code 7 on Arvin",
         .line = "7\t" + dt + "\t1\t7\t0",
         .date_time = dt,
         .kodkl = 2},
        {.what = "code 7 on Bexor",
         .line = "7\t" + dt + "\t1\t7\t0",
         .type = B,
         .date_time = dt,
         .kodkl = 1},
        {.what = "code 7 on Ovmo", .line = "7\t" + dt + "\t1\t7\t0", .type = O, .date_time = dt},
        {.what = "code 2 on Bexor",
         .line = "7\t" + dt + "\t1\t2\t0",
         .type = B,
         .date_time = dt,
         .kodkl = 2},
        {.what = "four fields: no TAB behind the code",
         .line = "7\t" + dt + "\t1\t7",
         .date_time = dt},
        {.what = "empty third field vanishes, the code field moves off",
         .line = "7\t" + dt + "\t\t7\t0",
         .date_time = dt},
        {.what = "a long third field pushes the code past the 300-byte rest",
         .line = "7\t" + dt + "\t" + std::string(300, 'x') + "\t7\t0",
         .date_time = dt},
        {.what = "leading zeros in the personal number", .line = f1("007", dt), .date_time = dt},
        {.what = "no leading zeros, several blanks",
         .line = f1("12", "2015-3-2    7:5:9"),
         .date_time = "2015-3-2    7:5:9",
         .oscis = 12,
         .cas = at(7, 5, 9),
         .minute = 5},
        {.what = "a time without seconds: the minute is empty",
         .line = f1("7", "2015-03-02 07:55"),
         .date_time = "2015-03-02 07:55",
         .cas = at(7, 0, 55),
         .minute = 0},
        {.what = "31 February is not checked",
         .line = f1("7", "2015-02-31 08:00:00"),
         .date_time = "2015-02-31 08:00:00",
         .den = 31,
         .cas = at(8, 0, 0),
         .month = 2,
         .hour = 8,
         .minute = 0},
        {.what = "hour and minute are not checked",
         .line = f1("7", "2015-03-02 25:70:00"),
         .date_time = "2015-03-02 25:70:00",
         .cas = 25 * 3600 + 70 * 60,
         .hour = 25,
         .minute = 70},
        {.what = "an hour that is no number counts as 0",
         .line = f1("7", "2015-03-02 xx:05:00"),
         .date_time = "2015-03-02 xx:05:00",
         .cas = at(0, 5, 0),
         .hour = 0,
         .minute = 5},
        {.what = "years 2001 and 2999 are valid",
         .line = f1("7", "2001-12-31 00:00:00"),
         .date_time = "2001-12-31 00:00:00",
         .den = 31,
         .cas = 0,
         .month = 12,
         .year = 2001,
         .hour = 0,
         .minute = 0},
        {.what = "",
         .line = f1("7", "2999-01-01 00:00:01"),
         .date_time = "2999-01-01 00:00:01",
         .den = 1,
         .cas = 1,
         .month = 1,
         .year = 2999,
         .hour = 0,
         .minute = 0},
        {.what = "unknown employee: stored under 0",
         .line = "99\t" + dt + "\t1\t7\t0",
         .unknown = true,
         .date_time = dt,
         .oscis = 0,
         .kodkl = 2},
        {.what = "two fields: the date-time needs a TAB behind it",
         .line = "7\t" + dt,
         .erroneous = true},
        {.what = "blank line", .line = "", .erroneous = true},
        {.what = "no TAB: no personal number and no date-time",
         .line = "7 2015-03-02 07:55:12",
         .erroneous = true},
        {.what = "year 2000",
         .line = f1("7", "2000-03-02 07:55:12"),
         .erroneous = true,
         .date_time = "2000-03-02 07:55:12"},
        {.what = "year 3000",
         .line = f1("7", "3000-03-02 07:55:12"),
         .erroneous = true,
         .date_time = "3000-03-02 07:55:12"},
        {.what = "day 0",
         .line = f1("7", "2015-03-00 07:55:12"),
         .erroneous = true,
         .date_time = "2015-03-00 07:55:12"},
        {.what = "day 32",
         .line = f1("7", "2015-03-32 07:55:12"),
         .erroneous = true,
         .date_time = "2015-03-32 07:55:12"},
        {.what = "month 13",
         .line = f1("7", "2015-13-02 07:55:12"),
         .erroneous = true,
         .date_time = "2015-13-02 07:55:12"},
        {.what = "personal number 0", .line = f1("0", dt), .erroneous = true, .date_time = dt},
        {.what = "personal number no number: no memo line",
         .line = f1("A12", dt),
         .erroneous = true,
         .date_time = dt},
        {.what = "unknown and an invalid date",
         .line = f1("99", "2015-13-02 07:55:12"),
         .erroneous = true,
         .unknown = true,
         .date_time = "2015-13-02 07:55:12"},
        {.what = "a format-2 date in format 1",
         .line = f1("7", "2015/03/02 07:55:12"),
         .erroneous = true,
         .date_time = "2015/03/02 07:55:12"},
        // Numbers that a pass cannot hold make the line erroneous, never cut.
        {.what = "personal number above 16 bits",
         .line = f1("65543", dt),
         .erroneous = true,
         .date_time = dt},
        {.what = "negative personal number",
         .line = f1("-7", dt),
         .erroneous = true,
         .date_time = dt},
        {.what = "second above 16 bits",
         .line = f1("7", "2015-03-02 07:55:65536"),
         .erroneous = true,
         .date_time = "2015-03-02 07:55:65536"},
        {.what = "negative hour",
         .line = f1("7", "2015-03-02 -1:55:00"),
         .erroneous = true,
         .date_time = "2015-03-02 -1:55:00"},
        {.what = "largest parts that fit",
         .line = f1("7", "2015-03-02 65535:65535:65535"),
         .date_time = "2015-03-02 65535:65535:65535",
         .cas = 65535 * 3600 + 65535 * 60 + 65535,
         .hour = 65535,
         .minute = 65535},
    };
    // Each row runs under its own trace, so a failure names the row; the unnamed second year row
    // borrows the trace text of the one before it.
    for (const Row& r : rows) check(r);
}

// Second-format lines have seven fields: the personal number is the third and the date-time is the
// rest after the sixth; no code is ever read.
TEST(TerminalLine, SecondFormat) {
    const auto J = TerminalType::Jarnu;
    const std::string dt = "2015/03/02 07:55:12";
    // Where the date-time keeps a trailing "\tz", the seconds part "12\tz" is no number and counts
    // as 0, giving at(7, 55, 0). For the first-format line read as Jarnu, the third field "1" is
    // an unknown number, and "0" is what remains for the date-time, which cannot be a date.
    const std::vector<Row> rows = {
        {.what = "seven fields", .line = "1\tx\t7\ta\tb\tc\t" + dt, .type = J, .date_time = dt},
        {.what = "never a code",
         .line = "1\tx\t12\ta\tb\t7\t" + dt,
         .type = J,
         .date_time = dt,
         .oscis = 12},
        {.what = "empty field 4: the rest is taken whole",
         .line = "1\tx\t7\t\tb\tc\t" + dt,
         .type = J,
         .date_time = dt},
        {.what = "date-time keeps TABs of the rest",
         .line = "1\tx\t7\ta\tb\tc\t2015/03/02 07:55:12\tz",
         .type = J,
         .date_time = "2015/03/02 07:55:12\tz",
         .cas = at(7, 55, 0)},
        {.what = "unknown employee",
         .line = "1\tx\t99\ta\tb\tc\t" + dt,
         .type = J,
         .unknown = true,
         .date_time = dt,
         .oscis = 0},
        {.what = "a format-1 line: its fifth field is taken as the date",
         .line = "7\t2015-03-02 07:55:12\t1\t7\t0",
         .type = J,
         .erroneous = true,
         .unknown = true,
         .date_time = "0"},
        {.what = "blank line", .line = "", .type = J, .erroneous = true},
    };
    for (const Row& r : rows) check(r);
}

// Leading zeros are dropped: "0099" is named as 99 in the memo line. The memo line is produced
// even though the line is also erroneous, with no TAB behind the date and month 13.
TEST(TerminalLine, UnknownMemoLineNamesTheNumberAsRead) {
    const auto got = import::read_terminal_line("0099\t2015-13-02", TerminalType::Bexor, EMPLOYEES);
    EXPECT_EQ(got.memo_line, "99 .. nezadané osobní číslo pracovníka.");
}

// Code 0 always maps to 0. Arvin and Corta give 2 for code 7 and 1 for any other code. Bexor swaps
// codes 7 and 2. Gavro always gives 1. Ovmo, Hulme and Jarnu carry no code and always give 0.
TEST(TerminalLine, CodeMappingPerTerminal) {
    struct M {
        TerminalType type;
        int code7, code2, other;
    };
    const std::vector<M> table = {
        {TerminalType::Arvin, 2, 1, 1}, {TerminalType::Corta, 2, 1, 1},
        {TerminalType::Bexor, 1, 2, 1}, {TerminalType::Gavro, 1, 1, 1},
        {TerminalType::Ovmo, 0, 0, 0},  {TerminalType::Hulme, 0, 0, 0},
        {TerminalType::Jarnu, 0, 0, 0},
    };
    for (const M& m : table) {
        // The terminal's button name labels each table row in the failure output.
        SCOPED_TRACE(std::string(import::button_name(m.type)));
        EXPECT_EQ(import::absence_code(m.type, 0), 0);
        EXPECT_EQ(import::absence_code(m.type, 7), m.code7);
        EXPECT_EQ(import::absence_code(m.type, 2), m.code2);
        EXPECT_EQ(import::absence_code(m.type, 4), m.other);
    }
}

// split_field returns the trimmed text before the first run of separators as the field, and the
// rest cut to the limit in bytes. Without a separator, the field is empty and the whole text, cut
// to the limit, stays as the rest. With limit 4, "  1234" is first cut to "  12" and then trimmed
// to "12".
TEST(FieldSplit, LimitsTrimAndMissingSeparator) {
    struct S {
        std::string text;
        std::size_t limit;
        std::string field, rest;
    };
    const std::vector<S> table = {
        {"a\tb", 10, "a", "b"},        {" a \t  b  ", 10, "a", "b"},
        {"a\t\t\tb", 10, "a", "b"},  // a run of separators counts as one
        {"abc", 10, "", "abc"},      // no separator: the text stays for the next field
        {"abcdef", 3, "", "abc"},    // the limit cuts the rest
        {"a\t123456", 4, "a", "1234"}, {"a\t  1234", 4, "a", "12"},  // cut first, trimmed after
    };
    for (const S& s : table) {
        const import::FieldSplit got = import::split_field(s.text, '\t', s.limit);
        EXPECT_EQ(got.field, s.field) << s.text;
        EXPECT_EQ(got.rest, s.rest) << s.text;
    }
}

}  // namespace
