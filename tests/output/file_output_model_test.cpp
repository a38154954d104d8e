// The file outputs against a second, plain reading of their rules, over many
// random inputs: the framed cell and the lines of the statement text file, the
// statement and report CSV files of random grids (read back by a standard CSV
// reader), and the exchange export of random data directories with its
// progress, read back by the exchange reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "base/texts.h"
#include "csv_reader.h"
#include "import/exchange_reader.h"
#include "output/exchange_export.h"
#include "output/text_file_lines.h"
#include "report_fixture.h"
#include "support/lines.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using testing_support::read_text;

// ---- the plain reading -------------------------------------------------------

std::string trimmed(std::string s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.erase(0, 1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.pop_back();
    // Every byte of value 32 or below goes from both ends: blanks, tabs, CR, LF and control bytes
    // such as \x01.
    return s;
}

// The text file's words, each framed in a cell of 12 bytes, in the order the
// word table tests them: the reference cells the model's word table is read from.
const std::pair<std::string, std::string> FRAMED_WORDS[] = {
    {"Pondělí", "| Pondeli      "},     {"Úterý", "| Utery        "},
    {"Středa", "| Streda       "},      {"Čtvrtek", "| Ctvrtek      "},
    {"Pátek", "| Patek        "},       {"Neděle", "| Nedele       "},
    {"Svátek:", "| Svatek:      "},     {"Čas příchodu", "| Cas prichodu "},
    {"Čas odchodu", "| Cas odchodu  "}, {"Kód příchodu", "| Kod prichodu "},
    {"Kód odchodu", "| Kod odchodu  "}, {"Uznáno", "| Uznano       "},
    {"Přestávky", "| Prestavky    "},   {"Uznávaná", "| Uznana       "},
    {"Neplacená", "| Neplacena    "},
};

// Each word and the plain word its cell holds.
std::vector<std::pair<std::string, std::string>> word_table() {
    std::vector<std::pair<std::string, std::string>> table;
    // The plain word is the reference cell without its leading "| " and its blank fill, so "| Cas
    // prichodu " gives "Cas prichodu".
    for (const auto& [word, cell] : FRAMED_WORDS) table.emplace_back(word, trimmed(cell.substr(2)));
    return table;
}
// Built once before any test runs, from FRAMED_WORDS, so the model and the reference cells cannot
// drift apart.
const std::vector<std::pair<std::string, std::string>> WORD_TABLE = word_table();

// The column widths in bytes.
const int WIDTHS[9] = {7, 10, 9, 9, 6, 6, 6, 6, 5};

// Word table, 40 blanks, the first W bytes; a letter that the cut splits is
// left out whole and blanks fill its place.
std::string framed_cell(std::string text, int width) {
    // Only a whole-text match is replaced, and the first match wins.
    for (const auto& [from, to] : WORD_TABLE) {
        if (text == from) {
            text = to;
            break;
        }
    }
    // The 40 blanks make the next substr yield width bytes for any width up to 40; the tests use 1
    // to 12.
    text += std::string(40, ' ');
    std::string kept = text.substr(0, static_cast<std::size_t>(width));
    std::size_t lead = kept.size();
    while (lead > 0 && (static_cast<unsigned char>(kept[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead > 0) {
        const auto b = static_cast<unsigned char>(kept[lead - 1]);
        // The lead byte gives the letter's length. For "€€€€" at width 5, the kept bytes are E2 82
        // AC E2 82, lead stops at index 4, and b is E2, so len is 3. Only 2 bytes remain, so kept
        // shrinks to 3 bytes.
        const std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (kept.size() - (lead - 1) < len) kept.resize(lead - 1);
    }
    // Refills the dropped bytes with blanks so the cell keeps exactly width bytes.
    kept.resize(static_cast<std::size_t>(width), ' ');
    return "| " + kept + " ";
}

std::string text_file_line(const std::vector<std::string>& row) {
    std::string line;
    // Needs at least 9 cells; each is trimmed, then framed in its column's width.
    for (int c = 0; c < 9; ++c) line += framed_cell(trimmed(row[c]), WIDTHS[c]);
    return line;
}

std::string csv_field(const std::string& text) {
    // Text with none of the four special characters is returned as it stands, blanks included.
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string csv_row(const std::vector<std::string>& row) {
    std::string line;
    // Every cell is trimmed and then followed by ";", so a row of 9 cells ends with ";" and holds
    // 9 separators.
    for (const std::string& cell : row) line += csv_field(trimmed(cell)) + ";";
    return line;
}

using Grid = std::vector<std::vector<std::string>>;

// Title, a blank line, one framed line per row, a blank line, then the summary line. Title and
// summary are written untrimmed.
std::string text_file(const std::string& title, const Grid& grid, const std::string& summary) {
    std::string out = title + "\n\n";
    for (const auto& row : grid) out += text_file_line(row) + "\n";
    return out + "\nSumář měsíce: " + summary + "\n";
}

std::string csv_file(const std::string& title, const Grid& grid, const std::string& summary) {
    // The title and the prefixed summary are each one field followed by ";". Unlike grid cells,
    // they are not trimmed.
    std::string out = csv_field(title) + ";\n\n";
    for (const auto& row : grid) out += csv_row(row) + "\n";
    return out + "\n" + csv_field("Sumář měsíce: " + summary) + ";\n";
}

// The nearest integer, a half to the even one.
long nearest_even(double x) {
    const double down = std::floor(x);
    const double frac = x - down;
    long n = static_cast<long>(down);
    // Rounds up above a half, and at exactly a half only when the floor is odd. 12.5 stays 12,
    // while 37.5 becomes 38.
    if (frac > 0.5 || (frac == 0.5 && n % 2 != 0)) ++n;
    return n;
}

int on_bar(long v) {
    // Clamps to the bar's range 0..100, so the -10 of early steps shows as 0.
    return static_cast<int>(v < 0 ? 0 : v > 100 ? 100 : v);
}

// ---- random inputs -----------------------------------------------------------

struct Random {
    // A fixed seed per test makes each failing case repeat on the next run.
    explicit Random(unsigned seed) : gen(seed) {}
    // n must be at least 1; the result is uniform over 0..n-1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
    }
    // A cell text: a whole word of the table (blanks around it or not), or a
    // few pieces: near misses, letters of one to four bytes, the CSV's
    // special characters, blanks and control characters.
    std::string cell() {
        static const std::vector<std::string> pieces = {
            "Pondělí", "Sobota", "pondělí",  "Uznáno ", "a",      "Velký pátek", "ř",  "č",
            "€",       "𝄞",      "00:00 ??", "30 min",  " 00:20", ";",           "\"", "\r",
            "\r\n",    "\n",     "\t",       " ",       "\x01",   "0123456789"};
        static const std::vector<std::string> around = {"", " ", "\t", " \r\n"};
        // One cell in four is a whole table word, possibly wrapped in blanks or line breaks that
        // trimming must strip before the table can match.
        if (below(4) == 0) return pick(around) + pick(WORD_TABLE).first + pick(around);
        std::string s;
        // Zero to four pieces, so empty cells occur too.
        for (int n = below(5); n > 0; --n) s += pick(pieces);
        return s;
    }
    Grid grid(int cols) {
        // One to twelve rows, each with cols cells.
        Grid g(static_cast<std::size_t>(1 + below(12)));
        for (auto& row : g) {
            for (int c = 0; c < cols; ++c) row.push_back(cell());
        }
        return g;
    }
    // Public so std::shuffle and rnd_i32 can draw from the same stream.
    std::mt19937 gen;
};

void fill(ui::StringGrid& grid, const Grid& g) {
    // The row count is set before the cells; set_cell takes the column first, then the row.
    grid.set_row_count(static_cast<int>(g.size()));
    for (std::size_t r = 0; r < g.size(); ++r) {
        for (std::size_t c = 0; c < g[r].size(); ++c) {
            grid.set_cell(static_cast<int>(c), static_cast<int>(r), g[r][c]);
        }
    }
}

// One item chosen in a list.
void choose_item(ui::ComboBox& list, const std::string& item) {
    // The wanted text is placed after a dummy item and selected, so the code under test must read
    // the selected item, not the first.
    list.set_items({"x", item});
    list.select(1);
}

// ---- the statement files and the report CSV ----------------------------------

// Every word of the table, in a cell wide enough to hold the longest plain
// word, comes out whole in its plain letters and filled with blanks.
TEST(FileOutputModel, EveryWordOfTheTableIsWrittenWhole) {
    // Width 12 fits the longest plain word, "Cas prichodu" at 12 bytes. Both the code under test
    // and the model must reproduce every reference cell.
    for (const auto& [word, cell] : FRAMED_WORDS) {
        EXPECT_EQ(output::TISKBUNKY(word, 12), cell) << word;
        EXPECT_EQ(framed_cell(word, 12), cell) << word;
    }
}

TEST(FileOutputModel, FramedCellOfRandomTexts) {
    Random rnd(1);
    for (int i = 0; i < 20000; ++i) {
        // Texts are trimmed first, matching how whole lines hand cells to the framed cell.
        const std::string text = trimmed(rnd.cell());
        const int width = 1 + rnd.below(12);
        const std::string out = output::TISKBUNKY(text, static_cast<uint16_t>(width));
        ASSERT_EQ(out, framed_cell(text, width)) << text << " in " << width;
    }
}

TEST(FileOutputModel, StatementFilesOfRandomGrids) {
    Random rnd(2);
    for (int i = 0; i < 300; ++i) {
        output_test::ReportFixture f;
        const Grid grid = rnd.grid(9);
        fill(f.get<ui::StringGrid>("prohlGrid"), grid);
        // These four random texts go into the title and summary untrimmed. They may contain
        // quotes, ";" or line breaks.
        const std::string zam = rnd.cell(), mes = rnd.cell(), rok = rnd.cell(), sum = rnd.cell();
        choose_item(f.get<ui::ComboBox>("prohlboxzam"), zam);
        choose_item(f.get<ui::ComboBox>("prohlboxmes"), mes);
        choose_item(f.get<ui::ComboBox>("prohlboxrok"), rok);
        f.get<ui::Label>("prohlsumar").set_caption(sum);
        // The two save dialogs are answered in the order of the two clicks that follow.
        f.app.save_answers = {{true, "t.txt"}, {true, "t.csv"}};
        f.statement_files->ikonatiskClick();
        f.statement_files->exportcsvClick();

        const std::string title =
            "Docházka pracovníka: " + zam + " za období: " + mes + " / " + rok;
        ASSERT_EQ(read_text("t.txt"), text_file(title, grid, sum)) << i;
        const std::string csv = read_text("t.csv");
        ASSERT_EQ(csv, csv_file(title, grid, sum)) << i;

        // A spreadsheet gets back every cell; each line's last ";" opens one
        // more, empty, field.
        Grid expected = {{title, ""}};
        // Grid cells come back trimmed with one extra empty field. The title and summary come back
        // exactly as chosen.
        for (auto row : grid) {
            for (auto& cell : row) cell = trimmed(cell);
            row.push_back("");
            expected.push_back(row);
        }
        expected.push_back({"Sumář měsíce: " + sum, ""});
        ASSERT_EQ(output_test::read_csv(csv), expected) << i;
    }
}

TEST(FileOutputModel, ReportCsvOfRandomGridsAndEmployeeCounts) {
    Random rnd(3);
    for (int i = 0; i < 200; ++i) {
        output_test::ReportFixture f;
        const Grid grid = rnd.grid(9);
        fill(f.grid(), grid);
        const std::string mes = rnd.cell(), rok = rnd.cell(), sum = rnd.cell();
        choose_item(f.months(), mes);
        choose_item(f.years(), rok);
        f.summary().set_caption(sum);
        // One run in four has no employees, so 100/0 is infinite and every expected position below
        // is 100.
        const int employees = rnd.below(4) == 0 ? 0 : rnd.below(600);
        f.state.replace_employees(
            std::vector<store::TZAM>(static_cast<std::size_t>(employees), {"Z", 1, ""}));
        std::vector<int> seen;
        // One queued callback per grid row after the first. Each one records the bar's position,
        // or -1 while it is hidden.
        for (std::size_t r = 1; r < grid.size(); ++r) {
            f.app.queue(
                [&] { seen.push_back(f.progress().visible() ? f.progress().position() : -1); });
        }
        f.app.save_answers = {{true, "s.csv"}};
        // Baseline so only the sleeps of this export are counted.
        const long slept = f.app.slept_ms;
        f.report_csv->sestexportcsvClick();

        ASSERT_EQ(read_text("s.csv"),
                  csv_file("Sestava docházky za období: " + mes + " / " + rok, grid, sum))
            << i;
        std::vector<int> positions;
        for (std::size_t r = 1; r < grid.size(); ++r) {
            // The report bar truncates instead of rounding and has no -10 offset. With 8
            // employees, row 1 gives 12.5, which becomes 12, and row 3 gives 37.5, which becomes
            // 37.
            const double pos = static_cast<double>(r) * (100.0 / employees);
            positions.push_back(pos >= 100 ? 100 : static_cast<int>(pos));
        }
        ASSERT_EQ(seen, positions) << employees << " employees";
        // 50 ms of sleep for each row after the first.
        ASSERT_EQ(f.app.slept_ms - slept, 50 * static_cast<long>(grid.size() - 1));
        // After the export the bar is hidden again and the cursor is back to normal.
        ASSERT_FALSE(f.progress().visible());
        ASSERT_EQ(f.app.cursor(), ui::Cursor::Normal);
    }
}

// ---- the exchange export -----------------------------------------------------

void put_u16(std::string& b, unsigned v) {
    // Little-endian, the byte order the record files use.
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void put_i32(std::string& b, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) b += static_cast<char>((u >> (8 * k)) & 0xFF);
}
unsigned get_u16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
long get_i32(const std::string& b, std::size_t at) {
    uint32_t u = 0;
    // Assembles from byte 3 down to byte 0, then reinterprets as signed. For example, bytes FB FF
    // FF FF give -5.
    for (int k = 3; k >= 0; --k) u = u << 8 | static_cast<unsigned char>(b[at + k]);
    return static_cast<int32_t>(u);
}

// A random data directory: session files of the employees and of numbers
// nobody has (some of other name forms, some with a broken last record, with
// free slots and days of 0), and an absence file with free slots.
struct DataDirectory {
    DataDirectory(Random& rnd, store::State& state) {
        static const std::vector<int> numbers = {1, 2, 5, 7, 12, 13, 21, 123, 1234, 65530};
        // Shuffling the pool gives each employee a distinct personal number: the first up to six
        // of the shuffle.
        std::vector<int> free = numbers;
        std::shuffle(free.begin(), free.end(), rnd.gen);
        const int employees = rnd.below(7);
        for (int e = 0; e < employees; ++e) {
            const int oscis = free[static_cast<std::size_t>(e)];
            state.append_employee({name(rnd), static_cast<uint16_t>(oscis), name(rnd)});
        }
        // The placeholder has number 0; walk skips it for lines but still moves the bar for it.
        if (rnd.below(3) == 0) state.add_placeholder({store::PLACEHOLDER_NAME, 0, "Nové"});
        for (int n = rnd.below(12); n > 0; --n) {
            const std::string number = std::to_string(rnd.pick(numbers));
            static const std::vector<std::string> years = {"2015", "2016", "2001", "2000",
                                                           "1999", "9999", "1000"};
            static const std::vector<std::string> odd = {"0999", "201", "20155", "abcd", "2015x"};
            // One tail in six is malformed: a leading 0, three digits, five digits, or non-digits.
            // The four-digit pattern rejects all of them. Years such as 1999 and 1000 do match, so
            // they are exported, but stored_from drops years up to 2000.
            const std::string tail = rnd.below(6) == 0 ? rnd.pick(odd) : rnd.pick(years);
            // A "se0" prefix gives a name like "se012r2016", which the pattern for number 12 does
            // not match.
            const std::string file = (rnd.below(12) == 0 ? "se0" : "se") + number + "r" + tail;
            std::string bytes;
            // Zero to five 20-byte records, then in one file of five three stray bytes that no
            // 20-byte step reaches.
            for (int k = rnd.below(6); k > 0; --k) bytes += session(rnd);
            if (rnd.below(5) == 0) bytes += "\x07\x07\x07";
            testing_support::write_text(file, bytes);
        }
        std::string absences;
        // Each absence is 16 bytes: day, month and year, a 16-bit field, a 32-bit personal number
        // at offset 8, and two 16-bit fields.
        for (int k = rnd.below(10); k > 0; --k) {
            const int kind = rnd.below(4);
            // Number 0 (free slot), any 32-bit value including negatives, or a number from the
            // pool.
            const int32_t oscis = kind == 0 ? 0 : kind == 1 ? rnd_i32(rnd) : rnd.pick(numbers);
            put_u16(absences, kind == 0 && rnd.below(2) ? 0 : rnd.below(40));
            put_u16(absences, rnd.below(14));
            put_u16(absences, 1995 + rnd.below(30));
            put_u16(absences, rnd.below(65536));
            put_i32(absences, oscis);
            put_u16(absences, rnd.below(65536));
            put_u16(absences, rnd.below(65536));
        }
        // A 2-byte tail that the 16-byte steps never read.
        if (rnd.below(5) == 0) absences += "\x01\x02";
        testing_support::write_text(store::FABSENCE, absences);
    }
    static int32_t rnd_i32(Random& rnd) {
        // Spans the whole 32-bit range, so negative values occur.
        return static_cast<int32_t>(std::uniform_int_distribution<uint32_t>()(rnd.gen));
    }
    // Names as the employees tab stores them: up to 30 bytes, ";" and blanks
    // allowed, no parentheses.
    static std::string name(Random& rnd) {
        static const std::vector<std::string> pieces = {"Novák", " ", "Jan", ";", "Dílna", "ř",
                                                        "x",     "Ž", "2",   "-", "\""};
        std::string s;
        for (int n = rnd.below(6); n > 0; --n) s += rnd.pick(pieces);
        // Zero to five pieces, cut to 30 bytes; the pieces include ";" and quotes.
        return store::cut_bytes(s, 30);
    }
    static std::string session(Random& rnd) {
        std::string b;
        // One record in five is all zero, a free slot whose day 0 makes it skipped.
        if (rnd.below(5) == 0) return std::string(20, '\0');
        // Day 0..39 and month 0..13, so out-of-range days and months reach the export.
        put_u16(b, rnd.below(4) == 0 ? 0 : rnd.below(40));
        put_u16(b, rnd.below(14));
        // Offsets 4 and 12 hold 32-bit times, mostly 0..1440 and sometimes any 32-bit value. The
        // 16-bit fields at 10 and 18 are not exported.
        put_i32(b, rnd.below(3) == 0 ? rnd_i32(rnd) : rnd.below(1441));
        put_u16(b, rnd.below(65536));
        put_u16(b, rnd.below(65536));
        put_i32(b, rnd.below(3) == 0 ? rnd_i32(rnd) : rnd.below(1441));
        put_u16(b, rnd.below(65536));
        put_u16(b, rnd.below(65536));
        return b;
    }
};

// The export as its steps read: the file, the bar's position at each point
// where events run, and the count.
struct Walk {
    // The expected file text.
    std::string file;
    // The bar position at each point where events run.
    std::vector<int> bar;
    // Counts employee, session and absence lines, not the header and trailer.
    int records = 0;
};

Walk walk(const store::State& state) {
    Walk w;
    w.file = "# Export Kalvino - Tarvell \n";
    // The count includes placeholders, so they spread the bar's steps too.
    const int count = static_cast<int>(state.employees().size());
    int position = 0;
    for (int i = 1; i <= count; ++i) {
        // Computed before the placeholder check, so a placeholder still moves the bar. With 4
        // employees, i=1 gives 25-10, which is 15.
        position = on_bar(nearest_even(i * (100.0 / count)) - 10);
        if (state.is_placeholder(i)) continue;  // no employee yet
        const store::TZAM& z = state.employee(i);
        // The name and note are written raw, so a ";" inside the name adds a field.
        w.file += "zam;" + std::to_string(z.OSCIS) + ";" + z.JMENO + ";" + z.ODD + "\n";
        ++w.records;
        // A year of exactly four digits, not starting with 0, taken from the file name.
        const std::regex own("se" + std::to_string(z.OSCIS) + "r([1-9][0-9]{3})");
        for (const auto& e : std::filesystem::directory_iterator(".")) {
            std::smatch m;
            const std::string name = e.path().filename().string();
            if (!std::regex_match(name, m, own)) continue;
            // One bar point per matching session file, taken before its records are written.
            w.bar.push_back(position);
            const std::string b = read_text(name);
            // Whole 20-byte records only; a trailing partial record is ignored.
            for (std::size_t at = 0; at + 20 <= b.size(); at += 20) {
                // Day 0 marks a free slot. Months 0 and 13 are still exported.
                if (get_u16(b, at) == 0) continue;
                w.file += "se;" + std::to_string(z.OSCIS) + ";" + std::to_string(get_u16(b, at)) +
                          ";" + std::to_string(get_u16(b, at + 2)) + ";" + m[1].str() + ";" +
                          std::to_string(get_i32(b, at + 4)) + ";" +
                          std::to_string(get_u16(b, at + 8)) + ";" +
                          std::to_string(get_i32(b, at + 12)) + ";" +
                          std::to_string(get_u16(b, at + 16)) + "\n";
                ++w.records;
            }
        }
    }
    // One more point before the absences, at the last employee's position, or 0 with no employees.
    w.bar.push_back(position);
    const std::string b = read_text(store::FABSENCE);
    for (std::size_t at = 0; at + 16 <= b.size(); at += 16) {
        // Number 0 marks a free slot; negative and unknown numbers are still exported.
        if (get_i32(b, at + 8) == 0) continue;
        w.file += "ab;" + std::to_string(get_i32(b, at + 8)) + ";" +
                  std::to_string(get_u16(b, at)) + ";" + std::to_string(get_u16(b, at + 2)) + ";" +
                  std::to_string(get_u16(b, at + 4)) + ";" + std::to_string(get_u16(b, at + 12)) +
                  "\n";
        ++w.records;
    }
    w.file += "# Export - Konec \n";
    return w;
}

// What the reader must store from the exported lines in empty data: every
// valid session and absence once, each employee as his line splits.
struct Stored {
    std::map<std::string, std::vector<store::TSEANCE>> sessions;
    std::vector<store::TABSENCE> absences;
    std::vector<store::TZAM> employees;
};

// Builds the expected import result from the original state and the export's data directory,
// applying the reader's rules by hand.
Stored stored_from(const store::State& state, const std::string& data_dir) {
    Stored s;
    for (const store::TZAM& z : state.employees()) {
        // Number 0 is the placeholder, which has no line in the export.
        if (z.OSCIS == 0) continue;
        // The name ends at its first ";"; the rest of the line is the note.
        std::string name = z.JMENO, note = z.ODD;
        // The reader splits at ";". For example, JMENO "Novák;Jan" with ODD "Dílna" gives name
        // "Novák" and note "Jan;Dílna".
        if (const auto semi = z.JMENO.find(';'); semi != std::string::npos) {
            name = z.JMENO.substr(0, semi);
            note = z.JMENO.substr(semi + 1) + ";" + z.ODD;
        }
        s.employees.push_back(
            {store::cut_bytes(trimmed(name), 30), z.OSCIS, store::cut_bytes(trimmed(note), 30)});
    }
    // Read through data_dir, because by now the working directory is the empty one.
    const std::string file = read_text(data_dir + "/" + store::FABSENCE);
    for (const store::TZAM& z : state.employees()) {
        const std::regex own("se" + std::to_string(z.OSCIS) + "r([1-9][0-9]{3})");
        for (const auto& e : std::filesystem::directory_iterator(data_dir)) {
            std::smatch m;
            const std::string name = e.path().filename().string();
            // Years up to 2000 are dropped, so 1999, 2000 and 1000 vanish, while 9999 is kept.
            if (!std::regex_match(name, m, own) || std::stoi(m[1].str()) <= 2000) continue;
            const std::string b = read_text(e.path().string());
            for (std::size_t at = 0; at + 20 <= b.size(); at += 20) {
                const store::TSEANCE r{static_cast<uint16_t>(get_u16(b, at)),
                                       static_cast<uint16_t>(get_u16(b, at + 2)),
                                       static_cast<int32_t>(get_i32(b, at + 4)),
                                       static_cast<uint16_t>(get_u16(b, at + 8)),
                                       static_cast<int32_t>(get_i32(b, at + 12)),
                                       static_cast<uint16_t>(get_u16(b, at + 16))};
                // A month beyond 12 would name no month of the year.
                if (r.DEN == 0 || r.MES == 0 || r.MES > 12) continue;
                // Keyed by file name, matching the names that search_session_files reports.
                auto& out = s.sessions[name];
                // The same record in one file is stored only once.
                if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
            }
        }
    }
    for (std::size_t at = 0; at + 16 <= file.size(); at += 16) {
        const store::TABSENCE a{static_cast<uint16_t>(get_u16(file, at)),
                                static_cast<uint16_t>(get_u16(file, at + 2)),
                                static_cast<uint16_t>(get_u16(file, at + 4)),
                                static_cast<int32_t>(get_i32(file, at + 8)),
                                static_cast<uint16_t>(get_u16(file, at + 12))};
        // A personal number beyond 16 bits names no employee.
        if (a.OSCIS <= 0 || a.OSCIS > 65535 || a.DEN == 0 || a.MES == 0 || a.ROK <= 2000) continue;
        // A second absence for the same number and date is dropped; the first one read is kept.
        const bool seen = std::any_of(s.absences.begin(), s.absences.end(), [&](const auto& b) {
            return b.OSCIS == a.OSCIS && b.DEN == a.DEN && b.MES == a.MES && b.ROK == a.ROK;
        });
        if (!seen) s.absences.push_back(a);
    }
    return s;
}

TEST(FileOutputModel, ExchangeExportOfRandomDataReadsBack) {
    Random rnd(4);
    for (int i = 0; i < 120; ++i) {
        output_test::ReportFixture f;
        output::ExchangeExport exporter(f.ctx);
        // Writes the files into the working directory and the employees into f.state, both before
        // the expected walk is taken.
        const DataDirectory data(rnd, f.state);
        const Walk expected = walk(f.state);

        auto& button = f.get<ui::Button>("exporttvq");
        auto& bar = f.get<ui::ProgressBar>("ProgressBarexport");
        std::vector<int> seen;
        // One callback per expected bar point. Each also checks that the export button stays
        // disabled while events run.
        for (std::size_t k = 0; k < expected.bar.size(); ++k) {
            f.app.queue([&] {
                EXPECT_FALSE(button.enabled());
                seen.push_back(bar.visible() ? bar.position() : -1);
            });
        }
        // The closing message box is one more point, at which the bar must show 100.
        f.app.on_message_box = [&](const std::string&) {
            seen.push_back(bar.visible() ? bar.position() : -1);
        };
        const int calls = f.app.process_calls;
        f.app.save_answers = {{true, "out.tvq"}};
        exporter.exporttvqClick();

        ASSERT_TRUE(f.app.errors.empty());
        const std::string out = read_text("out.tvq");
        ASSERT_EQ(out, expected.file) << i;
        std::vector<int> bar_expected = expected.bar;
        bar_expected.push_back(100);
        ASSERT_EQ(seen, bar_expected) << i;
        // Events are processed exactly once per bar point.
        ASSERT_EQ(f.app.process_calls - calls, static_cast<int>(expected.bar.size()));
        ASSERT_EQ(f.app.messages,
                  (std::vector<std::string>{"Hotovo. " + std::to_string(expected.records) +
                                            " záznamů uloženo do souboru out.tvq"}));
        // Afterwards the button is enabled again, and the bar is hidden and reset to 0.
        ASSERT_TRUE(button.enabled());
        ASSERT_FALSE(bar.visible());
        ASSERT_EQ(bar.position(), 0);

        // Read back into empty data, line by line as an import run trims them.
        const std::string data_dir = std::filesystem::current_path().string();
        testing_support::TempDir empty;
        // Empty employee and absence files give the reader an empty start.
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        store::State read_state;
        {
            import::RunFiles files;
            import::ExchangeReader reader(read_state, files);
            for (const std::string& line : testing_support::split_lines(out)) {
                // Each line is trimmed first, so the header's and trailer's outer blanks do not
                // matter.
                reader.read_line(base::trim(line));
            }
        }
        const Stored want = stored_from(f.state, data_dir);
        ASSERT_EQ(read_state.employees(), want.employees) << i;
        ASSERT_EQ(store::read_all<store::TABSENCE>(store::FABSENCE), want.absences) << i;
        std::map<std::string, std::vector<store::TSEANCE>> sessions;
        // Every session file the reader created in the empty directory, read back whole.
        for (const std::string& name : store::search_session_files()) {
            sessions[name] = store::read_all<store::TSEANCE>(name);
        }
        ASSERT_EQ(sessions, want.sessions) << i;
    }
}

}  // namespace
