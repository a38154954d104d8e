// What the import keeps of a line: however long the line and wherever its
// pieces end, each reader must read the kept part as it reads the whole
// trimmed line, and the memo must show the same.
#include <gtest/gtest.h>

#include <random>

#include "base/texts.h"
#include "base/utf8.h"
#include "import/field_split.h"
#include "import/terminal_line.h"

namespace {

using import::KeptLine;
using import::LineKeeper;

// The memo view shows this many bytes of a line.
constexpr std::size_t MEMO_SHOWN = 2000;

KeptLine keep(LineKeeper& keeper, const std::string& line, std::size_t piece) {
    keeper.begin();
    for (std::size_t at = 0; at < line.size(); at += piece) {
        keeper.add(std::string_view(line).substr(at, piece));
    }
    return keeper.line();
}

// `shown`: the bytes of a line the memo shows, a few less than the keeper keeps.
void expect_read_alike(const KeptLine& kept, const std::string& line,
                       std::size_t shown = MEMO_SHOWN) {
    const std::string_view whole = base::trim_view(line);
    EXPECT_EQ(base::utf8::cut_with_ellipsis(std::string(kept.memo), shown),
              base::utf8::cut_with_ellipsis(std::string(whole), shown));
    const std::vector<store::TZAM> employees = {{"Novák Jan", 7, ""}};
    for (import::TerminalType type : {import::TerminalType::Arvin, import::TerminalType::Jarnu}) {
        const import::TerminalLine a = import::read_terminal_line(kept.terminal, type, employees);
        const import::TerminalLine b = import::read_terminal_line(whole, type, employees);
        EXPECT_EQ(a.unknown, b.unknown);
        EXPECT_EQ(a.memo_line, b.memo_line);
        EXPECT_EQ(a.date_time, b.date_time);
        EXPECT_EQ(a.erroneous, b.erroneous);
        EXPECT_EQ(a.pass, b.pass);
        EXPECT_EQ(std::make_tuple(a.month, a.year, a.hour, a.minute),
                  std::make_tuple(b.month, b.year, b.hour, b.minute));
    }
    // The exchange reader looks at the line's first byte, its kind and the
    // rest behind it.
    EXPECT_EQ(kept.exchange.empty(), whole.empty());
    if (!whole.empty()) {
        EXPECT_EQ(kept.exchange.front(), whole.front());
    }
    const import::FieldSplit a = import::split_field(kept.exchange, ';', import::LINE_REST_LIMIT);
    const import::FieldSplit b = import::split_field(whole, ';', import::LINE_REST_LIMIT);
    for (std::string_view kind : {"zam", "se", "ab", "pr"})
        EXPECT_EQ(a.field == kind, b.field == kind);
    EXPECT_EQ(a.rest, b.rest);
}

TEST(LineKeeper, ShortLinesAreKeptWholeAndTrimmed) {
    LineKeeper keeper;
    const std::string blanks(5000, ' ');
    for (const std::string& line :
         {std::string(), std::string(" \t\r"), std::string("7\t2015-03-02 08:00:00\t1\t0\t0"),
          blanks + "7\t2015-03-02 08:00:00" + blanks, std::string(4096, 'x') + blanks}) {
        const KeptLine kept = keep(keeper, line, 1000);
        EXPECT_EQ(kept.memo, base::trim_view(line));
        EXPECT_EQ(kept.terminal, kept.memo);
        EXPECT_EQ(kept.exchange, kept.memo);
    }
}

TEST(LineKeeper, LongLinesKeepABoundedPartThatReadsAlike) {
    const std::string many(100'000, '0'), blanks(100'000, ' '), junk(100'000, 'x');
    const std::string pass = "\t2015-03-02 08:00:00\t1\t7\t0";
    const std::vector<std::string> lines = {
        "7" + pass + "\t" + junk,                          // a long last field
        blanks + "7" + pass + "\t" + junk + blanks,        // blanks around it
        many + "7" + pass,                                 // leading zeros, a valid number
        "-" + many + "7" + pass,                           // a sign before them
        many + pass,                                       // zeros only
        "7" + blanks + pass,                               // blanks behind the number
        "7" + blanks + "x" + pass,                         // no number
        junk + pass,                                       // a long first field
        "7\t" + blanks + "2015-03-02 08:00:00",            // the rest after blanks: empty
        junk,                                              // no separator at all
        "se" + blanks + ";7;2;3;2015;480;0;960;" + junk,   // the kind before blanks
        "zam;8;Nový Jan;" + junk,                          // a long note
        "#" + junk + ";zam;8;x;y",                         // a comment
        ";" + junk,                                        // an empty first field
        "zam" + junk + ";8;x;y",                           // no kind
        "zam\t" + blanks + ";8;x;y" + pass + junk,         // both separators
        "7;" + blanks + pass + junk,                       // ; before the TAB
        std::string(3000, '\xC3') + "\xA9" + pass + junk,  // a cut inside a letter
    };
    LineKeeper keeper;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t piece : {1, 7, 4096, 1 << 20}) {
            if (piece == 1 && lines[i].size() > 300'000) continue;
            SCOPED_TRACE(testing::Message() << "line " << i << " in pieces of " << piece);
            const KeptLine kept = keep(keeper, lines[i], piece);
            EXPECT_LE(kept.memo.size(), LineKeeper::LONG_LINE);
            EXPECT_LE(kept.terminal.size(), 64 + 1 + import::LINE_REST_LIMIT);
            EXPECT_LE(kept.exchange.size(), 64 + 1 + import::LINE_REST_LIMIT);
            expect_read_alike(kept, lines[i]);
        }
    }
}

// Random lines of the bytes that matter, against a bound just above the rest
// limit, so that separators, zeros and blanks meet it everywhere.
TEST(LineKeeper, RandomLinesReadAlike) {
    std::mt19937 rng(21);
    const char alphabet[] = {'0', '0', '7', '-', '+',    ' ', ' ', '\t',
                             ';', 's', 'e', '#', '\x01', ':', '/'};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    LineKeeper keeper(400);
    for (int t = 0; t < 600; ++t) {
        std::string line;
        const int runs = pick(1, 12);
        for (int r = 0; r < runs; ++r) {
            const char c = alphabet[pick(0, sizeof alphabet - 1)];
            line.append(static_cast<std::size_t>(pick(1, 3) == 1 ? pick(50, 300) : pick(1, 4)), c);
            if (pick(0, 3) == 0) line += "2015-03-02 08:00:00";
        }
        SCOPED_TRACE(testing::PrintToString(line));
        expect_read_alike(keep(keeper, line, static_cast<std::size_t>(pick(1, 500))), line, 396);
    }
}

}  // namespace
