// The indexed storage of the import against a plain implementation that scans
// every file from its start for every record and writes every change at once:
// random runs must write the same bytes and find the same duplicates, writing
// at once or gathering the changes between event points, also when other
// handlers write files where events run; and a run that ends by a full disk
// must leave what the plain writer leaves when it fails on the same line.
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "base/texts.h"
#include "editing/record_edits.h"
#include "import/exchange_reader.h"
#include "import/import_tab.h"
#include "import/run_files.h"
#include "import/run_texts.h"
#include "import/terminal_line.h"
#include "store/files.h"
#include "store/journal.h"
#include "store/patterns.h"
#include "support/file_size_limit.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "tab_fixture.h"

namespace {

using store::TABSENCE;
using store::TPRUCHODY;
using store::TSEANCE;
using store::TZAM;

struct Pass {
    TPRUCHODY p;
    int month, year, hour, minute;
    bool window;
};

// The storage and pairing read literally: every search a scan from the start.
class PlainStorage {
  public:
    bool store(const Pass& x) {
        const std::string name = store::pass_file_name(x.month, x.year);
        if (!store::exists(name)) {
            testing_support::create_with<TPRUCHODY>(name, {x.p});
            return true;
        }
        for (const TPRUCHODY& r : store::read_all<TPRUCHODY>(name)) {
            const bool near = x.window && r.CAS <= x.p.CAS && x.p.CAS < r.CAS + 60;
            if (r.DEN == x.p.DEN && r.OSCIS == x.p.OSCIS && (r.CAS == x.p.CAS || near))
                return false;
        }
        store::append(name, x.p);
        return true;
    }

    void pair(const Pass& x, bool night) {
        const std::string name = store::session_file_name(x.p.OSCIS, x.year);
        store::ensure_exists(name);
        const int32_t t = x.hour * 60 + x.minute;
        const int day = x.p.DEN, month = x.month;
        if (store::update_in_place<TSEANCE>(
                name,
                [&](TSEANCE& s) {
                    if (s.DEN != day || s.MES != month || s.CASOD != 0 || s.CASPR > t) return false;
                    s.CASOD = t;
                    s.KODOD = x.p.KODKL;
                    return true;
                },
                true)) {
            return;
        }
        // The night before 1 January is in last year's file, when there is one.
        int pd = 31, pm = 12;
        std::string night_file = store::session_file_name(x.p.OSCIS, x.year - 1);
        if (import::previous_day(day, month, x.year, pd, pm)) night_file = name;
        if (night && store::exists(night_file) &&
            store::update_in_place<TSEANCE>(
                night_file,
                [&](TSEANCE& s) {
                    if (s.DEN != pd || s.MES != pm || s.CASOD != 0) return false;
                    s.CASOD = 1439;
                    s.KODOD = 0;
                    return true;
                },
                true)) {
            store::append(name, TSEANCE{uint16_t(day), uint16_t(month), 1, 0, t, x.p.KODKL});
            return;
        }
        store::append(name, TSEANCE{uint16_t(day), uint16_t(month), t, x.p.KODKL, 0, 0});
    }

    // The exchange kinds: a duplicate has every compared field equal.
    bool store_exchange(const Pass& x) {
        const std::string name = store::pass_file_name(x.month, x.year);
        store::ensure_exists(name);
        for (const TPRUCHODY& r : store::read_all<TPRUCHODY>(name)) {
            if (r == x.p) return false;
        }
        store::append(name, x.p);
        return true;
    }
    bool store_exchange(int oscis, int year, const TSEANCE& s) {
        const std::string name = store::session_file_name(oscis, year);
        store::ensure_exists(name);
        for (const TSEANCE& r : store::read_all<TSEANCE>(name)) {
            if (r == s) return false;
        }
        store::append(name, s);
        return true;
    }
    bool store_exchange(const TABSENCE& a) {
        for (const TABSENCE& r : store::read_all<TABSENCE>(store::FABSENCE)) {
            if (r.OSCIS == a.OSCIS && r.DEN == a.DEN && r.MES == a.MES && r.ROK == a.ROK)
                return false;
        }
        store::append(store::FABSENCE, a);
        return true;
    }
    void rewrite_employees(const store::State& s) {
        std::vector<TZAM> kept;
        for (int slot = 1; slot <= s.POCZAM(); ++slot) {
            if (!s.is_placeholder(slot)) kept.push_back(s.employee(slot));
        }
        store::rewrite_whole(store::FPRACOVNICI, kept, false);
    }
};

// One step of a random run: a terminal pass, or a line of an exchange file.
struct Step {
    enum Kind { Terminal, ExchangePass, ExchangeSession, ExchangeAbsence, Employee } kind;
    Pass pass;
    TSEANCE session;
    TABSENCE absence;
};

std::vector<Step> random_steps(std::mt19937& rng, int count) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Step> out;
    for (int i = 0; i < count; ++i) {
        Step s{};
        const int roll = pick(0, 79);
        s.kind = roll < 56   ? Step::Terminal
                 : roll < 64 ? Step::ExchangePass
                 : roll < 72 ? Step::ExchangeSession
                 : roll < 79 ? Step::ExchangeAbsence
                             : Step::Employee;
        Pass& x = s.pass;
        const int when = pick(0, 3);  // 29 Feb, 1 Mar, 2 Mar, 1 Jan
        const int days[] = {29, 1, 2, 1}, months[] = {2, 3, 3, 1};
        x.month = months[when];
        x.year = 2024;
        x.hour = pick(0, 3) == 0 ? 0 : pick(22, 23);
        x.minute = pick(0, 5);  // close together: duplicates and windows meet
        x.p = {uint16_t(days[when]), uint16_t(pick(0, 3)),
               int32_t(x.hour * 3600 + x.minute * 60 + pick(0, 59)), uint16_t(pick(0, 2))};
        x.window = pick(0, 1) == 1;
        if (s.kind != Step::Terminal && x.p.OSCIS == 0) x.p.OSCIS = 1;
        s.session = {uint16_t(days[when]), uint16_t(months[when]), x.hour * 60,
                     uint16_t(pick(0, 1)), pick(0, 1) * 1439,      0};
        s.absence = {uint16_t(days[when]), uint16_t(months[when]), 2024, x.p.OSCIS,
                     uint16_t(pick(1, 2))};
        out.push_back(s);
    }
    return out;
}

// The day editing tab where events run: a session of employee 1 added (into
// a free slot or at the end), every other time his first open session of
// 1 March closed, and an absence of employee 3 saved (its code changed, or a
// new one).
void edit_days(std::size_t step) {
    const int32_t minute = static_cast<int32_t>(step % 60);
    editing::save_session("se1r2024", {0, 0},
                          {uint16_t(1 + step % 2), 3, 600 + minute, 0, 700 + minute, 1});
    if (step % 2 == 1) {
        for (const TSEANCE& open : store::read_all<TSEANCE>("se1r2024")) {
            if (open.DEN != 1 || open.MES != 3 || open.CASOD != 0) continue;
            TSEANCE closed = open;
            closed.CASOD = 1439;
            editing::save_session("se1r2024", {open.CASPR, 0}, closed);
            break;
        }
    }
    editing::save_absence({uint16_t(1 + step % 3), 3, 2024, 3, uint16_t(1 + step % 2)});
    // Another night of 31 December for the passes of 1 January to close.
    if (step % 3 == 0) {
        editing::save_session("se1r2023", {0, 0},
                              {31, 12, 1300 + static_cast<int32_t>(step % 100), 0, 0, 0});
    }
}

// An employee deletion where events run re-marks his passes, so lines of his
// passes read again are no longer duplicates.
void others_remark_employee_2() {
    for (const std::string& name : store::search_pass_files()) {
        store::update_in_place<TPRUCHODY>(
            name,
            [](TPRUCHODY& p) {
                if (p.OSCIS != 2) return false;
                p.KODKL = 2;
                p.OSCIS = 65535;
                return true;
            },
            false);
    }
}

// What other handlers do where events run: an employee deletion re-marks the
// passes of employee 2 and zeroes his whole-day absences, the editing tab
// frees his first session and edits days of employees 1 and 3, and now and
// then the employees tab saves the table.
void others_write(const store::State& state, std::size_t step) {
    others_remark_employee_2();
    store::update_in_place<TABSENCE>(
        store::FABSENCE,
        [](TABSENCE& a) {
            if (a.OSCIS != 2) return false;
            a = TABSENCE{};
            return true;
        },
        false);
    if (store::exists("se2r2024")) {
        store::update_in_place<TSEANCE>(
            "se2r2024",
            [](TSEANCE& s) {
                s = TSEANCE{};
                return true;
            },
            true);
    }
    edit_days(step);
    if (step % 4 == 0) PlainStorage().rewrite_employees(state);
}

std::map<std::string, std::vector<uint8_t>> record_files() {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        int a = 0, b = 0;
        if (store::parse_pass_file_name(name, a, b) || store::parse_session_file_name(name, a, b) ||
            name == store::FABSENCE || name == store::FPRACOVNICI) {
            out[name] = testing_support::read_bytes(name);
        }
    }
    return out;
}

// A session file already holding open sessions, closed ones and a free slot;
// an absence file and an employee file.
void seed(store::State& state) {
    testing_support::create_with<TSEANCE>("se1r2024", {{28, 2, 1300, 1, 0, 0},
                                                       {},
                                                       {29, 2, 1330, 0, 0, 0},
                                                       {1, 3, 1400, 0, 1410, 2},
                                                       {1, 3, 1380, 0, 0, 0}});
    testing_support::create_with<TSEANCE>(
        "se1r2023",
        {{31, 12, 1300, 1, 1400, 2}, {31, 12, 1320, 2, 0, 0}, {}, {31, 12, 1310, 0, 0, 0}});
    testing_support::create_with<TABSENCE>(store::FABSENCE, {{1, 3, 2024, 2, 1}});
    state.replace_employees({{"Novák Jan", 1, ""}});
    state.add_placeholder({store::PLACEHOLDER_NAME, 0, ""});
    PlainStorage().rewrite_employees(state);
}

TZAM employee_of(std::size_t step) {
    return {"Zaměstnanec " + std::to_string(step), static_cast<uint16_t>(100 + step), ""};
}

TEST(StorageReference, IndexedRunsWriteWhatPlainScansWrite) {
    enum class Mode { AtOnce, Gathered };
    for (Mode mode : {Mode::AtOnce, Mode::Gathered}) {
        for (unsigned seed_no = 1; seed_no <= 12; ++seed_no) {
            SCOPED_TRACE(testing::Message()
                         << (mode == Mode::Gathered ? "gathered " : "at once ") << seed_no);
            std::mt19937 rng(seed_no);
            const std::vector<Step> steps = random_steps(rng, 400);
            const bool night = seed_no % 2 == 0;
            const std::size_t every = 7 + seed_no;  // steps between event points

            std::vector<bool> plain_stored, indexed_stored;
            std::map<std::string, std::vector<uint8_t>> plain_files, indexed_files;
            {
                testing_support::TempDir dir;
                store::State state;
                seed(state);
                PlainStorage plain;
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    if (i % every == 0 && i > 0) others_write(state, i / every);
                    const Step& s = steps[i];
                    const Pass& x = s.pass;
                    bool stored = true;
                    switch (s.kind) {
                        case Step::Terminal:
                            stored = plain.store(x);
                            if (stored && x.p.OSCIS > 0) plain.pair(x, night);
                            break;
                        case Step::ExchangePass:
                            stored = plain.store_exchange(x);
                            break;
                        case Step::ExchangeSession:
                            stored = plain.store_exchange(x.p.OSCIS, x.year, s.session);
                            break;
                        case Step::ExchangeAbsence:
                            stored = plain.store_exchange(s.absence);
                            break;
                        case Step::Employee:
                            state.append_employee(employee_of(i));
                            plain.rewrite_employees(state);
                            break;
                    }
                    plain_stored.push_back(stored);
                }
                plain_files = record_files();
            }
            {
                testing_support::TempDir dir;
                store::State state;
                seed(state);
                import::RunFiles files;
                files.set_write_through(mode == Mode::AtOnce);
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    if (i % every == 0 && i > 0) {
                        files.flush();
                        files.before_events();
                        others_write(state, i / every);
                        files.after_events();
                    }
                    const Step& s = steps[i];
                    const Pass& x = s.pass;
                    bool stored = true;
                    switch (s.kind) {
                        case Step::Terminal:
                            stored = files.passes.store_terminal(x.p, x.month, x.year, x.window);
                            if (stored && x.p.OSCIS > 0) {
                                files.sessions.pair(x.p.OSCIS, x.p.DEN, x.month, x.year,
                                                    x.hour * 60 + x.minute, x.p.KODKL, night);
                            }
                            break;
                        case Step::ExchangePass:
                            stored = files.passes.store_exchange(x.p, x.month, x.year);
                            break;
                        case Step::ExchangeSession:
                            stored = files.sessions.store_exchange(x.p.OSCIS, x.year, s.session);
                            break;
                        case Step::ExchangeAbsence:
                            stored = files.absences.store_exchange(s.absence);
                            break;
                        case Step::Employee:
                            state.append_employee(employee_of(i));
                            files.schedule_employee_rewrite(state);
                            break;
                    }
                    indexed_stored.push_back(stored);
                }
                files.close();
                indexed_files = record_files();
            }
            EXPECT_EQ(indexed_stored, plain_stored);
            EXPECT_EQ(indexed_files, plain_files);
        }
    }
}

std::string log_line(int oscis, int month, int day, int hour, int minute, int second = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d\t2015-%02d-%02d %02d:%02d:%02d\t1\t0\t0\t0", oscis, month,
                  day, hour, minute, second);
    return buf;
}

struct FullDisk {
    const char* what;
    std::vector<std::string> lines;
    rlim_t limit;  // files may grow to this many bytes
    bool exchange;
    bool handlers_at_line_200;  // the files are whole there, and the run goes on from there
    // The first this many lines were stored before (no limit then): the run
    // begins with that many duplicates.
    std::size_t stored_before = 0;
    // What other handlers write where events run before line 400, if anything.
    void (*others_at_line_400)() = nullptr;
    // From this line (from 0) on the duplicate test has no window.
    std::size_t window_off_from = SIZE_MAX;
};

std::vector<TZAM> four_employees() {
    return {{"Novák Jan", 1, ""},
            {"Dvořák Petr", 2, ""},
            {"Svoboda Karel", 3, ""},
            {"Malá Eva", 4, ""}};
}

// The log of employees 1..4 in March: one pass file outgrows the limit first.
std::vector<std::string> march_of_four() {
    std::vector<std::string> lines;
    for (int day = 1; day <= 31; ++day) {
        for (int hour : {6, 11, 12, 15}) {
            for (int e = 1; e <= 4; ++e) lines.push_back(log_line(e, 3, day, hour, e));
        }
    }
    return lines;
}

// One employee all year round: his session file outgrows the limit first.
std::vector<std::string> year_of_one() {
    std::vector<std::string> lines;
    for (int day = 1; day <= 28; ++day) {
        for (int month = 1; month <= 12; ++month) {
            for (int hour : {6, 11, 12, 15}) lines.push_back(log_line(1, month, day, hour, 0));
        }
    }
    return lines;
}

// Employees 1..4 in March, each pass twice, 30 seconds apart: with the window
// the second is a duplicate, without it both are stored.
std::vector<std::string> march_of_four_twice() {
    std::vector<std::string> lines;
    for (int day = 1; day <= 31; ++day) {
        for (int hour : {6, 11, 12, 15}) {
            for (int e = 1; e <= 4; ++e) {
                lines.push_back(log_line(e, 3, day, hour, e));
                lines.push_back(log_line(e, 3, day, hour, e, 30));
            }
        }
    }
    return lines;
}

// Employees with a session each: the employee file outgrows the limit first.
std::vector<std::string> employees_exchange() {
    std::vector<std::string> lines = {"# Export Kalvino - Tarvell "};
    for (int e = 1; e <= 60; ++e) {
        lines.push_back("zam;" + std::to_string(e) + ";Zaměstnanec " + std::to_string(e) + ";");
        lines.push_back("se;" + std::to_string(e) + ";2;3;2015;480;0;960;0");
        lines.push_back("ab;" + std::to_string(e) + ";3;3;2015;1");
    }
    return lines;
}

// Ten employees, comments up to line 199, and from line 200 on employees
// the employee file has no room for.
std::vector<std::string> employees_from_line_200() {
    std::vector<std::string> lines = {"# Export Kalvino - Tarvell "};
    auto employee = [&] {
        const std::string e = std::to_string(lines.size());
        lines.push_back("zam;" + e + ";Zaměstnanec " + e + ";");
    };
    while (lines.size() < 11) employee();
    while (lines.size() < 199) lines.push_back("# " + std::to_string(lines.size() + 1));
    while (lines.size() < 203) employee();
    return lines;
}

// Passes of the exchange file, one a minute from midnight of 1 March.
std::vector<std::string> exchange_passes(int from, int count) {
    std::vector<std::string> lines;
    for (int i = from; i < from + count; ++i) {
        lines.push_back("pr;" + std::to_string(1 + i % 4) + ";1;3;2015;" + std::to_string(i * 60) +
                        ";0");
    }
    return lines;
}

// A stretch of passes stored before, employees, the same passes again (all
// duplicates, so nothing but the employee file waits to be written where
// events run amid them), then new passes: their pass file outgrows the limit.
std::vector<std::string> employees_amid_duplicates() {
    std::vector<std::string> lines = {"# Export Kalvino - Tarvell "};
    const std::vector<std::string> stored = exchange_passes(0, 220);
    lines.insert(lines.end(), stored.begin(), stored.end());
    for (int e = 1; e <= 5; ++e) {
        lines.push_back("zam;" + std::to_string(e) + ";Zaměstnanec " + std::to_string(e) + ";");
    }
    lines.insert(lines.end(), stored.begin(), stored.end());
    const std::vector<std::string> fresh = exchange_passes(220, 120);
    lines.insert(lines.end(), fresh.begin(), fresh.end());
    return lines;
}

// The memo of a run that failed on line `failing` (from 1): the lines from the
// last event point on, as they were echoed.
std::vector<std::string> memo_up_to(const std::vector<std::string>& lines, std::size_t failing) {
    const std::size_t cut = failing / 200 * 200;  // the memo was cut before this line
    std::vector<std::string> memo = cut == 0 ? std::vector<std::string>{"Importovaná data:", " "}
                                             : std::vector<std::string>{"... Výpis zkrácen ..."};
    for (std::size_t n = std::max<std::size_t>(cut, 1); n <= failing; ++n) {
        memo.emplace_back(base::trim_view(lines[n - 1]));
    }
    return memo;
}

// The lines from `from` on written at once, one change after another, up to
// the first change that fails; the number of the failing line, from 1, or 0
// when none failed.
std::size_t write_line_by_line(const FullDisk& c, store::State& state, std::size_t from = 0) {
    PlainStorage plain;
    import::RunFiles files;
    import::ExchangeReader exchange(state, files);
    for (std::size_t i = from; i < c.lines.size(); ++i) {
        if (i == 399 && c.others_at_line_400) c.others_at_line_400();
        try {
            const std::string_view line = base::trim_view(c.lines[i]);
            if (c.exchange) {
                exchange.read_line(line);
                continue;
            }
            const import::TerminalLine t =
                import::read_terminal_line(line, import::TerminalType::Bexor, state.employees());
            const Pass x{t.pass, t.month, t.year, t.hour, t.minute, i < c.window_off_from};
            if (plain.store(x) && x.p.OSCIS > 0) plain.pair(x, false);
        } catch (const store::IoError& e) {
            EXPECT_STREQ(e.what(), "Disk full");
            return i + 1;
        }
    }
    return 0;
}

// The lines stored before the run, in the current directory.
void store_before(FullDisk c, store::State& state) {
    c.lines.resize(c.stored_before);
    EXPECT_EQ(write_line_by_line(c, state), 0u);
}

template <typename T>
T& control(forms::Context& ctx, const char* name) {
    return ctx.form1.find<T>(name);
}

// Runs case c through the import tab on a full disk, with the events
// `queue_events` queues, and compares what it leaves with the line-by-line
// writer's files, employees, memo and bar.
void expect_what_a_line_by_line_writer_leaves(const FullDisk& c, ui::HeadlessApplication& app,
                                              forms::Context& ctx,
                                              const std::function<void()>& queue_events) {
    std::size_t failing = 0;
    std::map<std::string, std::vector<uint8_t>> expected;
    std::size_t expected_employees = 0;
    {
        testing_support::TempDir reference;
        store::State reference_state;
        if (!c.exchange) reference_state.replace_employees(four_employees());
        testing_support::create_with<TZAM>(store::FPRACOVNICI, reference_state.employees());
        testing_support::create_with<TABSENCE>(store::FABSENCE, {});
        store_before(c, reference_state);
        testing_support::FileSizeLimit limit(c.limit);
        failing = write_line_by_line(c, reference_state, c.stored_before);
        ASSERT_GT(failing, c.stored_before) << "the limit was never reached";
        expected = record_files();
        expected_employees = reference_state.employees().size();
    }
    testing_support::TempDir dir;
    store::State& state = ctx.state;
    testing_support::create_with<store::TIMPORT>(store::FIMPORT, {});
    testing_support::create_with<TABSENCE>(store::FABSENCE, {});
    state.replace_employees(c.exchange ? std::vector<TZAM>{} : four_employees());
    testing_support::create_with<TZAM>(store::FPRACOVNICI, state.employees());
    store_before(c, state);
    std::string text;
    for (const std::string& l : c.lines) text += l + "\r\n";
    testing_support::write_text("log.dat", text);
    import::ImportTab tab(ctx);
    control<ui::PageControl>(ctx, "PageControl1").choose_page(5);
    control<ui::RadioButton>(ctx, c.exchange ? "TVQ" : "termbexor").choose();
    app.errors.clear();
    app.messages.clear();
    queue_events();
    {
        testing_support::FileSizeLimit limit(c.limit);
        control<ui::Edit>(ctx, "editimportsoubor").set_text("log.dat");
        control<ui::Button>(ctx, "btnimportstart").set_enabled(true);
        control<ui::Button>(ctx, "btnimportstart").click();
    }
    ASSERT_EQ(app.errors.size(), 1u);
    EXPECT_NE(app.errors[0].find("Disk full"), std::string::npos);
    EXPECT_TRUE(app.messages.empty());
    EXPECT_EQ(record_files(), expected);
    EXPECT_FALSE(store::exists(store::FJOURNAL)) << "what was written stays: the journal went";
    EXPECT_EQ(state.employees().size(), expected_employees);
    // The memo shows the lines up to the failing one, as it was echoed.
    const std::vector<std::string>& memo = control<ui::Memo>(ctx, "Memoimport").lines();
    EXPECT_EQ(memo.back(), c.lines[failing - 1]);
    EXPECT_EQ(memo, memo_up_to(c.lines, failing));
    // The bar stands after the last line handled whole.
    EXPECT_EQ(control<ui::ProgressBar>(ctx, "ProgressBarimport").position(),
              import::progress_position(static_cast<int32_t>(failing - 1),
                                        static_cast<int32_t>(c.lines.size())));
}

class ImportRunOnAFullDisk : public import_testing::TabFixture, public ::testing::Test {};

TEST_F(ImportRunOnAFullDisk, LeavesWhatALineByLineWriterLeaves) {
    const std::vector<FullDisk> cases = {
        {"a pass file", march_of_four(), 3000, false, false},
        {"a session file, after handlers ran at line 200", year_of_one(), 3000, false, true},
        {"the employee file", employees_exchange(), 2000, true, false},
        {"a pass file, after a stretch of passes stored before", march_of_four(), 3000, false,
         false, 220},
        {"a pass file, after employees read amid duplicates", employees_amid_duplicates(), 3000,
         true, false, 221},
        {"the employee file, on the first line after handlers ran at line 200",
         employees_from_line_200(), 10 * TZAM::size + 30, true, true},
        {"a pass file, after passes stored before and handlers that wrote it at line 400",
         march_of_four(), 5400, false, false, 220, others_remark_employee_2},
    };
    for (const FullDisk& c : cases) {
        SCOPED_TRACE(c.what);
        expect_what_a_line_by_line_writer_leaves(c, app, ctx, [&] {
            if (c.handlers_at_line_200) app.queue_at(2, [] {});
            if (c.others_at_line_400) app.queue_at(3, c.others_at_line_400);
        });
    }
}

// The window's toolkit handles a click itself and changes its control before
// the handler of the program runs (the duplicate box has none), and only a
// handler runs the preparation the run asks for where events run.
class ToolkitApplication : public ui::HeadlessApplication {
  public:
    void process_messages_if_pending(const std::function<void()>& prepare) override {
        ++process_calls;
        const auto event = events.find(process_calls);
        if (event == events.end()) return;
        prepare_handlers(prepare);
        event->second();
        if (const std::exception_ptr failure = end_prepare_handlers()) {
            std::rethrow_exception(failure);
        }
    }
    std::map<int, std::function<void()>> events;  // by the call they come at
};

// Both windows on that toolkit, in a fresh working directory.
struct ToolkitForms {
    ToolkitForms() { app.set_clock(&clock); }
    testing_support::TempDir dir;
    ui::FixedClock clock{{2024, 3, 5, 7, 4, 9}};
    ToolkitApplication app;
    forms::Form1 form1{app};
    forms::Form2 form2{app};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
};

// A click where events run before line 200 acts from that line on, also on the
// lines written again when a later write fails, or when the writing done for
// the click's handler fails.
TEST(ImportRunOnAFullDiskWithToolkitEvents, LinesWrittenAgainKeepTheSettingsTheyWereReadWith) {
    const auto box = [](ui::Window& f) { f.find<ui::CheckBox>("impbezduplicit").toggle(); };
    const auto terminal = [](ui::Window& f) { f.find<ui::RadioButton>("termjarnu").choose(); };
    struct Case {
        const char* what;
        std::function<void(ui::Window&)> click;
        rlim_t limit;
    };
    const std::vector<Case> cases = {
        {"the duplicate box, full later", box, 3000},
        {"the duplicate box, full where it is clicked", box, 1000},
        {"another terminal, full where it is clicked", terminal, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ToolkitForms f;
        ASSERT_TRUE(f.form1.find<ui::CheckBox>("impbezduplicit").checked());
        FullDisk c{"", march_of_four_twice(), k.limit, false, false};
        c.window_off_from = 199;
        expect_what_a_line_by_line_writer_leaves(
            c, f.app, f.ctx, [&] { f.app.events[2] = [&] { k.click(f.form1); }; });
    }
}

}  // namespace
