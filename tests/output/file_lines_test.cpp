// The line writers of the file outputs as plain functions: the fixed-width
// cell of the statement text file, the CSV fields read back by a standard CSV
// reader, and the exchange lines with the export's progress positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_reader.h"
#include "output/csv_lines.h"
#include "output/exchange_export.h"
#include "output/exchange_lines.h"
#include "output/text_file_lines.h"
#include "support/record_printers.h"

namespace {

// Each row gives the expected cell: "| ", exactly width bytes, then one blank. A whole-text match
// in the word table is swapped before the cut, as in "Čas příchodu" at width 9 becoming "Cas
// prich". A cut that would split a letter drops the whole letter and pads with blanks. For
// example, "€€€€" at width 5 keeps one 3-byte "€", drops the 2 bytes of the next one, and fills
// with 2 blanks.
TEST(TISKBUNKY, WordTableCutsAndFills) {
    struct Row {
        std::string text;
        uint16_t width;
        std::string framed;
    };
    const std::vector<Row> rows = {
        {"Pondělí", 7, "| Pondeli "},
        {"Neděle", 7, "| Nedele  "},
        {"Sobota", 7, "| Sobota  "},  // not in the table
        {"Svátek:", 10, "| Svatek:    "},
        {"Čas příchodu", 9, "| Cas prich "},
        {"Kód odchodu", 6, "| Kod od "},
        {"Přestávky", 5, "| Prest "},
        {"Uznávaná", 9, "| Uznana    "},
        {"Neplacená", 9, "| Neplacena "},
        // Near misses: only a whole text matches.
        {"pondělí", 7, "| ponděl "},
        {"Pondělí:", 9, "| Pondělí "},
        {"Absence:", 9, "| Absence:  "},
        {"00:00 ??", 9, "| 00:00 ??  "},
        {"00:00 ??", 6, "| 00:00  "},
        {"30 min", 5, "| 30 mi "},
        {"", 6, "|        "},
        // A cut never splits a letter: its bytes become blanks.
        {"Velký pátek", 9, "| Velký p  "},
        {"ččččč", 5, "| čč  "},
        {"ččččč", 6, "| ččč "},
        {"ččččč", 7, "| ččč  "},
        {"ččččč", 8, "| čččč "},
        {"ččččč", 9, "| čččč  "},
        {"ččččč", 10, "| ččččč "},
        {"€€€€", 5, "| €   "},
        {"€€€€", 7, "| €€  "},
    };
    for (const Row& r : rows) {
        const std::string out = output::TISKBUNKY(r.text, r.width);
        EXPECT_EQ(out, r.framed) << r.text << " in " << r.width;
        // Widths are in bytes, so a cell is always 3 bytes wider than width, whatever the letters
        // inside.
        EXPECT_EQ(out.size(), r.width + 3u) << r.text;
    }
}

// Cells are trimmed before the word table is searched, so " Pondělí\t" still becomes "Pondeli" and
// " 00:20" shows as "00:20". The columns are 7, 10, 9, 9, 6, 6, 6, 6 and 5 bytes wide, so "Čas
// odchodu" cuts to "Cas od".
TEST(StatementTextLine, CellsAreTrimmedBeforeTheWordTable) {
    EXPECT_EQ(
        output::statement_text_line({"Den", "Datum", "Čas příchodu", "Kód příchodu", "Čas odchodu",
                                     "Kód odchodu", "Uznáno", "Balanc", "Přestávky"}),
        "| Den     | Datum      | Cas prich | Kod prich | Cas od | Kod od | Uznano | "
        "Balanc | Prest ");
    EXPECT_EQ(output::statement_text_line(
                  {" Pondělí\t", "02.02.2015", "06:00", "", "14:30", "", "08:20", " 00:20", ""}),
              "| Pondeli | 02.02.2015 | 06:00     |           | 14:30  |        | 08:20  | "
              "00:20  |       ");
}

// csv_cells_line trims each cell, so "  06:00 " reads back as "06:00". csv_text_line keeps the
// title's outer blanks and quotes it because of its ";".
TEST(CsvLines, AStandardReaderGetsBackEveryCell) {
    const std::vector<std::string> cells = {"Pondělí", "",         "Svátek; \"velký\"", "\"",
                                            "a;b",     "  06:00 ", "řádek\r\ndruhý",    "x\"y"};
    const std::string line = output::csv_cells_line(cells);
    // Fields that need no quotes stand as they are; each one ends with ";".
    EXPECT_EQ(line.substr(0, 11), "Pondělí;;");
    EXPECT_EQ(line.back(), ';');

    const std::string title = "  Docházka pracovníka: Novák; Jan (7) ";
    const std::string text = output::csv_text_line(title) + "\n" + line + "\n";
    // The embedded "\r\n" sits inside a quoted field, so the reader keeps it in the cell instead
    // of starting a new record.
    const auto records = output_test::read_csv(text);
    ASSERT_EQ(records.size(), 2u);
    // The last ";" of a line opens one more, empty, field.
    EXPECT_EQ(records[0], (std::vector<std::string>{title, ""}));
    EXPECT_EQ(records[1], (std::vector<std::string>{"Pondělí", "", "Svátek; \"velký\"", "\"", "a;b",
                                                    "06:00", "řádek\r\ndruhý", "x\"y", ""}));
}

// Quotes are added only for ";", a quote, CR or LF, and each inner quote is doubled. A single
// quote therefore becomes four characters. csv_field does no trimming of its own.
TEST(CsvLines, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Row {
        std::string text, field;
    };
    const std::vector<Row> rows = {
        {"", ""},
        {"Velký pátek", "Velký pátek"},
        {" 00:20", " 00:20"},  // untrimmed text stays unquoted
        {"a;b", "\"a;b\""},
        {"\"", "\"\"\"\""},
        {"x\ny", "\"x\ny\""},
        {"x\ry", "\"x\ry\""},
    };
    for (const Row& r : rows) EXPECT_EQ(output::csv_field(r.text), r.field) << r.text;
}

// Fields are joined raw with ";", so a name holding ";" is not quoted. Negative and 16-bit maximum
// values are written as plain decimals. The absence line puts the personal number (-7) first, then
// day, month, year and the last field.
TEST(ExchangeLines, FieldsInLayoutOrder) {
    std::string out;
    output::append_employee_line(out, {" Novák; Jan ", 12, "Dílna;2 "});
    store::TSEANCE s;
    s.DEN = 2;
    s.MES = 3;
    s.CASPR = -5;
    s.KODPR = 65535;
    s.CASOD = 0;
    s.KODOD = 2;
    output::append_session_line(out, 12, 2016, s);
    output::append_absence_line(out, {31, 12, 2015, -7, 1});
    EXPECT_EQ(out,
              "zam;12; Novák; Jan ;Dílna;2 \n"
              "se;12;2;3;2016;-5;65535;0;2\n"
              "ab;-7;31;12;2015;1\n");
}

// Only the last four characters count. "0999" gives 999, non-digits give 0, and a name of three
// characters gives 0.
TEST(ExchangeLines, SessionFileYearIsTheNamesLastFourCharacters) {
    EXPECT_EQ(output::session_file_year("se12r2016"), 2016);
    EXPECT_EQ(output::session_file_year("se1r0999"), 999);
    EXPECT_EQ(output::session_file_year("se1rabcd"), 0);
    EXPECT_EQ(output::session_file_year("se1"), 0);
}

// The position is i*100/count rounded half to even, then minus 10. It is capped at 100 above but
// may fall to -10. For example, 1 of 8 is 12.5, which rounds to 12 and gives 2, while 3 of 8 is
// 37.5, which rounds to 38 and gives 28. 3 of 2 is 150-10, capped to 100.
TEST(ExportProgress, RoundsHalfToEvenMinusTen) {
    struct Row {
        int i, count, position;
    };
    const std::vector<Row> rows = {
        {1, 1, 90},     {1, 3, 23},  {2, 3, 57},    {3, 3, 90},   {1, 8, 2},
        {3, 8, 28},     {5, 8, 52},  {1, 200, -10}, {3, 200, -8}, {1, 500, -10},
        {500, 500, 90}, {3, 2, 100},  // employees deleted while events ran
        {1, 0, 100},    {0, 0, -10},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(output::export_progress_position(r.i, r.count), r.position)
            << r.i << " of " << r.count;
    }
}

}  // namespace
