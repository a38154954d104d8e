// Import runs through the import tab: counters, summaries, history records, the
// memo echo, the progress bar, failures and the points where events run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/texts.h"
#include "base/utf8.h"
#include "editing/record_edits.h"
#include "evaluation/stored_month.h"
#include "import/field_split.h"
#include "import/import_tab.h"
#include "import/run_texts.h"
#include "support/file_size_limit.h"
#include "support/record_files.h"
#include "tab_fixture.h"

namespace {

using import_testing::bytes_of;
using store::TIMPORT;
using store::TPRUCHODY;
using store::TSEANCE;

// A format-1 log line: personal number, date-time, a field, the code and two more.
std::string log_line(int oscis, int day, int hour, int minute, int second = 0, int code = 0) {
    char when[64];
    std::snprintf(when, sizeof when, "2015-03-%02d %02d:%02d:%02d", day, hour, minute, second);
    return std::to_string(oscis) + "\t" + when + "\t1\t" + std::to_string(code) + "\t0\t0";
}

std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

class ImportRun : public import_testing::TabFixture, public ::testing::Test {
  protected:
    ImportRun() { state.replace_employees({{"Novák Jan", 7, ""}, {"Dvořák Petr", 12, ""}}); }

    // Shows the tab, chooses the file in the dialog and starts the run.
    void run(const std::string& name, const std::string& content) {
        testing_support::write_text(name, content);
        start(name);
    }
    void start(const std::string& name) {
        if (pages().active_index() != 5) pages().choose_page(5);
        app.open_answers.push_back({true, name});
        get<ui::Button>("btnimportprochazet").click();
        get<ui::Button>("btnimportstart").click();
    }
    std::vector<TIMPORT> history() { return store::read_all<TIMPORT>(store::FIMPORT); }
    const std::vector<std::string>& memo() { return get<ui::Memo>("Memoimport").lines(); }

    import::ImportTab tab{ctx};
};

TEST_F(ImportRun, ThreeExampleRuns) {
    // 120 lines without fault.
    std::vector<std::string> clean;
    for (int i = 0; i < 120; ++i) clean.push_back(log_line(7, 1 + i / 4, 6 + (i % 4) * 3, 0));
    run("a.dat", join(clean));
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0], "Načteno 120 záznamů. Všech 120 úspěšně přidáno.");
    EXPECT_EQ(memo().back(), app.messages[0]);
    EXPECT_EQ(memo()[memo().size() - 2], " ");

    // 120 lines: 5 of them stored already, 2 of unknown employees.
    std::vector<std::string> second;
    for (int i = 0; i < 5; ++i) second.push_back(clean[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 113; ++i) second.push_back(log_line(12, 1 + i / 4, 6 + (i % 4) * 3, 0));
    second.push_back(log_line(99, 2, 8, 0));
    second.push_back(log_line(98, 2, 8, 5));  // both are stored under 0
    run("b.dat", join(second));
    EXPECT_EQ(app.messages[1],
              "Načteno 120 záznamů. Z toho vynechaných 5 duplicitních. Nově přidáno 115 záznamů. "
              "Neznámých pracovníků 2.");

    // 120 lines: 3 erroneous, 5 repeating earlier lines of the run.
    std::vector<std::string> third;
    for (int i = 0; i < 112; ++i) third.push_back(log_line(7, 11 + i / 8, 6 + i % 8, 30));
    third.insert(third.begin() + 50, {"7\t2000-03-02 08:00:00\t1\t0\t0\t0", "", "x"});
    for (int i = 0; i < 5; ++i) third.push_back(log_line(7, 11, 6 + i, 30, 30));  // within 59 s
    run("c.dat", join(third));
    EXPECT_EQ(app.messages[2], "Nalezeno 3 chybných záznamů! Korektních bylo 117. Duplicitních 5.");
    const std::string t = "5.3.2024 7:4:9";
    EXPECT_EQ(history(),
              (std::vector<TIMPORT>{{t, "2015-03-01 06:00:00", "2015-03-30 15:00:00", 120},
                                    {t, "2015-03-01 06:00:00", "2015-03-02 08:05:00", 120},
                                    {t, "2015-03-11 06:30:00", "2015-03-11 10:30:30", 117}}));
}

TEST_F(ImportRun, HistoryRecordAndFirstAndLastPass) {
    run("a.dat", join({log_line(7, 2, 8, 0), log_line(7, 2, 16, 0), "", "7"}));
    clock.set({2024, 12, 31, 23, 59, 59});
    run("b.dat", join({log_line(7, 3, 8, 0)}));
    // The first line sets the first text whatever it holds; blank, short and
    // TAB-less later lines leave the last one; POCET counts all but errors.
    EXPECT_EQ(history(), (std::vector<TIMPORT>{
                             {"5.3.2024 7:4:9", "2015-03-02 08:00:00", "2015-03-02 16:00:00", 2},
                             {"31.12.2024 23:59:59", "2015-03-03 08:00:00", "nenalezen", 1}}));
    const auto& grid = get<ui::StringGrid>("importGrid1");
    ASSERT_EQ(grid.row_count(), 3);
    EXPECT_EQ(std::vector<std::string>({grid.cell(0, 1), grid.cell(1, 1), grid.cell(2, 1),
                                        grid.cell(3, 1), grid.cell(4, 1)}),
              std::vector<std::string>(
                  {"1", "31.12.2024 23:59:59", "2015-03-03 08:00:00", "nenalezen", "1"}));
    EXPECT_EQ(grid.cell(0, 2), "2");
    EXPECT_EQ(grid.cell(1, 2), "5.3.2024 7:4:9");
}

TEST_F(ImportRun, EdgeRuns) {
    struct Row {
        const char* what;
        std::string content;
        bool second_format;
        std::string summary;
        TIMPORT record;
    };
    const std::string t = "5.3.2024 7:4:9";
    const std::vector<Row> rows = {
        {"empty file",
         "",
         false,
         "Načteno 0 záznamů. Všech 0 úspěšně přidáno.",
         {t, "nenalezen", "nenalezen", 0}},
        {"first line blank",
         std::string("\n").append(log_line(7, 2, 8, 0)).append("\n"),
         false,
         "Nalezeno 1 chybných záznamů! Korektních bylo 1.",
         {t, "", "2015-03-02 08:00:00", 1}},
        {"an erroneous line still sets the last text",
         log_line(7, 2, 8, 0) + "\n7\t2015-13-02 09:00:00\t1\t0\t0\t0",
         false,
         "Nalezeno 1 chybných záznamů! Korektních bylo 1.",
         {t, "2015-03-02 08:00:00", "2015-13-02 09:00:00", 1}},
        {"unknown and erroneous",
         "99\t2015-13-02 09:00:00\t1\t0\t0\t0\n",
         false,
         "Nalezeno 1 chybných záznamů! Korektních bylo 0. Neznámých pracovníků 1.",
         {t, "2015-13-02 09:00:00", "nenalezen", 0}},
        {"header line only",
         "No\tTMNo\tEnNo\tName\tGMNo\tMode\tDateTime\n",
         true,
         "Načteno 0 záznamů. Všech 0 úspěšně přidáno.",
         {t, "nenalezen", "nenalezen", 0}},
        {"CR LF and CR line ends",
         log_line(7, 4, 8, 0) + "\r\n" + log_line(7, 4, 9, 0) + "\r" + log_line(7, 4, 10, 0),
         false,
         "Načteno 3 záznamů. Všech 3 úspěšně přidáno.",
         {t, "2015-03-04 08:00:00", "2015-03-04 10:00:00", 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        testing_support::create_with<TIMPORT>(store::FIMPORT, {});
        for (const char* f : {"pr3r2015", "se7r2015"}) store::delete_file(f);
        app.messages.clear();
        pages().choose_page(0);
        pages().choose_page(5);
        get<ui::RadioButton>(r.second_format ? "termjarnu" : "termbexor").choose();
        run("log.dat", r.content);
        ASSERT_EQ(app.messages.size(), 1u);
        EXPECT_EQ(app.messages[0], r.summary);
        EXPECT_EQ(history(), std::vector<TIMPORT>{r.record});
    }
}

// Counting, the bar follows the lines found up to its limit; the import then
// shows each line's place among the lines counted, whatever their ends.
TEST_F(ImportRun, TheBarFollowsTheCountThenTheLinesCounted) {
    struct Row {
        const char* what;
        int lines;
        int counted_bar;
    };
    for (const Row& r : {Row{"40 lines", 40, 40}, Row{"250 lines", 250, 90}}) {
        SCOPED_TRACE(r.what);
        // CR LF, CR and LF in turn; the last line has no end.
        const char* ends[] = {"\r\n", "\r", "\n"};
        std::string text;
        for (int i = 0; i < r.lines; ++i) {
            text += log_line(7, 1 + i / 10, 8, i % 10);
            if (i + 1 < r.lines) text += ends[i % 3];
        }
        int counted = -1, at_line_200 = -1;
        std::string caption;
        app.queue_at(1, [&] {
            counted = get<ui::ProgressBar>("ProgressBarimport").position();
            caption = get<ui::Label>("labelimportbar").caption();
        });
        if (r.lines > 200) {
            app.queue_at(
                2, [&] { at_line_200 = get<ui::ProgressBar>("ProgressBarimport").position(); });
        }
        run("log.dat", text);
        EXPECT_EQ(counted, r.counted_bar);
        EXPECT_EQ(caption, "Načítání souboru (1/2)");
        if (r.lines > 200) {
            EXPECT_EQ(at_line_200, import::progress_position(199, r.lines));
        }
        EXPECT_EQ(history().back().POCET, r.lines);
    }
}

TEST_F(ImportRun, EchoAndUnknownEmployeeLines) {
    run("a.dat", join({log_line(7, 2, 8, 0),
                       std::string(" ").append(log_line(99, 2, 8, 0)).append(" "), ""}));
    EXPECT_EQ(memo(),
              (std::vector<std::string>{
                  "Importovaná data:", " ", log_line(7, 2, 8, 0), log_line(99, 2, 8, 0),
                  "99 .. nezadané osobní číslo pracovníka.", "", " ",
                  "Nalezeno 1 chybných záznamů! Korektních bylo 2. Neznámých pracovníků 1."}));
    // The unknown employee's pass is stored under 0 and not paired.
    EXPECT_EQ(testing_support::read_bytes("pr3r2015"),
              bytes_of<TPRUCHODY>({{2, 7, 8 * 3600, 0}, {2, 0, 8 * 3600, 0}}));
    EXPECT_FALSE(store::exists("se99r2015"));
    EXPECT_FALSE(store::exists("se0r2015"));
}

TEST_F(ImportRun, MemoIsCutBackEveryTwoHundredLines) {
    std::vector<std::string> lines;
    for (int i = 0; i < 250; ++i) lines.push_back(log_line(7, 1 + i / 10, 8, i % 10));
    run("a.dat", join(lines));
    ASSERT_EQ(memo().size(), 1u + 51u + 2u);
    EXPECT_EQ(memo()[0], "... Výpis zkrácen ...");
    EXPECT_EQ(memo()[1], lines[199]);
    EXPECT_EQ(memo()[51], lines[249]);
    // Events ran after the count, at line 200 and before the history record.
    EXPECT_EQ(app.process_calls, 3);
    EXPECT_EQ(app.slept_ms, 200);
}

// The terminal type and the duplicate box are read for every line, so a change
// made while events run acts on the lines after it.
TEST_F(ImportRun, SettingsChangedWhileEventsRunActOnLaterLines) {
    get<ui::RadioButton>("termovmo").choose();
    std::vector<std::string> lines;
    // 30 seconds apart: with the window every second line is a duplicate.
    for (int i = 0; i < 300; ++i) lines.push_back(log_line(7, 2, 8, i / 2, (i % 2) * 30, 7));
    app.queue_at(2, [this] {
        get<ui::CheckBox>("impbezduplicit").toggle();
        get<ui::RadioButton>("termarvin").choose();
    });
    run("a.dat", join(lines));
    // Lines 1..199 with the window (99 duplicates), 200..300 without, code mapped.
    EXPECT_EQ(app.messages[0],
              "Načteno 300 záznamů. Z toho vynechaných 99 duplicitních. Nově přidáno 201 záznamů.");
    const auto passes = store::read_all<TPRUCHODY>("pr3r2015");
    ASSERT_EQ(passes.size(), 201u);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(passes[i].KODKL, i < 100 ? 0 : 2) << i;
    }
    // The type written at the start of the run stays.
    EXPECT_EQ(testing_support::read_text("terminal.def"), "termovmo\n\n\n");
}

// A handler running while events run (an employee deletion re-marks passes) writes
// the pass file; the run's later duplicate tests see the file as it now is.
TEST_F(ImportRun, PassFileChangedWhileEventsRunIsReadAnew) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(log_line(7, 1 + i / 20, 8, i % 20));
    const std::vector<std::string> once = lines;
    lines.insert(lines.end(), once.begin(), once.end());
    app.queue_at(2, [] {
        store::update_in_place<TPRUCHODY>(
            "pr3r2015",
            [](TPRUCHODY& p) {
                p.KODKL = p.OSCIS;
                p.OSCIS = 65535;
                return true;
            },
            false);
    });
    run("a.dat", join(lines));
    // Lines 1..199 were re-marked before line 200 was read: only line 400 repeats
    // a pass still stored under 7.
    EXPECT_EQ(app.messages[0],
              "Načteno 400 záznamů. Z toho vynechaných 1 duplicitních. Nově přidáno 399 záznamů.");
}

// A handler running where events run sees the files as if every change of the
// lines before had been written at once: the 199 passes and their sessions.
TEST_F(ImportRun, HandlersWhereEventsRunSeeEveryEarlierLineOnDisk) {
    std::vector<std::string> lines;
    for (int i = 0; i < 240; ++i) lines.push_back(log_line(7, 1 + i / 8, 6 + i % 8, 0));
    std::vector<TPRUCHODY> seen_passes;
    std::vector<TSEANCE> seen_sessions;
    app.queue_at(2, [&] {
        seen_passes = store::read_all<TPRUCHODY>("pr3r2015");
        seen_sessions = store::read_all<TSEANCE>("se7r2015");
    });
    run("a.dat", join(lines));
    ASSERT_EQ(seen_passes.size(), 199u);
    EXPECT_EQ(seen_passes.back(), (TPRUCHODY{25, 7, 12 * 3600, 0}));
    ASSERT_EQ(seen_sessions.size(), 100u);
    EXPECT_EQ(seen_sessions.back(), (TSEANCE{25, 3, 12 * 60, 0, 0, 0}));
    EXPECT_EQ(store::read_all<TPRUCHODY>("pr3r2015").size(), 240u);
}

// The day editing tab saves sessions where events run, into the session file
// the run is pairing into: the run goes on from the edited file, so the edit
// stays and the later passes close and follow it as they would after a
// line-by-line writer.
TEST_F(ImportRun, SessionsEditedWhereEventsRunStayAndTheRunBuildsOnThem) {
    std::vector<std::string> lines;
    for (int i = 0; i < 198; ++i) lines.push_back(log_line(12, 1 + i / 8, 6 + i % 8, 0));
    lines.push_back(log_line(7, 26, 6, 0));   // line 199: an open session
    lines.push_back(log_line(7, 26, 15, 0));  // line 200, after the handler: closes it
    lines.push_back(log_line(7, 28, 6, 0));   // a new session, after the edited ones
    app.queue_at(2, [] {
        ASSERT_EQ(store::read_all<TSEANCE>("se7r2015"),
                  (std::vector<TSEANCE>{{26, 3, 360, 0, 0, 0}}));
        // The arrival moved to 7:00, and a session added on the 27th.
        editing::save_session("se7r2015", {360, 0}, {26, 3, 420, 1, 0, 0});
        editing::save_session("se7r2015", {0, 0}, {27, 3, 480, 0, 720, 0});
    });
    run("a.dat", join(lines));
    EXPECT_EQ(app.messages[0], "Načteno 201 záznamů. Všech 201 úspěšně přidáno.");
    EXPECT_EQ(testing_support::read_bytes("se7r2015"),
              bytes_of<TSEANCE>(
                  {{26, 3, 420, 1, 900, 0}, {27, 3, 480, 0, 720, 0}, {28, 3, 360, 0, 0, 0}}));
}

// The import tab shown again while events run (the user left the tab and came
// back) rebuilds the history grid and restores the stored terminal type: the
// exchange run goes on with the same counters and reads the later lines as a
// log of the restored type, its header skip long past.
TEST_F(ImportRun, TabShownWhileEventsRunRestoresTheStoredType) {
    testing_support::write_text("terminal.def", "termjarnu\n\n\n");
    testing_support::create_with<TIMPORT>(store::FIMPORT, {{"1.3.2024 8:0:0", "A1", "A2", 10}});
    pages().choose_page(5);
    get<ui::RadioButton>("TVQ").choose();
    std::vector<std::string> lines(199, "# komentář");
    for (int i = 0; i < 51; ++i) {
        lines.push_back("1\tx\t7\ta\tb\tc\t2015/03/02 " + std::to_string(6 + i / 10) + ":" +
                        std::to_string(i % 10) + ":00");
    }
    app.queue_at(2, [this] {
        pages().choose_page(0);
        pages().choose_page(5);
    });
    run("export.tvq", join(lines));
    EXPECT_TRUE(get<ui::RadioButton>("termjarnu").checked());
    EXPECT_EQ(app.messages[0], "Načteno 250 záznamů. Všech 250 úspěšně přidáno.");
    EXPECT_EQ(store::read_all<TPRUCHODY>("pr3r2015").size(), 51u);
    EXPECT_EQ(store::read_all<TSEANCE>("se7r2015").size(), 26u);
    EXPECT_EQ(memo()[0], "... Výpis zkrácen ...");
    EXPECT_EQ(memo()[1], lines[199]);
    EXPECT_EQ(history().back(),
              (TIMPORT{"5.3.2024 7:4:9", "Import dat", "2015/03/02 11:0:00", 250}));
    const auto& grid = get<ui::StringGrid>("importGrid1");
    ASSERT_EQ(grid.row_count(), 3);
    EXPECT_EQ(grid.cell(3, 1), "2015/03/02 11:0:00");
    EXPECT_EQ(grid.cell(3, 2), "A2");
    EXPECT_EQ(grid.cell(0, 2), "2");
}

TEST_F(ImportRun, NightWorkMarkerIsReadAtTheStart) {
    store::create_marker(store::FNOCNI);
    run("a.dat", join({log_line(7, 5, 22, 0), log_line(7, 6, 6, 0, 0, 1)}));
    EXPECT_EQ(testing_support::read_bytes("se7r2015"),
              bytes_of<TSEANCE>({{5, 3, 22 * 60, 0, 1439, 0}, {6, 3, 1, 0, 6 * 60, 1}}));
}

// A format-1 log line of any date.
std::string dated_line(int oscis, int year, int month, int day, int hour, int minute) {
    char when[64];
    std::snprintf(when, sizeof when, "%d-%02d-%02d %02d:%02d:00", year, month, day, hour, minute);
    return std::to_string(oscis) + "\t" + when + "\t1\t0\t0\t0";
}

struct MonthRecorder : evaluation::Sink {
    std::vector<evaluation::DayResult> days;
    evaluation::MonthResult month;
    void day_begins(int, int) override {}
    void day_done(const evaluation::DayResult& d) override { days.push_back(d); }
    void month_done(const evaluation::MonthResult& m) override { month = m; }
};

// A night worker's nights over New Year are paired like her nights over the
// end of February: the night of 31 December ends at 23:59 in December, and
// January holds her nights and nothing longer.
TEST_F(ImportRun, NightsOverNewYearArePairedLikeAnyOther) {
    store::create_marker(store::FNOCNI);
    state.SVATEK.clear();
    // Every day of the week may be worked round the clock.
    for (uint16_t d = 1; d <= 7; ++d) state.NORMA[d - 1] = {d, 0, 0, 23, 59, 8, 0};
    // Employee 7 works from 31 December, employee 12 the same nights from 29 February.
    struct Night {
        int arrive_h, arrive_m, leave_h, leave_m;
    };
    const std::vector<Night> nights = {{21, 55, 6, 7}, {21, 57, 6, 3}, {21, 58, 6, 5}};
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < nights.size(); ++n) {
        const int d = static_cast<int>(n);
        const Night& x = nights[n];
        lines.push_back(n == 0 ? dated_line(7, 2015, 12, 31, x.arrive_h, x.arrive_m)
                               : dated_line(7, 2016, 1, d, x.arrive_h, x.arrive_m));
        lines.push_back(dated_line(7, 2016, 1, d + 1, x.leave_h, x.leave_m));
        lines.push_back(n == 0 ? dated_line(12, 2016, 2, 29, x.arrive_h, x.arrive_m)
                               : dated_line(12, 2016, 3, d, x.arrive_h, x.arrive_m));
        lines.push_back(dated_line(12, 2016, 3, d + 1, x.leave_h, x.leave_m));
    }
    run("a.dat", join(lines));
    EXPECT_EQ(testing_support::read_bytes("se7r2015"),
              bytes_of<TSEANCE>({{31, 12, 21 * 60 + 55, 0, 1439, 0}}));
    EXPECT_EQ(testing_support::read_bytes("se7r2016"),
              bytes_of<TSEANCE>({{1, 1, 1, 0, 6 * 60 + 7, 0},
                                 {1, 1, 21 * 60 + 57, 0, 1439, 0},
                                 {2, 1, 1, 0, 6 * 60 + 3, 0},
                                 {2, 1, 21 * 60 + 58, 0, 1439, 0},
                                 {3, 1, 1, 0, 6 * 60 + 5, 0}}));

    auto statement = [&](int oscis, int month, int year) {
        MonthRecorder sink;
        evaluation::run_evaluation(oscis, static_cast<uint16_t>(month), static_cast<uint16_t>(year),
                                   {2024, 3, 5}, state, sink);
        return sink;
    };
    const MonthRecorder december = statement(7, 12, 2015), february = statement(12, 2, 2016);
    ASSERT_EQ(december.days.size(), 31u);
    EXPECT_EQ(december.days[30].ODPRAC, february.days[28].ODPRAC);
    EXPECT_EQ(december.days[30].ODPRAC, december.month.ODPRACMES);
    EXPECT_GT(december.month.ODPRACMES, 0);
    const MonthRecorder january = statement(7, 1, 2016), march = statement(12, 3, 2016);
    ASSERT_EQ(january.days.size(), 31u);
    ASSERT_EQ(march.days.size(), 31u);
    for (std::size_t d = 0; d < 31; ++d) {
        EXPECT_EQ(january.days[d].ODPRAC, march.days[d].ODPRAC) << "day " << d + 1;
    }
    EXPECT_EQ(january.month.ODPRACMES, march.month.ODPRACMES);
    EXPECT_EQ(january.month.NOCNI, march.month.NOCNI);
    // No session is open, and none spans more than one night.
    for (const TSEANCE& x : store::read_all<TSEANCE>("se7r2016")) {
        EXPECT_GT(x.CASOD, x.CASPR);
        EXPECT_LE(x.CASOD - x.CASPR, 8 * 60);
    }
}

TEST_F(ImportRun, ExchangeFileRun) {
    testing_support::write_text("terminal.def", "termjarnu\n\n\n");
    pages().choose_page(5);  // restores the type of "terminal.def"
    get<ui::RadioButton>("TVQ").choose();
    run("export.tvq", join({"# Export Kalvino - Tarvell ", "zam;8;Svoboda Petr;", "zam;7;Už je;",
                            "se;8;2;3;2015;480;0;960;0", "pr;8;2;3;2015;28800;0",
                            "pr;8;2;3;2015;28800;0", "# Export - Konec "}));
    EXPECT_EQ(app.messages[0], "Nalezeno 2 chybných záznamů! Korektních bylo 5.");
    EXPECT_EQ(history(), std::vector<TIMPORT>({{"5.3.2024 7:4:9", "Import dat", "z TVQ", 5}}));
    EXPECT_EQ(testing_support::read_text("terminal.def"), "termjarnu\n\n\n");
    EXPECT_EQ(state.employees().size(), 3u);
    // Passes from an exchange file open no session.
    EXPECT_EQ(testing_support::read_bytes("se8r2015"), bytes_of<TSEANCE>({{2, 3, 480, 0, 960, 0}}));

    // An empty exchange file keeps "nenalezen".
    run("empty.tvq", "");
    EXPECT_EQ(history().back(), (TIMPORT{"5.3.2024 7:4:9", "nenalezen", "nenalezen", 0}));
}

// A line of none of the four kinds stores nothing and counts as erroneous, so a
// terminal log read as an exchange file ends as a failure; empty lines and
// comments stay correct.
TEST_F(ImportRun, ExchangeLinesOfNoKindAreErroneous) {
    struct Row {
        const char* what;
        std::string content;
        std::string summary;
        int32_t pocet;
    };
    std::vector<std::string> log;
    for (int i = 0; i < 625; ++i) log.push_back(log_line(7, 1 + i / 25, 6 + i % 12, i % 60));
    const std::vector<Row> rows = {
        {"a terminal log", join(log), "Nalezeno 625 chybných záznamů! Korektních bylo 0.", 0},
        {"empty lines and comments",
         join({"# Export Kalvino - Tarvell ", "", " \t ", "   # odsazená poznámka", "#"}),
         "Načteno 5 záznamů. Všech 5 úspěšně přidáno.", 5},
        {"kinds in capitals, glued to a field or without a separator",
         join({"ZAM;8;Velká písmena;", "Se;7;2;3;2015;480;0;960;0", "pr7;2;3;2015;28800;0", "zam",
               ";8;Bez druhu;"}),
         "Nalezeno 5 chybných záznamů! Korektních bylo 0.", 0},
        // The export writes a name holding a line break as it is stored: the
        // piece after the break is of no kind.
        {"a name split by a line break",
         join({"# Export Kalvino - Tarvell ", "zam;8;Svoboda", "Petr;Sklad", "# Export - Konec "}),
         "Nalezeno 1 chybných záznamů! Korektních bylo 3.", 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        testing_support::create_with<TIMPORT>(store::FIMPORT, {});
        app.messages.clear();
        pages().choose_page(0);
        pages().choose_page(5);
        get<ui::RadioButton>("TVQ").choose();
        run("data.tvq", r.content);
        ASSERT_EQ(app.messages.size(), 1u);
        EXPECT_EQ(app.messages[0], r.summary);
        EXPECT_EQ(history(),
                  (std::vector<TIMPORT>{{"5.3.2024 7:4:9", "Import dat", "z TVQ", r.pocet}}));
    }
    // Nothing of the log was stored; of the split name the first piece was.
    EXPECT_FALSE(store::exists("pr3r2015"));
    EXPECT_FALSE(store::exists("se7r2015"));
    EXPECT_EQ(store::read_all<store::TZAM>(store::FPRACOVNICI).back(),
              (store::TZAM{"", 8, "Svoboda"}));
}

// "Nový" clicked where events run at line 200 leaves its slot behind the
// employees of the lines before; the lines after add more. The last write
// fails (a full disk), so the table goes back to the slot and the lines since
// are written again, employee by employee, up to the one that does not fit:
// the slot keeps its mark and stays out of the file, every employee behind it
// is a stored one.
TEST_F(ImportRun, LinesWrittenAgainKeepThePlaceholderOnItsSlot) {
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI, state.employees());
    std::vector<std::string> lines;
    for (int e = 20; e < 30; ++e)
        lines.push_back("zam;" + std::to_string(e) + ";Z" + std::to_string(e) + ";");
    while (lines.size() < 199) lines.push_back("# komentář");
    for (int e = 30; e < 36; ++e)
        lines.push_back("zam;" + std::to_string(e) + ";Z" + std::to_string(e) + ";");
    app.queue_at(2, [this] { state.add_placeholder({store::PLACEHOLDER_NAME, 99, "Nové"}); });
    testing_support::write_text("data.tvq", join(lines));
    pages().choose_page(5);
    get<ui::RadioButton>("TVQ").choose();
    {
        // Room for 15 employees: the 12 of line 199, then 30, 31 and 32.
        testing_support::FileSizeLimit limit(15 * store::TZAM::size + 30);
        start("data.tvq");
    }
    ASSERT_EQ(app.errors.size(), 1u);
    EXPECT_NE(app.errors[0].find("Disk full"), std::string::npos);

    std::vector<uint16_t> table, marked, stored;
    for (int slot = 1; slot <= state.POCZAM(); ++slot) {
        table.push_back(state.employee(slot).OSCIS);
        if (state.is_placeholder(slot)) marked.push_back(table.back());
    }
    for (const store::TZAM& z : store::read_all<store::TZAM>(store::FPRACOVNICI))
        stored.push_back(z.OSCIS);
    // 33 failed to be written and stays in the table, as after any failed rewrite.
    EXPECT_EQ(table, (std::vector<uint16_t>{7, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 99, 30,
                                            31, 32, 33}));
    EXPECT_EQ(marked, std::vector<uint16_t>{99});
    EXPECT_EQ(stored,
              (std::vector<uint16_t>{7, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}));
}

TEST_F(ImportRun, TerminalTypeFileNamesTheCheckedType) {
    get<ui::RadioButton>("termgavro").choose();
    run("a.dat", "");
    EXPECT_EQ(
        testing_support::read_bytes("terminal.def"),
        (std::vector<uint8_t>{'t', 'e', 'r', 'm', 'g', 'a', 'v', 'r', 'o', '\n', '\n', '\n'}));
}

TEST_F(ImportRun, EndStateAfterACompletedRun) {
    run("a.dat", log_line(7, 2, 8, 0));
    EXPECT_EQ(get<ui::Edit>("editimportsoubor").text(), "");
    EXPECT_FALSE(get<ui::Button>("btnimportstart").enabled());
    EXPECT_TRUE(get<ui::Button>("btnimportprochazet").enabled());
    EXPECT_EQ(get<ui::Label>("labelimportbar").caption(), "Import dokončen.");
    EXPECT_EQ(get<ui::ProgressBar>("ProgressBarimport").position(), 100);
    EXPECT_EQ(app.cursor(), ui::Cursor::Normal);
}

TEST_F(ImportRun, EmptyFileNameStartsNothing) {
    pages().choose_page(5);
    get<ui::Button>("btnimportprochazet").click();  // cancelled, nothing selected
    ASSERT_TRUE(get<ui::Button>("btnimportstart").enabled());
    get<ui::Button>("btnimportstart").click();
    EXPECT_FALSE(get<ui::Button>("btnimportstart").enabled());
    EXPECT_TRUE(get<ui::Button>("btnimportprochazet").enabled());
    EXPECT_FALSE(store::exists("terminal.def"));
    EXPECT_TRUE(app.messages.empty());
    EXPECT_TRUE(app.errors.empty());
    EXPECT_TRUE(history().empty());
}

TEST_F(ImportRun, IoFailureEndsTheRunButKeepsTheTabUsable) {
    start("missing.dat");
    ASSERT_EQ(app.errors.size(), 1u);
    EXPECT_NE(app.errors[0].find("File not found"), std::string::npos);
    EXPECT_FALSE(get<ui::Button>("btnimportstart").enabled());
    EXPECT_TRUE(get<ui::Button>("btnimportprochazet").enabled());
    EXPECT_EQ(testing_support::read_text("terminal.def"), "termbexor\n\n\n");

    // A failure in the middle keeps what was written before it: no summary, no history.
    std::filesystem::create_directory("pr4r2015");
    run("b.dat",
        join({log_line(7, 2, 8, 0), "7\t2015-04-02 08:00:00\t1\t0\t0\t0", log_line(7, 2, 9, 0)}));
    EXPECT_EQ(app.errors.size(), 2u);
    EXPECT_TRUE(app.messages.empty());
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(testing_support::read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({{2, 7, 8 * 3600, 0}}));
    EXPECT_TRUE(get<ui::Button>("btnimportprochazet").enabled());

    // The tab stays usable without a restart.
    run("c.dat", log_line(7, 3, 8, 0));
    EXPECT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(history().size(), 1u);
}

// What one import counted, showed and stored, in a working directory of its
// own; the input file itself is left out.
struct ImportOutcome {
    std::vector<std::string> messages, memo_shown;
    std::vector<TIMPORT> history;
    std::map<std::string, std::vector<uint8_t>> files;
    std::size_t longest_memo_line = 0;
};

ImportOutcome import_in_a_directory_of_its_own(const std::string& content, bool exchange) {
    struct Run : import_testing::TabFixture {
        import::ImportTab tab{ctx};
    } r;
    r.state.replace_employees({{"Novák Jan", 7, ""}});
    testing_support::write_text("log.dat", content);
    r.pages().choose_page(5);
    if (exchange) r.get<ui::RadioButton>("TVQ").choose();
    r.app.open_answers.push_back({true, "log.dat"});
    r.get<ui::Button>("btnimportprochazet").click();
    r.get<ui::Button>("btnimportstart").click();

    ImportOutcome out;
    out.messages = r.app.messages;
    for (const std::string& line : r.get<ui::Memo>("Memoimport").lines()) {
        // What the memo view shows of a line.
        out.memo_shown.push_back(base::utf8::cut_with_ellipsis(line, 2000));
        out.longest_memo_line = std::max(out.longest_memo_line, line.size());
    }
    out.history = store::read_all<TIMPORT>(store::FIMPORT);
    for (const std::string& name : testing_support::directory_names()) {
        if (name != "log.dat") out.files[name] = testing_support::read_bytes(name);
    }
    return out;
}

// A line longer than what the import keeps of it counts, shows and stores as
// the same line cut a little beyond what is read and shown.
TEST(LongLines, ReadAsTheSameLinesCutShort) {
    const std::string blanks(1'000'000, ' '), junk(3'000'000, 'x');
    const std::string pass = "7\t2015-03-02 08:00:00\t1\t0\t0\t";
    const std::string exchange_session = "se;7;2;3;2015;480;0;960;";
    struct Case {
        const char* what;
        bool exchange;
        std::vector<std::string> lines;  // the last without a line end
    };
    const std::vector<Case> cases = {
        {"a terminal log",
         false,
         {pass + junk, log_line(7, 2, 12, 0), blanks + pass + junk + blanks,
          blanks + log_line(7, 3, 8, 0) + blanks, "99\t2015-03-04 08:00:00\t" + junk,
          pass + "\t" + junk}},
        {"an exchange file",
         true,
         {"zam;8;Svoboda Petr;" + junk, exchange_session + "0" + std::string(1000, ' ') + junk,
          blanks + "pr;7;2;3;2015;28800;" + junk + blanks, "# " + junk, "zam" + junk + ";9;x;y",
          exchange_session + junk}},
    };
    // Cut here, a line still holds everything read and more than is shown.
    constexpr std::size_t CUT = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string whole, cut;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const std::string_view trimmed = base::trim_view(c.lines[i]);
            const char* end = i + 1 < c.lines.size() ? "\r\n" : "";
            whole += c.lines[i] + end;
            cut += std::string(trimmed.substr(0, CUT)) + end;
        }
        const ImportOutcome a = import_in_a_directory_of_its_own(whole, c.exchange);
        const ImportOutcome b = import_in_a_directory_of_its_own(cut, c.exchange);
        EXPECT_EQ(a.messages, b.messages);
        EXPECT_EQ(a.memo_shown, b.memo_shown);
        EXPECT_EQ(a.history, b.history);
        EXPECT_EQ(a.files, b.files);
        // The memo keeps a bounded part of each line.
        EXPECT_LE(a.longest_memo_line, import::LineKeeper::LONG_LINE);
        EXPECT_GT(a.longest_memo_line, 2000u);
    }
    // Lines are stored from both: the runs did not merely refuse them all.
    const ImportOutcome log = import_in_a_directory_of_its_own(
        cases[0].lines[0] + "\n" + cases[0].lines[1] + "\n" + cases[0].lines[2], false);
    EXPECT_EQ(log.messages.at(0),
              "Načteno 3 záznamů. Z toho vynechaných 1 duplicitních. Nově "
              "přidáno 2 záznamů.");
}

TEST(RunTexts, ProgressAndTimeStamp) {
    struct P {
        int poc, maxpoc, position;
    };
    for (const P& p : std::vector<P>{{1, 8, 12},
                                     {3, 8, 38},
                                     {1, 200, 0},
                                     {3, 200, 2},
                                     {5, 200, 2},
                                     {1, 3, 33},
                                     {2, 3, 67},
                                     {7, 7, 100},
                                     {9, 7, 100},
                                     {1, 0, 100}}) {
        EXPECT_EQ(import::progress_position(p.poc, p.maxpoc), p.position)
            << p.poc << "/" << p.maxpoc;
    }
    EXPECT_EQ(import::history_time_stamp({2024, 3, 5, 7, 4, 9}), "5.3.2024 7:4:9");
    EXPECT_EQ(import::history_time_stamp({2024, 11, 15, 0, 0, 0}), "15.11.2024 0:0:0");
}

}  // namespace
