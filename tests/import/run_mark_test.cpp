// The mark keeps the lines read since the files were last written: what the
// memo showed of each and what its reader read, which differ for a long line.
#include "import/run_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(RunMark, KeepsWhatTheMemoShowedAndWhatTheReaderRead) {
    import::RunMark mark;
    const std::string long_memo(4096, 'x');
    import::LineSettings terminal;
    terminal.terminal = true;
    terminal.type = import::TerminalType::Bexor;
    const import::LineSettings exchange;

    mark.keep("a", "a", terminal);
    mark.keep("stale", "stale", exchange);
    mark.set({});  // the lines before the mark are forgotten
    mark.keep("", "", terminal);
    mark.keep(long_memo, "7\tshort", terminal);
    mark.keep("zam;8;x", "zam;8;x", exchange);

    using Kept = std::tuple<std::size_t, std::string, std::string, bool>;
    std::vector<Kept> seen;
    mark.for_each_line([&](std::size_t place, std::string_view memo, std::string_view read,
                           const import::LineSettings& s) {
        seen.emplace_back(place, std::string(memo), std::string(read), s.terminal);
    });
    EXPECT_EQ(seen, (std::vector<Kept>{{0, "", "", true},
                                       {1, long_memo, "7\tshort", true},
                                       {2, "zam;8;x", "zam;8;x", false}}));
}

}  // namespace
