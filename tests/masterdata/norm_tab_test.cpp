// The working-time norm tab: the time texts, the minute snapping, the save
// checks, the bytes of "norma", the two marker files and the data statistics.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "master_tabs_fixture.h"
#include "masterdata/norm_rules.h"
#include "masterdata/statistics.h"
#include "support/file_size_limit.h"
#include "support/record_bytes.h"
#include "support/record_files.h"

namespace {

using masterdata::MSG_NORM_END;
using masterdata::MSG_NORM_FUND;
using masterdata::MSG_NORM_START;
using store::TNORMA;
using testing_support::bytes_of;
using testing_support::read_bytes;
using testing_support::write_bytes;
using Lines = std::vector<std::string>;

TEST(NormRules, TimeTextsAndMinuteSnapping) {
    // Both parts are padded to two digits, and 24:00 is a valid text.
    EXPECT_EQ(masterdata::norm_time_text(8, 5), "08:05");
    EXPECT_EQ(masterdata::norm_time_text(24, 0), "24:00");
    EXPECT_EQ(masterdata::norm_time_text(7, 3), "07:03");
    EXPECT_EQ(masterdata::norm_time_text(18, 30), "18:30");

    // The pairs cover rounding down at remainders 1 and 2, up at 3, and the cases past the last
    // item. For example, 57 gives 11 remainder 2, so item 11; 58 and 61 both give item 12, which
    // no list holds.
    const std::pair<uint16_t, int> snaps[] = {{0, 0},   {3, 1},   {5, 1},   {52, 10}, {53, 11},
                                              {55, 11}, {57, 11}, {58, 12}, {59, 12}, {61, 12}};
    for (const auto& [minutes, item] : snaps)
        EXPECT_EQ(masterdata::minute_item(minutes), item) << minutes;
}

// The items are list indexes: hours as they are, and minutes in steps of 5.
struct NormCheckCase {
    masterdata::NormItems items;
    Lines refusals;
    std::array<uint16_t, 6> stored;  // when accepted
};

// All three checks run, and each failure gives its own message. An accepted check keeps DEN from
// the previous record and replaces every other field.
TEST(NormRules, AllChecksRunAndEndOfTwentyFourKeepsNoMinutes) {
    const NormCheckCase cases[] = {
        {{6, 0, 14, 6, 8, 0}, {}, {6, 0, 14, 30, 8, 0}},
        {{6, 0, 24, 6, 8, 0}, {}, {6, 0, 24, 0, 8, 0}},    // 24:30 -> 24:00
        {{18, 0, 6, 0, 12, 0}, {}, {18, 0, 6, 0, 12, 0}},  // start after end
        {{0, 0, 0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}},
        {{23, 11, 24, 0, 23, 11}, {}, {23, 55, 24, 0, 23, 55}},
        {{-1, 0, 14, 0, 8, 0}, {MSG_NORM_START}, {}},
        {{6, 0, 14, -1, 8, 0}, {MSG_NORM_END}, {}},
        {{6, 0, 24, -1, 8, 0}, {MSG_NORM_END}, {}},
        {{6, 0, 14, 0, 8, -1}, {MSG_NORM_FUND}, {}},
        {{24, 0, 25, 0, 24, 0}, {MSG_NORM_START, MSG_NORM_END, MSG_NORM_FUND}, {}},
        {{6, 12, 14, 12, 8, 12}, {MSG_NORM_START, MSG_NORM_END, MSG_NORM_FUND}, {}},  // 60 min
    };
    // Only DEN 3 may survive. The other fields differ from every accepted case so that a leftover
    // would show.
    const TNORMA previous{3, 1, 2, 3, 4, 5, 6};
    for (const NormCheckCase& c : cases) {
        const auto check = masterdata::check_norm(previous, c.items);
        EXPECT_EQ(check.refusals, c.refusals) << c.items.start_hour << " " << c.items.end_hour;
        if (!c.refusals.empty()) continue;
        const auto& s = c.stored;
        EXPECT_EQ(check.record, (TNORMA{3, s[0], s[1], s[2], s[3], s[4], s[5]}));
    }
}

TNORMA day(uint16_t den, uint16_t zh, uint16_t zm, uint16_t kh, uint16_t km, uint16_t fh,
           uint16_t fm) {
    return {den, zh, zm, kh, km, fh, fm};
}

// A week as a file written by other means might hold it: odd minutes, DEN
// values that are not the position.
const std::vector<TNORMA> WEEK = {day(1, 6, 0, 14, 30, 8, 0), day(2, 7, 3, 15, 52, 8, 5),
                                  day(9, 8, 5, 24, 0, 7, 53), day(4, 6, 58, 18, 59, 8, 0),
                                  day(5, 6, 0, 14, 30, 8, 0), day(6, 0, 0, 0, 0, 0, 0),
                                  day(0, 0, 0, 0, 0, 0, 0)};

struct NormFixture : testing_support::MasterTabsFixture {
    NormFixture() {
        // Empty count files let the statistics finish without an error.
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        testing_support::create_with<store::TIMPORT>(store::FIMPORT, {});
    }
    void open(const std::vector<TNORMA>& week) {
        testing_support::create_with<TNORMA>(store::FNORMA, week);
        show_page(testing_support::NORM_PAGE);
    }
    ui::StringGrid& grid() { return get<ui::StringGrid>("normaGrid1"); }
    ui::Label& weekday() { return get<ui::Label>("labelnorma"); }
    ui::Label& weekday_name() { return get<ui::Label>("labelnormajmdne"); }
    ui::CheckBox& breaks() { return get<ui::CheckBox>("cfgprestavky"); }
    ui::CheckBox& night() { return get<ui::CheckBox>("cfgnocni"); }
    ui::Button& save() { return get<ui::Button>("btnnormauloz"); }
    ui::Memo& stats() { return get<ui::Memo>("Memostatistika"); }
    ui::ComboBox& combo(int i) {
        static const char* names[] = {"editnorzachod", "editnorzacmin",  "editnorkonhod",
                                      "editnorkonmin", "editnorfondhod", "editnorfondmin"};
        return get<ui::ComboBox>(names[i]);
    }
    // The six lists' texts, "" for none.
    Lines shown() {
        Lines out;
        for (int i = 0; i < 6; ++i) out.push_back(combo(i).text());
        return out;
    }
    // The editor is meant to be on or off as a whole. A mix fails the expectation, and the result
    // is whether all of it is on.
    bool editor_enabled() {
        bool all = breaks().enabled() && night().enabled() && save().enabled();
        bool any = breaks().enabled() || night().enabled() || save().enabled();
        for (int i = 0; i < 6; ++i) {
            all = all && combo(i).enabled();
            any = any || combo(i).enabled();
        }
        EXPECT_EQ(all, any) << "the editor is enabled only in part";
        return all;
    }
    void choose(const std::array<int, 6>& items) {
        for (int i = 0; i < 6; ++i) combo(i).choose(items[static_cast<std::size_t>(i)]);
    }
    std::vector<TNORMA> stored() { return store::read_all<TNORMA>(store::FNORMA); }
};

// Records the cursor at each change of the control it watches.
struct CursorWatch : ui::View {
    // The view is told of each change to its control. It records the cursor at that moment, so the
    // test can see under which cursor the tab drew.
    CursorWatch(const ui::Application& app, std::vector<ui::Cursor>& seen) : app(app), seen(seen) {}
    void update(ui::Aspect) override { seen.push_back(app.cursor()); }
    const ui::Application& app;
    std::vector<ui::Cursor>& seen;
};

TEST(NormTab, ShowFillsTheGridAndRestsTheEditor) {
    NormFixture f;
    // The grid and the statistics are filled under the busy cursor.
    std::vector<ui::Cursor> seen;
    // The views are attached before the show, so every change the show makes to the grid and the
    // memo is recorded.
    f.grid().set_view(std::make_unique<CursorWatch>(f.app, seen));
    f.stats().set_view(std::make_unique<CursorWatch>(f.app, seen));
    f.open(WEEK);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen, std::vector<ui::Cursor>(seen.size(), ui::Cursor::Busy));
    // The grid shows raw stored minutes, such as 15:52 and 06:58, not snapped ones.
    const std::vector<Lines> rows = {{"06:00", "14:30", "08:00"}, {"07:03", "15:52", "08:05"},
                                     {"08:05", "24:00", "07:53"}, {"06:58", "18:59", "08:00"},
                                     {"06:00", "14:30", "08:00"}, {"00:00", "00:00", "00:00"},
                                     {"00:00", "00:00", "00:00"}};
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(f.grid().cell(c, r), rows[r - 1][c - 1]) << r << "," << c;
    EXPECT_EQ(f.grid().cell(0, 3), "Středa");  // the titles stay
    EXPECT_EQ(f.weekday_name().caption(), "Den");
    EXPECT_EQ(f.weekday().caption(), "...");
    // After a show, every list sits on item 0, and the editor is off until a weekday is chosen.
    EXPECT_EQ(f.shown(), Lines(6, "00"));
    EXPECT_FALSE(f.editor_enabled());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(f.app.errors.empty());
}

TEST(NormTab, ChoosingAWeekdaySnapsItsMinutesToTheNearestItem) {
    NormFixture f;
    f.open(WEEK);
    f.grid().click_cell(2, 1);
    EXPECT_EQ(f.weekday().caption(), "2");
    EXPECT_EQ(f.weekday_name().caption(), "Úterý");
    // Tuesday's 07:03 snaps to item 1 ("05"), because 3 minutes is 0 remainder 3. 15:52 snaps to
    // item 10 ("50"). The fund of 08:05 stays at item 1.
    EXPECT_EQ(f.shown(), (Lines{"07", "05", "15", "50", "08", "05"}));
    EXPECT_TRUE(f.editor_enabled());

    f.grid().click_cell(3, 1);
    // The fund of 07:53 is 10 remainder 3, so it snaps to item 11 ("55").
    EXPECT_EQ(f.shown(), (Lines{"08", "05", "24", "00", "07", "55"}));

    // 58 and 59 minutes have no item: those lists keep what they showed.
    f.grid().click_cell(4, 1);
    // Thursday's 06:58 and 18:59 both snap to item 12, which does not exist. Those lists therefore
    // keep Wednesday's "05" and "00".
    EXPECT_EQ(f.shown(), (Lines{"06", "05", "18", "00", "08", "00"}));
    f.show_page(testing_support::NORM_PAGE);
    f.grid().set_current(1, 4);
    f.grid().enter();  // focus entering selects the current row as well
    EXPECT_EQ(f.weekday_name().caption(), "Čtvrtek");
    // After a fresh show every list starts at "00", so the same row now leaves its minutes at
    // "00".
    EXPECT_EQ(f.shown(), (Lines{"06", "00", "18", "00", "08", "00"}));
}

TEST(NormTab, ChoosingAWeekdayKeepsTheOptionsAsTheyAre) {
    NormFixture f;
    f.open(WEEK);
    // Selecting a weekday and then another must leave a toggled option as it is.
    f.grid().click_cell(1, 1);
    f.night().toggle();
    f.grid().click_cell(5, 1);
    EXPECT_TRUE(f.night().checked());
    EXPECT_TRUE(f.breaks().checked());
}

TEST(NormTab, SaveRewritesAllSevenRecordsKeepingTheOthersAndDen) {
    NormFixture f;
    std::vector<TNORMA> eight = WEEK;
    eight.push_back(day(8, 1, 1, 1, 1, 1, 1));
    f.open(eight);
    f.grid().click_cell(3, 1);
    // Minute item 6 is 30 minutes, so the end is 24:30. It is stored as 24:00.
    f.choose({18, 0, 24, 6, 8, 0});  // an end of 24:30
    f.save().click();

    // The eighth record of the file is gone after the save, and the Wednesday record keeps DEN 9.
    std::vector<TNORMA> expected(WEEK);
    expected[2] = day(9, 18, 0, 24, 0, 8, 0);
    EXPECT_EQ(read_bytes(store::FNORMA), bytes_of(expected));
    EXPECT_EQ(f.grid().cell(2, 3), "24:00");
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_EQ(f.weekday().caption(), "...");
    EXPECT_FALSE(f.editor_enabled());

    // A stored 07:03 is saved back snapped; an empty day saves as it is; a
    // window from 18:00 to 06:00 is taken as it stands.
    f.grid().click_cell(2, 1);
    f.save().click();
    f.grid().click_cell(7, 1);
    f.save().click();
    f.grid().click_cell(1, 1);
    // Fund item 6 gives 07:30. The start of 18:00 after the end of 06:00 passes unchanged.
    f.choose({18, 0, 6, 0, 7, 6});
    f.save().click();
    EXPECT_TRUE(f.app.messages.empty());
    expected[0] = day(1, 18, 0, 6, 0, 7, 30);
    expected[1] = day(2, 7, 5, 15, 50, 8, 5);
    EXPECT_EQ(f.stored(), expected);
}

TEST(NormTab, FailedChecksKeepTheFileAndOneMessageEach) {
    NormFixture f;
    std::vector<TNORMA> eight = WEEK;
    eight.push_back(day(8, 1, 1, 1, 1, 1, 1));
    f.open(eight);
    f.grid().click_cell(1, 1);
    f.combo(0).select(-1);
    f.combo(3).select(-1);
    f.combo(5).select(-1);
    f.save().click();
    // All three lists are cleared, so all three checks fail and give their messages in order.
    EXPECT_EQ(f.app.messages, (Lines{MSG_NORM_START, MSG_NORM_END, MSG_NORM_FUND}));
    EXPECT_EQ(read_bytes(store::FNORMA), bytes_of(eight));  // not written at all
    // The refusal also leaves the table in memory and the grid as they were.
    EXPECT_EQ(f.state.NORMA[0], WEEK[0]);
    EXPECT_EQ(f.grid().cell(1, 1), "06:00");
}

TEST(NormTab, OptionsAreWrittenAsMarkersEvenWhenTheNormIsRefused) {
    struct Case {
        bool breaks_file_before, night_file_before;
        bool refuse_norm;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, true, false},
                          Case{false, false, true}, Case{true, true, true}}) {
        NormFixture f;
        if (c.breaks_file_before) write_bytes(store::FDISPRES, {'x'});
        if (c.night_file_before) write_bytes(store::FNOCNI, {'x'});
        f.open(WEEK);
        // Breaks start checked only when their marker is absent, while night work starts checked
        // only when its marker exists.
        EXPECT_EQ(f.breaks().checked(), !c.breaks_file_before);
        EXPECT_EQ(f.night().checked(), c.night_file_before);

        f.grid().click_cell(1, 1);
        f.breaks().toggle();
        f.night().toggle();
        // Clearing the start hour makes the norm check give exactly one message, while the markers
        // are still written.
        if (c.refuse_norm) f.combo(0).select(-1);
        f.save().click();

        // Unchecked breaks: the file exists, empty; checked night work likewise.
        const bool breaks_file = !c.breaks_file_before;
        const bool night_file = !c.night_file_before;
        EXPECT_EQ(store::exists(store::FDISPRES), breaks_file);
        EXPECT_EQ(store::exists(store::FNOCNI), night_file);
        if (breaks_file) {
            EXPECT_TRUE(read_bytes(store::FDISPRES).empty());
        }
        if (night_file) {
            EXPECT_TRUE(read_bytes(store::FNOCNI).empty());
        }
        EXPECT_EQ(f.breaks().checked(), !breaks_file);
        EXPECT_EQ(f.night().checked(), night_file);
        EXPECT_EQ(f.app.messages.size(), c.refuse_norm ? 1u : 0u);
    }
}

TEST(NormTab, AnEntryOfAnyKindCountsAsAMarker) {
    NormFixture f;
    // Directories stand in as markers, so their existence alone is what is tested.
    std::filesystem::create_directory(store::FNOCNI);
    std::filesystem::create_directory(store::FDISPRES);
    f.open(WEEK);
    EXPECT_TRUE(f.night().checked());
    EXPECT_FALSE(f.breaks().checked());
}

TEST(NormTab, FailedNormRewriteLeavesTheFileWholeAndTheMarkersUntouched) {
    NormFixture f;
    f.open(WEEK);
    f.grid().click_cell(1, 1);
    f.night().toggle();
    f.combo(2).choose(20);
    {
        // The limit of 50 bytes is below the 98 that seven records need.
        testing_support::FileSizeLimit limit(50);  // the 98 bytes do not fit
        f.save().click();
    }
    EXPECT_EQ(f.app.errors, Lines{"Disk full: norma"});
    EXPECT_EQ(read_bytes(store::FNORMA), bytes_of(WEEK));
    EXPECT_EQ(f.state.NORMA[0], WEEK[0]);
    // A failed norm write stops the save before the night marker is written.
    EXPECT_FALSE(store::exists(store::FNOCNI));
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    // The editor still holds the entry: the next save stores it.
    f.save().click();
    EXPECT_EQ(f.state.NORMA[0].KONHOD, 20);
    EXPECT_TRUE(store::exists(store::FNOCNI));
}

// The statistics on a working directory with a trailing partial record, free
// slots, files the masks take in and names they must not.
TEST(NormStatistics, CountWholeRecordsOfTheExactlyNamedFiles) {
    NormFixture f;
    // Three whole 12-byte passes plus an 11-byte tail count as 3. With the 2 passes in pr12r2014
    // that makes 5.
    std::vector<uint8_t> passes = bytes_of(std::vector<store::TPRUCHODY>(3, {1, 1, 3600, 0}));
    passes.insert(passes.end(), 11, 7);  // a trailing piece is no record
    write_bytes("pr3r2015", passes);
    write_bytes("pr12r2014", bytes_of(std::vector<store::TPRUCHODY>(2)));
    // These names, and pr13r2015 with its month past 12, must add nothing to the counts.
    write_bytes("printer.txt", std::vector<uint8_t>(120, 1));
    write_bytes("pr13r2015", std::vector<uint8_t>(120, 1));
    // Two sessions here and one in se12r2016 make 3.
    write_bytes("se1r2015", bytes_of(std::vector<store::TSEANCE>{{1, 3, 480, 0, 960, 0}, {}}));
    write_bytes("se12r2016", bytes_of(std::vector<store::TSEANCE>(1)));
    write_bytes("select.txt", std::vector<uint8_t>(200, 1));
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {{1, 3, 2015, 1, 1}, {}, {}});
    testing_support::create_with<store::TIMPORT>(store::FIMPORT, {{"a", "b", "c", 4}});
    f.state.replace_employees({{"A", 1, ""}, {"B", 2, ""}});
    f.open(WEEK);
    EXPECT_EQ(f.stats().lines(), (Lines{"Statistika:", "Pracovníků: 2", "Průchodů: 5", "Seancí: 3",
                                        "Absencí: 3", "Importů: 1"}));

    // Each show counts afresh, so removing the pass files brings the count to 0.
    for (const char* name : {"pr3r2015", "pr12r2014"}) std::filesystem::remove(name);
    f.show_page(testing_support::NORM_PAGE);
    EXPECT_EQ(f.stats().lines()[2], "Průchodů: 0");
}

// A gibibyte each of norm, passes and sessions (sparse zeros): the norm keeps
// its first seven without a word, and the statistics count without reading.
TEST(NormTab, GibibyteFilesShowTheFirstSevenAndTheirCounts) {
    NormFixture f;
    // resize_file extends the files with zeros, so no gibibyte is actually written.
    constexpr uintmax_t GIB = uintmax_t{1} << 30;
    write_bytes(store::FNORMA, bytes_of(WEEK));
    std::filesystem::resize_file(store::FNORMA, GIB);
    for (const char* name : {"pr3r2015", "se1r2015"}) {
        write_bytes(name, {});
        std::filesystem::resize_file(name, GIB);
    }
    f.show_page(testing_support::NORM_PAGE);
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_TRUE(f.app.errors.empty());
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(f.state.NORMA[i], WEEK[i]);
    // The counts come from the file sizes: 2^30 / 12 passes and 2^30 / 20 sessions.
    EXPECT_EQ(f.stats().lines()[2], "Průchodů: " + std::to_string(GIB / 12));
    EXPECT_EQ(f.stats().lines()[3], "Seancí: " + std::to_string(GIB / 20));
    // Reading the first seven records leaves the norm file at its full size.
    EXPECT_EQ(std::filesystem::file_size(store::FNORMA), GIB);
}

TEST(NormStatistics, AMissingCountFileEndsTheLinesThere) {
    NormFixture f;
    std::filesystem::remove(store::FIMPORT);
    Lines lines;
    // With the import file missing, the lines up to absences are handed out and then the error is
    // thrown. That makes five lines: the heading, employees, passes, sessions and absences.
    EXPECT_THROW(masterdata::statistics_lines(0, [&](const std::string& l) { lines.push_back(l); }),
                 store::IoError);
    EXPECT_EQ(lines.size(), 5u);

    f.open(WEEK);
    EXPECT_EQ(f.app.errors, Lines{"File not found: import"});
    // The tab reports the error and keeps the lines it had already added to the memo.
    EXPECT_EQ(f.stats().lines(), lines);
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

TEST(NormTab, ShortNormFileFailsTheShowWithTheCursorBackToNormal) {
    NormFixture f;
    f.open(WEEK);
    f.stats().append("kept");
    // Six records are 84 bytes, fewer than a week needs.
    testing_support::create_with<TNORMA>(store::FNORMA,
                                         std::vector<TNORMA>(WEEK.begin(), WEEK.end() - 1));
    f.show_page(testing_support::NORM_PAGE);
    EXPECT_EQ(f.app.errors, Lines{"Read past end of file: norma"});
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    // The failed read leaves the table in memory, the grid and the memo as they were, so the
    // memo's last line is still "kept".
    EXPECT_EQ(f.state.NORMA[1], WEEK[1]);
    EXPECT_EQ(f.grid().cell(1, 2), "07:03");
    EXPECT_EQ(f.stats().lines().back(), "kept");
}

}  // namespace
