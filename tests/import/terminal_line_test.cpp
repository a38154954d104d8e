// The line reader of both terminal log formats, one table per format.
#include "import/terminal_line.h"

#include <gtest/gtest.h>

#include "import/field_split.h"
#include "support/record_printers.h"

namespace {

using import::TerminalType;

struct Row {
    const char* what;
    std::string line;
    TerminalType type;
    bool erroneous;
    bool unknown;
    std::string date_time;
    // The pass, for a line that is not erroneous.
    int den = 0, oscis = 0, cas = 0, kodkl = 0, month = 0, year = 0, hour = 0, minute = 0;
};

const std::vector<store::TZAM> EMPLOYEES = {{"Novák Jan", 7, ""}, {"Dvořák Petr", 12, ""}};

void check(const Row& r) {
    SCOPED_TRACE(r.what);
    const import::TerminalLine got = import::read_terminal_line(r.line, r.type, EMPLOYEES);
    EXPECT_EQ(got.erroneous, r.erroneous);
    EXPECT_EQ(got.unknown, r.unknown);
    EXPECT_EQ(got.date_time, r.date_time);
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

constexpr int at(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

TEST(TerminalLine, FirstFormat) {
    const auto A = TerminalType::Arvin, B = TerminalType::Bexor, O = TerminalType::Ovmo;
    const std::string dt = "2015-03-02 07:55:12";
    // A typical line: six fields, code 0.
    auto f1 = [](const std::string& pn, const std::string& when) {
        return pn + "\t" + when + "\t1\t0\t0\t0";
    };
    const std::vector<Row> rows = {
        {"five fields, code 7 on Arvin", "7\t" + dt + "\t1\t7\t0", A, false, false, dt, 2, 7,
         at(7, 55, 12), 2, 3, 2015, 7, 55},
        {"code 7 on Bexor", "7\t" + dt + "\t1\t7\t0", B, false, false, dt, 2, 7, at(7, 55, 12), 1,
         3, 2015, 7, 55},
        {"code 7 on Ovmo", "7\t" + dt + "\t1\t7\t0", O, false, false, dt, 2, 7, at(7, 55, 12), 0, 3,
         2015, 7, 55},
        {"code 2 on Bexor", "7\t" + dt + "\t1\t2\t0", B, false, false, dt, 2, 7, at(7, 55, 12), 2,
         3, 2015, 7, 55},
        {"four fields: no TAB behind the code", "7\t" + dt + "\t1\t7", A, false, false, dt, 2, 7,
         at(7, 55, 12), 0, 3, 2015, 7, 55},
        {"empty third field vanishes, the code field moves off", "7\t" + dt + "\t\t7\t0", A, false,
         false, dt, 2, 7, at(7, 55, 12), 0, 3, 2015, 7, 55},
        {"a long third field pushes the code past the 300-byte rest",
         "7\t" + dt + "\t" + std::string(300, 'x') + "\t7\t0", A, false, false, dt, 2, 7,
         at(7, 55, 12), 0, 3, 2015, 7, 55},
        {"leading zeros in the personal number", f1("007", dt), A, false, false, dt, 2, 7,
         at(7, 55, 12), 0, 3, 2015, 7, 55},
        {"no leading zeros, several blanks", f1("12", "2015-3-2    7:5:9"), A, false, false,
         "2015-3-2    7:5:9", 2, 12, at(7, 5, 9), 0, 3, 2015, 7, 5},
        {"a time without seconds: the minute is empty", f1("7", "2015-03-02 07:55"), A, false,
         false, "2015-03-02 07:55", 2, 7, at(7, 0, 55), 0, 3, 2015, 7, 0},
        {"31 February is not checked", f1("7", "2015-02-31 08:00:00"), A, false, false,
         "2015-02-31 08:00:00", 31, 7, at(8, 0, 0), 0, 2, 2015, 8, 0},
        {"hour and minute are not checked", f1("7", "2015-03-02 25:70:00"), A, false, false,
         "2015-03-02 25:70:00", 2, 7, 25 * 3600 + 70 * 60, 0, 3, 2015, 25, 70},
        {"an hour that is no number counts as 0", f1("7", "2015-03-02 xx:05:00"), A, false, false,
         "2015-03-02 xx:05:00", 2, 7, at(0, 5, 0), 0, 3, 2015, 0, 5},
        {"years 2001 and 2999 are valid", f1("7", "2001-12-31 00:00:00"), A, false, false,
         "2001-12-31 00:00:00", 31, 7, 0, 0, 12, 2001, 0, 0},
        {"", f1("7", "2999-01-01 00:00:01"), A, false, false, "2999-01-01 00:00:01", 1, 7, 1, 0, 1,
         2999, 0, 0},
        {"unknown employee: stored under 0", "99\t" + dt + "\t1\t7\t0", A, false, true, dt, 2, 0,
         at(7, 55, 12), 2, 3, 2015, 7, 55},
        {"two fields: the date-time needs a TAB behind it", "7\t" + dt, A, true, false, ""},
        {"blank line", "", A, true, false, ""},
        {"no TAB: no personal number and no date-time", "7 2015-03-02 07:55:12", A, true, false,
         ""},
        {"year 2000", f1("7", "2000-03-02 07:55:12"), A, true, false, "2000-03-02 07:55:12"},
        {"year 3000", f1("7", "3000-03-02 07:55:12"), A, true, false, "3000-03-02 07:55:12"},
        {"day 0", f1("7", "2015-03-00 07:55:12"), A, true, false, "2015-03-00 07:55:12"},
        {"day 32", f1("7", "2015-03-32 07:55:12"), A, true, false, "2015-03-32 07:55:12"},
        {"month 13", f1("7", "2015-13-02 07:55:12"), A, true, false, "2015-13-02 07:55:12"},
        {"personal number 0", f1("0", dt), A, true, false, dt},
        {"personal number no number: no memo line", f1("A12", dt), A, true, false, dt},
        {"unknown and an invalid date", f1("99", "2015-13-02 07:55:12"), A, true, true,
         "2015-13-02 07:55:12"},
        {"a format-2 date in format 1", f1("7", "2015/03/02 07:55:12"), A, true, false,
         "2015/03/02 07:55:12"},
        // Numbers that a pass cannot hold make the line erroneous, never cut.
        {"personal number above 16 bits", f1("65543", dt), A, true, false, dt},
        {"negative personal number", f1("-7", dt), A, true, false, dt},
        {"second above 16 bits", f1("7", "2015-03-02 07:55:65536"), A, true, false,
         "2015-03-02 07:55:65536"},
        {"negative hour", f1("7", "2015-03-02 -1:55:00"), A, true, false, "2015-03-02 -1:55:00"},
        {"largest parts that fit", f1("7", "2015-03-02 65535:65535:65535"), A, false, false,
         "2015-03-02 65535:65535:65535", 2, 7, 65535 * 3600 + 65535 * 60 + 65535, 0, 3, 2015, 65535,
         65535},
    };
    for (const Row& r : rows) check(r);
}

TEST(TerminalLine, SecondFormat) {
    const auto J = TerminalType::Jarnu;
    const std::string dt = "2015/03/02 07:55:12";
    const std::vector<Row> rows = {
        {"seven fields", "1\tx\t7\ta\tb\tc\t" + dt, J, false, false, dt, 2, 7, at(7, 55, 12), 0, 3,
         2015, 7, 55},
        {"never a code", "1\tx\t12\ta\tb\t7\t" + dt, J, false, false, dt, 2, 12, at(7, 55, 12), 0,
         3, 2015, 7, 55},
        {"empty field 4: the rest is taken whole", "1\tx\t7\t\tb\tc\t" + dt, J, false, false, dt, 2,
         7, at(7, 55, 12), 0, 3, 2015, 7, 55},
        {"date-time keeps TABs of the rest", "1\tx\t7\ta\tb\tc\t2015/03/02 07:55:12\tz", J, false,
         false, "2015/03/02 07:55:12\tz", 2, 7, at(7, 55, 0), 0, 3, 2015, 7, 55},
        {"unknown employee", "1\tx\t99\ta\tb\tc\t" + dt, J, false, true, dt, 2, 0, at(7, 55, 12), 0,
         3, 2015, 7, 55},
        {"a format-1 line: its fifth field is taken as the date", "7\t2015-03-02 07:55:12\t1\t7\t0",
         J, true, true, "0"},
        {"blank line", "", J, true, false, ""},
    };
    for (const Row& r : rows) check(r);
}

TEST(TerminalLine, UnknownMemoLineNamesTheNumberAsRead) {
    const auto got = import::read_terminal_line("0099\t2015-13-02", TerminalType::Bexor, EMPLOYEES);
    EXPECT_EQ(got.memo_line, "99 .. nezadané osobní číslo pracovníka.");
}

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
        SCOPED_TRACE(std::string(import::button_name(m.type)));
        EXPECT_EQ(import::absence_code(m.type, 0), 0);
        EXPECT_EQ(import::absence_code(m.type, 7), m.code7);
        EXPECT_EQ(import::absence_code(m.type, 2), m.code2);
        EXPECT_EQ(import::absence_code(m.type, 4), m.other);
    }
}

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
