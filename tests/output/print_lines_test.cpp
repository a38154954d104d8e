#include "output/print_lines.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "output/print_page.h"

namespace {

using namespace output;

const std::vector<std::string> REPORT_TITLES = {
    "Pracovník", "Uznáno", "Balanc", "Fond", "Přestávek", "Prac.dni", "Absencí", "Víkend", "Noční"};

TEST(PrintLines, FitCutsAndFillsByCharacters) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string expected;
    } cases[] = {
        {"", 3, "   "},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"Čížek", 7, "Čížek  "},
        {"Příliš žluťoučký kůň", 8, "Příliš ž"},
        {"ěščřžýáí", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fit(c.text, c.width), c.expected) << c.text;
}

TEST(PrintLines, ReportHeaderFromTheGridTitles) {
    EXPECT_EQ(report_line(REPORT_TITLES),
              "|Pracovník           |Uznáno     |Balanc     |Fond       |Přestávek  |Prac.dni   "
              "|Absencí    |Víkend     |Noční      |");
}

// Every report line is as long as the rule, whatever its cells hold.
TEST(PrintLines, ReportRowCellsAreTrimmedCutAndFilled) {
    struct Case {
        std::vector<std::string> cells;
        std::string expected;
    } cases[] = {
        {{"Novák Jan (12)", "160:30", "-01:35", "176:00", "3", "21", "0", "00:00", "00:00"},
         "|Novák Jan (12)      |160:30     |-01:35     |176:00     |3          |21         "
         "|0          |00:00      |00:00      |"},
        // Cut at 20 characters of accented letters, not at 20 bytes.
        {{"Šťastná Žofie Řeřichová (65530)", "", "", "", "", "", "", "", ""},
         "|Šťastná Žofie Řeřich|           |           |           |           |           "
         "|           |           |           |"},
        // Blanks and control characters around a cell go; an overlong duration is cut.
        {{"\t Dvořák (7) \r", " 12345678:00 ", "", "", "", "", "", "", "\n"},
         "|Dvořák (7)          |12345678:00|           |           |           |           "
         "|           |           |           |"},
    };
    for (const Case& c : cases) {
        const std::string line = report_line(c.cells);
        EXPECT_EQ(line, c.expected);
        EXPECT_EQ(base::utf8::length(line, base::utf8::Rule::lenient), 118u);
    }
    EXPECT_EQ(rule(118), std::string(118, '-'));
}

// Positions of "|" in a statement line, counted from 1, as under the header.
std::vector<std::size_t> bar_positions(const std::string& line) {
    std::vector<std::size_t> out;
    std::size_t pos = 1;
    for (std::size_t i = 0; i < line.size(); i += 1) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        if ((b & 0xC0) == 0x80) continue;  // continuation byte
        if (line[i] == '|') out.push_back(pos);
        ++pos;
    }
    return out;
}

TEST(PrintLines, StatementRowsLineUpUnderTheHeader) {
    struct Case {
        std::vector<std::string> cells;
        std::string expected;
    } cases[] = {
        // The example row: Monday, arrival 06:00 code 1, departure 14:00, 07:30, -00:30, a break.
        {{"Pondělí", "02.03.2015", "06:00", "1", "14:00", "", "07:30", "-00:30", "30 min"},
         "| Po 02.03.2015 | 06:00 1 | 14:00   | 07:30  | -00:30 | 30 min    |"},
        // A positive balance (stored with a leading blank) stands under the digits.
        {{"Úterý", "03.03.2015", "06:00", "", "14:20", "", "08:20", " 00:20", ""},
         "| Út 03.03.2015 | 06:00   | 14:20   | 08:20  |  00:20 |           |"},
        // A further session row has no weekday; an unset time with its marks is cut.
        {{"", "", "15:00", "", "00:00 ??", "", "", "", ""},
         "|               | 15:00   | 00:00 ? |        |        |           |"},
        // The holiday's name has no room left in its segment.
        {{"Středa", "01.01.2015", "Svátek:", "Nový rok, Den obnovy", "", "", "00:00", "", ""},
         "| St 01.01.2015 | Svátek: |         | 00:00  |        |           |"},
        // Without a weekday the date moves left by as much.
        {{"", "05.03.2015"}, "|  05.03.2015   |         |         |        |        |           |"},
        // Short rows are filled with empty cells.
        {{"Sobota"}, "| So            |         |         |        |        |           |"},
    };
    for (const Case& c : cases) {
        const std::string line = statement_line(c.cells);
        EXPECT_EQ(line, c.expected);
        EXPECT_EQ(base::utf8::length(line, base::utf8::Rule::lenient), 67u);
        EXPECT_EQ(bar_positions(line), bar_positions(STATEMENT_HEADER)) << line;
    }
    EXPECT_EQ(base::utf8::length(STATEMENT_HEADER, base::utf8::Rule::lenient), 67u);
    EXPECT_EQ(bar_positions(STATEMENT_HEADER),
              (std::vector<std::size_t>{1, 17, 27, 37, 46, 55, 67}));
}

TEST(PrintLines, FooterDateTimeIsTheDefaultText) {
    struct Case {
        ui::DateTime t;
        std::string expected;
    } cases[] = {
        {{2015, 3, 5, 7, 8, 9, 0}, "5-3-15 07:08:09"},
        {{2005, 12, 31, 23, 59, 59, 999}, "31-12-05 23:59:59"},
        {{2000, 1, 1, 0, 0, 0, 0}, "1-1-00 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(default_date_time_text(c.t), c.expected);
}

TEST(PrintLines, LineHeightIsTheTextHeightTimesOnePointTwoRounded) {
    struct Case {
        int text_height, expected;
    } cases[] = {{47, 56}, {48, 58}, {-47, 56}, {1, 1}, {0, 0}, {53, 64}};
    for (const Case& c : cases) EXPECT_EQ(line_height(c.text_height), c.expected) << c.text_height;
}

}  // namespace
