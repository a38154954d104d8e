// The line reader of the import's text files: read in pieces, it must find the
// same lines as the text split whole, wherever a piece ends (inside a CR LF
// too), count as many as it finds, and report files it cannot read.
#include "import/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "base/texts.h"
#include "store/io_error.h"
#include "support/lines.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> read_lines(const std::string& name, std::size_t piece) {
    import::LineReader reader(name, piece);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    reader.close();
    return lines;
}

// The same lines taken in pieces by a keeper, which trims them.
std::vector<std::string> kept_lines(const std::string& name, std::size_t piece) {
    import::LineReader reader(name, piece);
    import::LineKeeper keeper;
    std::vector<std::string> lines;
    while (reader.next(keeper)) lines.emplace_back(keeper.line().memo);
    reader.close();
    return lines;
}

std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (std::string& l : lines) l = base::trim(l);
    return lines;
}

// The reference the reader is compared with.
TEST(SplitLines, EveryLineEndAndALastLineWithoutOne) {
    using Lines = std::vector<std::string>;
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\tb \n", {"a\tb "}},  // nothing inside a line is touched
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(testing_support::split_lines(text), lines) << text;
}

TEST(LineReader, FindsTheLinesOfTheWholeTextWhereverAPieceEnds) {
    testing_support::TempDir dir;
    std::vector<std::string> texts = {
        "",
        "a",
        "\n",
        "\r",
        "\r\n",
        "a\r\nb\rc\nd",
        "a\n\nb\r\r\nc\r\n\r\n",
        std::string("nul\0inside\0\r\n\0", 15),
        "no line end at the end",
        std::string(1000, 'x') + "\r\n" + std::string(700, 'y'),
    };
    std::mt19937 rng(13);
    const char alphabet[] = {'a', ' ', '\t', '\r', '\n', '\0'};
    for (int t = 0; t < 80; ++t) {
        std::string s;
        // Longer texts too: line ends in every place of an eight-byte word.
        const int n = std::uniform_int_distribution<int>(0, t < 40 ? 60 : 600)(rng);
        for (int i = 0; i < n; ++i) s += alphabet[std::uniform_int_distribution<int>(0, 5)(rng)];
        texts.push_back(s);
    }
    for (const std::string& text : texts) {
        testing_support::write_text("log.dat", text);
        const std::vector<std::string> whole = testing_support::split_lines(text);
        for (std::size_t piece : {1, 2, 3, 7, 64, 256 * 1024}) {
            EXPECT_EQ(read_lines("log.dat", piece), whole)
                << testing::PrintToString(text) << " in pieces of " << piece;
            EXPECT_EQ(kept_lines("log.dat", piece), trimmed(whole))
                << testing::PrintToString(text) << " kept in pieces of " << piece;
            // Counting finds as many, from the start or after some lines were
            // read, whole or kept.
            for (std::size_t read_first : {std::size_t{0}, whole.size() / 2}) {
                for (bool kept : {false, true}) {
                    import::LineReader reader("log.dat", piece);
                    import::LineKeeper keeper;
                    std::string_view line;
                    for (std::size_t i = 0; i < read_first; ++i) {
                        if (kept) {
                            reader.next(keeper);
                        } else {
                            reader.next(line);
                        }
                    }
                    EXPECT_EQ(reader.count_rest(), static_cast<int64_t>(whole.size() - read_first))
                        << testing::PrintToString(text) << " in pieces of " << piece << " after "
                        << read_first << " lines";
                    EXPECT_FALSE(reader.next(line));
                }
            }
        }
    }
}

// Counting looks at eight bytes at a time: bytes next to a line end in value
// (VT, FF, and the same with the high bit set) and bytes of the upper half
// must not pass for one, in texts thick and thin with line ends.
TEST(LineReader, CountsTheLinesItFindsWhateverTheBytes) {
    testing_support::TempDir dir;
    std::mt19937 rng(29);
    const char near[] = {'\0',   '\t',   '\x0B', '\x0C', '\x0E', '\x01', '\x80',
                         '\x8A', '\x8B', '\x8D', '\x8E', '\xFF', 'a',    '\x7F'};
    for (int t = 0; t < 24; ++t) {
        // One byte in 2, in 12, in 400 is a CR or an LF.
        const int ends_one_in = t % 3 == 0 ? 2 : t % 3 == 1 ? 12 : 400;
        std::string text;
        const int n = std::uniform_int_distribution<int>(3000, 5000)(rng);
        for (int i = 0; i < n; ++i) {
            if (std::uniform_int_distribution<int>(1, ends_one_in)(rng) == 1) {
                text += std::uniform_int_distribution<int>(0, 1)(rng) ? '\r' : '\n';
            } else {
                text += near[std::uniform_int_distribution<std::size_t>(0, sizeof near - 1)(rng)];
            }
        }
        testing_support::write_text("log.dat", text);
        const std::size_t whole = read_lines("log.dat", 1 << 16).size();
        for (std::size_t piece : {5, 8, 9, 15, 16, 17, 23, 24, 25, 1 << 16}) {
            import::LineReader reader("log.dat", piece);
            EXPECT_EQ(reader.count_rest(), static_cast<int64_t>(whole))
                << "text " << t << " in pieces of " << piece;
        }
    }
}

TEST(LineReader, AFileThatCannotBeReadFails) {
    testing_support::TempDir dir;
    std::filesystem::create_directory("folder");
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"missing.dat", "File not found"}, Case{"folder", "Access denied"}}) {
        try {
            import::LineReader reader(c.name);
            ADD_FAILURE() << c.name << " opened";
        } catch (const store::IoError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.file(), c.name);
        }
    }
}

}  // namespace
