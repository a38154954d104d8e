// The holidays and norm tabs against small models of their rules, written
// apart from the code, over many random entries and random sequences of user
// steps: the save checks and which message wins, the minute snapping, the
// 24:00 rule, the editor states, the file bytes, the marker files and the
// statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "master_tabs_fixture.h"
#include "masterdata/holiday_rules.h"
#include "masterdata/norm_rules.h"
#include "support/record_bytes.h"
#include "support/record_files.h"

namespace {

using testing_support::put16;
using testing_support::put32;
using testing_support::read_bytes;
using testing_support::write_bytes;
using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// ---- Shared model pieces -------------------------------------------------

// Text to number: blanks and TABs skipped, an optional sign, then one or more
// decimal digits to the end; nothing else. The checks here take small ranges
// only, so a value too long to matter stands as the largest one.
std::optional<int64_t> model_number(const std::string& t) {
    // Parsing walks the text once. It skips leading blanks and TABs, then takes at most one sign
    // and then digits up to the end. A vertical tab, a trailing blank, a decimal point or a digit
    // of another script makes the whole text fail.
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool minus = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
    // An empty text, blanks only, or a lone sign has no digits left, so it fails here. For
    // example, "-" and " " give no value.
    if (i == t.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        // Once the value passes 10^11 it stops growing, so "18446744073709551617" cannot overflow
        // int64. It still lands far outside every range the checks use.
        v = v > 100000000000LL ? v : v * 10 + (t[i] - '0');
    }
    // "-0" gives 0, so it passes as the year zero, as "0000" does.
    return minus ? -v : v;
}

// The first `count` UTF-8 characters of a text.
std::string first_chars(const std::string& t, std::size_t count) {
    // Only lead bytes are counted, because continuation bytes (10xxxxxx) are skipped. The loop
    // stops on the lead byte of character count+1. For "Štědrý" with count 2 it stops at byte 3
    // and returns "Št". A shorter text is returned whole.
    std::size_t chars = 0, i = 0;
    for (; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
        if (chars++ == count) break;
    }
    return t.substr(0, i);
}

// The longest start of at most 30 bytes that does not split a letter (the
// names here are well-formed).
std::string whole_letters_in_30(const std::string& t) {
    // Backing off while the byte at the cut is a continuation byte keeps a letter from being
    // split. For 29 'a' followed by "čb", the cut at 30 falls inside "č", so only the 29 'a' are
    // kept.
    std::size_t n = std::min<std::size_t>(t.size(), 30);
    while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    return t.substr(0, n);
}

// ---- Holidays ------------------------------------------------------------

struct ModelHoliday {
    // int32 here matches the four-byte fields that put32 writes.
    int32_t day, month, year;
    std::string name;
};

// Day, month, year and name at 0, 4, 8 and 12 (length byte, 30 bytes), a pad byte.
Bytes holiday_bytes(const std::vector<ModelHoliday>& table) {
    // Each holiday takes 4+4+4+1+30+1 = 44 bytes, and records follow one another with no header.
    Bytes b;
    for (const ModelHoliday& h : table) {
        put32(b, h.day);
        put32(b, h.month);
        put32(b, h.year);
        // The length byte holds the number of bytes actually kept, at most 30. The unused part of
        // the 30-byte field is zero-filled.
        const std::string n = h.name.substr(0, 30);
        b.push_back(static_cast<uint8_t>(n.size()));
        for (std::size_t k = 0; k < 30; ++k) b.push_back(k < n.size() ? uint8_t(n[k]) : 0);
        b.push_back(0);
    }
    return b;
}

// The three checks in order, the first failing one giving its message.
std::string model_refusal(const std::string& day, const std::string& month,
                          const std::string& year) {
    // The checks run in the order day, month, year, and only the first failure is reported. A bad
    // day therefore hides a bad month or year. An accepted entry gives the empty string.
    const auto d = model_number(day);
    if (!d || *d < 1 || *d > 31) return "Den musí být číslo 1..31!!";
    const auto m = model_number(month);
    if (!m || *m < 1 || *m > 12) return "Měsíc musí být číslo 1..12!!";
    const auto y = model_number(year);
    // The year is either zero or lies within 2000..3000. For example, "1999" and "3001" are
    // refused, while "0", "-0" and "0000" pass.
    if (!y || !(*y == 0 || (*y >= 2000 && *y <= 3000)))
        return "Rok musí být číslo 2000..3000 nebo nula!!";
    return "";
}

// Number texts as users type them, good and bad.
const std::vector<std::string> NUMBER_TEXTS = [] {
    // These texts include leading and trailing blanks, a TAB and a vertical tab, signs with and
    // without digits, leading zeros, and values just inside and just outside each range.
    std::vector<std::string> t = {
        "",   "0",  "1",   "2",  "7",  "12",  "13",   "31",    "32",   "-1",   "+5",   " 5", "\t5",
        "5 ", "05", "x",   "1a", "-",  "+",   "1999", "2000",  "3000", "3001", "2015", "-0", "0000",
        "99", " ",  "1.5", "19", "20", "-31", "2 0",  "00012", "3",    "10",   "1 ",   "\v1"};
    // A digit of another script, and values past 32 and 64 bits.
    t.insert(t.end(), {"٣", "4294967297", "18446744073709551617"});
    return t;
}();

// The names include empty, padded with blanks, multibyte, one of 31 bytes whose 30-byte cut lands
// inside "č", one far over 30 bytes, and 32 bytes of "Ž".
const std::vector<std::string> NAMES = {
    "",
    "Nový rok",
    "  Den ",
    "Štědrý den",
    std::string(29, 'a') + "čb",
    "Den vzniku samostatného československého státu",
    "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ",
    "a",
    "B",
    "c",
};

template <typename T>
const T& pick(std::mt19937& rng, const std::vector<T>& from) {
    // The list must not be empty, because size()-1 would wrap around and the index would be out of
    // range.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

// Shows the tab, then takes `steps` random user steps (0..ops-1, each done by
// `act`), comparing the tab with the model after every one. False when they
// parted; the steps taken are in the walk's log.
template <typename Walk, typename Act>
bool walk(Walk& w, int ops, int steps, Act act) {
    // The tab and the model are compared once before any step, so a difference after the first
    // show alone is caught too.
    w.show();
    w.compare();
    // ASSERT inside a helper only leaves that helper. The loop therefore checks HasFatalFailure
    // itself so that it stops at the first difference.
    for (int step = 0; step < steps && !testing::Test::HasFatalFailure(); ++step) {
        // Step numbers come from the walk's own generator, so a seed replays the same sequence.
        // The appended log shows which steps led to a failure.
        const int op = std::uniform_int_distribution<int>(0, ops - 1)(w.rng);
        w.step_log.append(" ").append(std::to_string(op));
        act(op);
        // After a fatal failure inside act, compare is skipped so that no second set of failures
        // piles up.
        if (!testing::Test::HasFatalFailure()) w.compare();
    }
    return !testing::Test::HasFatalFailure();
}

// Twenty thousand random day, month, year and name entries, drawn with a fixed seed so any failure
// repeats. Each entry must give the model's refusal text exactly. When an entry is accepted, the
// stored record must match the model's bytes, with the name cut to whole letters within 30 bytes.
TEST(HolidayModel, ChecksAndStoredRecordOverRandomEntries) {
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const std::string d = pick(rng, NUMBER_TEXTS), m = pick(rng, NUMBER_TEXTS),
                          y = pick(rng, NUMBER_TEXTS), n = pick(rng, NAMES);
        const auto check = masterdata::check_holiday({d, m, y, n});
        const std::string refusal = model_refusal(d, m, y);
        ASSERT_EQ(check.refusal, refusal) << "[" << d << "][" << m << "][" << y << "]";
        if (!refusal.empty()) continue;
        // The dereferences are sound because an empty refusal means all three texts parsed. The
        // values are within 0..3000, so they fit int32.
        const ModelHoliday expected{static_cast<int32_t>(*model_number(d)),
                                    static_cast<int32_t>(*model_number(m)),
                                    static_cast<int32_t>(*model_number(y)), whole_letters_in_30(n)};
        // Wrapping the single record in a vector lets the whole 44-byte layout be compared,
        // including the length byte and the zero padding.
        ASSERT_EQ(testing_support::bytes_of(std::vector<store::TSVATEK>{check.record}),
                  holiday_bytes({expected}));
    }
}

// What the user sees of the holidays editor.
struct HolidayEditor {
    // texts holds day, month, year and name, in that order. slot is the caption of the position
    // label, "..." when no holiday is in the editor.
    std::array<std::string, 4> texts{};
    bool edits_on = false, save_on = false, delete_on = false, new_on = true;
    std::string slot = "...";
};

struct HolidaysWalk : testing_support::MasterTabsFixture {
    std::mt19937 rng;
    // The file is rewritten from this table on each save or delete, so both are modelled by one
    // vector.
    std::vector<ModelHoliday> table;  // the file and the table in memory
    // What the file holds past the table's 100, until a rewrite from the table;
    // the first show tells of it once.
    std::vector<ModelHoliday> beyond;
    HolidayEditor ed;
    // This is the number of entries app.messages should hold. compare checks it after every step.
    std::size_t messages = 0;
    std::string step_log;

    explicit HolidaysWalk(unsigned seed) : rng(seed) {}

    ui::StringGrid& grid() { return get<ui::StringGrid>("svatkyGrid1"); }
    ui::Edit& edit(int i) {
        static const char* names[] = {"Editsvatekden", "Editsvatekmes", "Editsvatekrok",
                                      "Editsvateknazev"};
        return get<ui::Edit>(names[i]);
    }
    int count() const { return static_cast<int>(table.size()); }

    // The slot caption is left as it is. Only save and remove set it back to "...".
    void idle() {
        ed.texts = {};
        ed.edits_on = ed.save_on = ed.delete_on = false;
        ed.new_on = true;
    }
    void show() {
        show_page(testing_support::HOLIDAYS_PAGE);
        // The first show of a table over 100 keeps 100 in memory and raises one message. Later
        // shows see 100 and raise nothing, while the file still holds the rest until the next
        // rewrite.
        if (table.size() > 100) {
            beyond.assign(table.begin() + 100, table.end());
            table.resize(100);
            ++messages;
        }
        idle();
    }
    // A click on a row, or the focus entering the grid with that row current.
    void click_row(int row) {
        // Rows inside the table are selected by a click, or one time in three by the grid taking
        // focus with that row current. Row 0 and the row past the end are always clicked.
        if (row >= 1 && row <= count() && std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
            grid().set_current(1, row);
            grid().enter();
        } else {
            grid().click_cell(row, std::uniform_int_distribution<int>(0, 4)(rng));
        }
        // A click on the title row, past the last row, or on an empty table leaves the editor as
        // it was.
        if (count() == 0 || row < 1 || row > count()) return;
        // Title clicks may reorder the rows, so the holiday is found through the slot number shown
        // in column 0, not through the row index.
        const int slot = std::stoi(grid().cell(0, row));
        const ModelHoliday& h = table[static_cast<std::size_t>(slot - 1)];
        ed.slot = std::to_string(slot);
        ed.texts = {std::to_string(h.day), std::to_string(h.month), std::to_string(h.year), h.name};
        ed.edits_on = ed.save_on = ed.delete_on = ed.new_on = true;
    }
    void press_new() {
        get<ui::Button>("btnsvateknovy").click();
        // With 100 holidays, New only raises a message. The editor and the buttons stay as they
        // were.
        if (count() >= 100) {
            ++messages;
            return;
        }
        // A new entry takes the slot after the last one. It starts as day 1, month 2, year 0 with
        // no name, and Delete stays off.
        ed.slot = std::to_string(count() + 1);
        ed.texts = {"1", "2", "0", ""};
        ed.edits_on = ed.save_on = ed.new_on = true;
        ed.delete_on = false;
    }
    void type(int i, const std::string& text) {
        edit(i).type(text);
        // A disabled edit takes no text in the model.
        if (!ed.edits_on) return;
        // Day and month take two characters, the year four, the name any.
        static const std::size_t limits[] = {2, 2, 4, 0};
        std::string typed = text;
        if (limits[i] > 0) typed = first_chars(text, limits[i]);
        ed.texts[static_cast<std::size_t>(i)] = typed;
    }
    void save() {
        get<ui::Button>("btnsvatekuloz").click();
        // A disabled Save button changes nothing.
        if (!ed.save_on) return;
        const std::string refusal = model_refusal(ed.texts[0], ed.texts[1], ed.texts[2]);
        // A refused save stores nothing and raises one message. The message must be the last one
        // shown and must be the model's first failing check.
        if (!refusal.empty()) {
            ++messages;
            ASSERT_EQ(app.messages.back(), refusal) << step_log;
            return;
        }
        const ModelHoliday h{static_cast<int32_t>(*model_number(ed.texts[0])),
                             static_cast<int32_t>(*model_number(ed.texts[1])),
                             static_cast<int32_t>(*model_number(ed.texts[2])),
                             whole_letters_in_30(ed.texts[3])};
        const int slot = std::stoi(ed.slot);
        // Only New sets a slot past the table, so the holiday is appended there. Any other slot
        // replaces that holiday in place.
        if (slot > count()) {
            table.push_back(h);
        } else {
            table[static_cast<std::size_t>(slot - 1)] = h;
        }
        // Every save rewrites the file from the table, so records past the first 100 are gone from
        // then on.
        beyond.clear();
        ed.slot = "...";
        idle();
    }
    void remove() {
        get<ui::Button>("btnsvateksmaz").click();
        if (!ed.delete_on) return;
        // Slots after the removed one move down by one, and the file loses records beyond 100 as
        // it does on a save.
        table.erase(table.begin() + (std::stoi(ed.slot) - 1));
        beyond.clear();
        ed.slot = "...";
        idle();
    }

    void compare() {
        // The file must hold the table followed by anything still beyond the first 100.
        std::vector<ModelHoliday> file = table;
        file.insert(file.end(), beyond.begin(), beyond.end());
        ASSERT_EQ(read_bytes(store::FSVATKY), holiday_bytes(file)) << step_log;
        ASSERT_EQ(app.messages.size(), messages) << step_log;
        ASSERT_TRUE(app.errors.empty()) << step_log;
        // The grid has one title row plus one row per holiday.
        ASSERT_EQ(grid().row_count(), count() + 1) << step_log;
        // Each row is one holiday whole, found by the slot in column 0, each once.
        std::vector<bool> seen(table.size(), false);
        for (int r = 1; r <= count(); ++r) {
            const int slot = std::stoi(grid().cell(0, r));
            ASSERT_TRUE(slot >= 1 && slot <= count() && !seen[slot - 1]) << step_log;
            seen[static_cast<std::size_t>(slot - 1)] = true;
            const ModelHoliday& h = table[static_cast<std::size_t>(slot - 1)];
            ASSERT_EQ(grid().cell(1, r), std::to_string(h.day)) << step_log;
            ASSERT_EQ(grid().cell(2, r), std::to_string(h.month)) << step_log;
            ASSERT_EQ(grid().cell(3, r), std::to_string(h.year)) << step_log;
            ASSERT_EQ(grid().cell(4, r), h.name) << step_log;
        }
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(edit(i).text(), ed.texts[static_cast<std::size_t>(i)]) << step_log;
            ASSERT_EQ(edit(i).enabled(), ed.edits_on) << step_log;
        }
        ASSERT_EQ(get<ui::Button>("btnsvatekuloz").enabled(), ed.save_on) << step_log;
        ASSERT_EQ(get<ui::Button>("btnsvateksmaz").enabled(), ed.delete_on) << step_log;
        ASSERT_EQ(get<ui::Button>("btnsvateknovy").enabled(), ed.new_on) << step_log;
        ASSERT_EQ(get<ui::Label>("Labelsvatek").caption(), ed.slot) << step_log;
        // The slot label holds its caption but is never shown.
        ASSERT_FALSE(get<ui::Label>("Labelsvatek").visible()) << step_log;
    }
};

TEST(HolidayModel, RandomUserStepsKeepFileGridAndEditorAsTheModelSays) {
    // Thirty-five seeds, with starting sizes chosen by seed%7. The sizes include 99, 100 and 101,
    // so both the 100-holiday limit and a file past it are reached.
    for (unsigned seed = 1; seed <= 35; ++seed) {
        HolidaysWalk w(seed);
        const int sizes[] = {0, 1, 3, 5, 99, 100, 101};
        const int start = sizes[seed % 7];
        // Years alternate between 0 (every third entry) and 2015. Names are cut to 30 bytes as the
        // record stores them.
        for (int i = 0; i < start; ++i)
            w.table.push_back(
                {i % 31 + 1, i % 12 + 1, i % 3 == 0 ? 0 : 2015, pick(w.rng, NAMES).substr(0, 30)});
        std::vector<store::TSVATEK> records;
        for (const ModelHoliday& h : w.table) records.push_back({h.day, h.month, h.year, h.name});
        testing_support::create_with(store::FSVATKY, records);
        // There are ten step kinds, and clicks, typing and saves each take two of the ten.
        const bool same = walk(w, 10, 50, [&w](int op) {
            switch (op) {
                case 0:
                    w.show();
                    break;
                case 1:
                    w.press_new();
                    break;
                case 2:
                case 3:
                    // The range 0..count+1 includes the title row and the empty row past the end.
                    w.click_row(std::uniform_int_distribution<int>(0, w.count() + 1)(w.rng));
                    break;
                case 4:
                case 5: {
                    const int i = std::uniform_int_distribution<int>(0, 3)(w.rng);
                    // Index 3 is the name edit, so it gets names; the other three edits get number
                    // texts.
                    w.type(i, i == 3 ? pick(w.rng, NAMES) : pick(w.rng, NUMBER_TEXTS));
                    break;
                }
                case 6:
                    // A title click changes nothing in the model. compare finds rows by slot, so
                    // any row order passes.
                    w.grid().click_title(std::uniform_int_distribution<int>(0, 4)(w.rng));
                    break;
                case 7:
                case 8:
                    w.save();
                    break;
                case 9:
                    w.remove();
                    break;
            }
        });
        // The first seed that differs is reported, and the rest are not run.
        if (!same) {
            ADD_FAILURE() << "seed " << seed;
            return;
        }
    }
}

// ---- Norm ----------------------------------------------------------------

using Week = std::vector<store::TNORMA>;

// Each record is seven 16-bit fields in the order DEN, start, end and fund hour/minute pairs. A
// record is 14 bytes, so a week of seven is 98 bytes.
Bytes norm_bytes(const Week& week) {
    Bytes b;
    for (const store::TNORMA& n : week) {
        for (unsigned v :
             {unsigned(n.DEN), unsigned(n.ZACHOD), unsigned(n.ZACMIN), unsigned(n.KONHOD),
              unsigned(n.KONMIN), unsigned(n.FONDHOD), unsigned(n.FONDMIN)})
            put16(b, v);
    }
    return b;
}

// Minutes over 5 rounded to the nearest whole number: a remainder of 1 or 2
// down, of 3 or 4 up.
int model_minute_item(unsigned minutes) {
    // For example, 52 minutes gives 10 remainder 2, so item 10. 53 gives 10 remainder 3, so item
    // 11. 58 gives 11 remainder 3, so item 12. 61 gives 12 remainder 1, so item 12.
    const unsigned q = minutes / 5, r = minutes % 5;
    return static_cast<int>(r >= 3 ? q + 1 : q);
}

std::string model_time(unsigned h, unsigned m) {
    // Each part is padded to two digits. For example, (7, 3) gives "07:03" and (24, 0) gives
    // "24:00".
    auto two = [](unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(h) + ":" + two(m);
}

// The checks of a weekday's six item indexes (-1 for none, which yields a
// value that fails): each failing check's message in order, and the values
// stored when none fails.
struct ModelNormCheck {
    Lines messages;
    std::array<int, 6> values{};
};
// Hour items are the hour itself, and minute items are multiplied by 5. Item 12 therefore stands
// for 60 minutes and fails. All three checks always run, so up to three messages are given.
ModelNormCheck model_norm_check(const std::array<int, 6>& items) {
    ModelNormCheck out;
    std::array<std::optional<int>, 6> v;
    for (int i = 0; i < 6; ++i) {
        const int item = items[static_cast<std::size_t>(i)];
        if (item >= 0) v[static_cast<std::size_t>(i)] = i % 2 == 0 ? item : item * 5;
    }
    // Both parts must be present, the hour at most last_hour, and the minutes at most 59.
    auto within = [](const std::optional<int>& h, const std::optional<int>& m, int last_hour) {
        return h && m && *h <= last_hour && *m <= 59;
    };
    if (!within(v[0], v[1], 23)) out.messages.push_back("Chybný časový údaj začátku!");
    // An end hour of 24 drops any minutes before the check, so 24 with item 6 (30 minutes) is
    // stored as 24:00. A missing minute stays missing and still fails.
    if (v[2] && *v[2] == 24 && v[3] && *v[3] > 0) v[3] = 0;
    // The end alone may reach 24, while the start and the fund stop at 23.
    if (!within(v[2], v[3], 24)) out.messages.push_back("Chybný časový údaj konce!");
    if (!within(v[4], v[5], 23)) out.messages.push_back("Chybný časový údaj fondu!");
    // The -1 values only appear when a check failed, and values are used only when none did.
    for (int i = 0; i < 6; ++i) out.values[static_cast<std::size_t>(i)] = v[i].value_or(-1);
    return out;
}

TEST(NormModel, SnappingOverEveryStoredMinuteValue) {
    // Every stored 16-bit minute value is checked, including the ones far past 59.
    for (unsigned m = 0; m <= 65535; ++m)
        ASSERT_EQ(masterdata::minute_item(static_cast<uint16_t>(m)), model_minute_item(m)) << m;
}

TEST(NormModel, ChecksOverRandomItemIndexes) {
    std::mt19937 rng(106);
    // The ranges reach one below and a few above the lists. -1 means none, 24 to 26 are hours past
    // the start and fund limit, and 12 and 13 are minute items of 60 and 65.
    std::uniform_int_distribution<int> hour(-1, 26), minute(-1, 13);
    for (int i = 0; i < 50000; ++i) {
        const std::array<int, 6> items{hour(rng),   minute(rng), hour(rng),
                                       minute(rng), hour(rng),   minute(rng)};
        // Only DEN of the previous record should survive an accepted check. The other six fields
        // are replaced, so they are set to values that never match.
        const store::TNORMA previous{static_cast<uint16_t>(i % 9), 1, 2, 3, 4, 5, 6};
        const auto check = masterdata::check_norm(
            previous, {items[0], items[1], items[2], items[3], items[4], items[5]});
        const ModelNormCheck model = model_norm_check(items);
        ASSERT_EQ(check.refusals, model.messages) << i;
        if (!model.messages.empty()) continue;
        const auto& v = model.values;
        ASSERT_EQ(norm_bytes({check.record}),
                  norm_bytes({{previous.DEN, uint16_t(v[0]), uint16_t(v[1]), uint16_t(v[2]),
                               uint16_t(v[3]), uint16_t(v[4]), uint16_t(v[5])}}));
    }
}

const char* const COMBOS[] = {"editnorzachod", "editnorzacmin",  "editnorkonhod",
                              "editnorkonmin", "editnorfondhod", "editnorfondmin"};
// These are the item counts of the lists. The start and fund hours are 0..23, the end hour is
// 0..24, and each minute list is 0..55 in steps of 5.
const int ITEMS[] = {24, 12, 25, 12, 24, 12};
const char* const DAY_NAMES[] = {"Pondělí", "Úterý",  "Středa", "Čtvrtek",
                                 "Pátek",   "Sobota", "Neděle"};

// The model tracks the norm file, the existence of the two marker files, the selected weekday (0
// for none), the six list indexes and the two check boxes.
struct NormWalk : testing_support::MasterTabsFixture {
    std::mt19937 rng;
    Week file;  // what "norma" holds
    bool dispres = false, nocni = false;
    int selected = 0;
    std::array<int, 6> combos{};
    bool breaks_on = true, night_on = false;
    std::size_t messages = 0;
    // The walk's own marker files start with content, so emptiness proves that a save wrote them.
    bool saved = false;  // markers written by a save are empty
    std::string step_log;

    // Empty absence and import files let the statistics be built on every show without an error.
    explicit NormWalk(unsigned seed) : rng(seed) {
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        testing_support::create_with<store::TIMPORT>(store::FIMPORT, {});
    }
    ui::ComboBox& combo(int i) { return get<ui::ComboBox>(COMBOS[i]); }
    ui::StringGrid& grid() { return get<ui::StringGrid>("normaGrid1"); }
    ui::CheckBox& breaks() { return get<ui::CheckBox>("cfgprestavky"); }
    ui::CheckBox& night() { return get<ui::CheckBox>("cfgnocni"); }

    void show() {
        show_page(testing_support::NORM_PAGE);
        selected = 0;
        combos = {};
        // Breaks are shown checked when the dispres marker is absent. Night work is shown checked
        // when the nocni marker is present.
        breaks_on = !dispres;
        night_on = nocni;
    }
    void click_row(int row) {
        // Half the selections are clicks on a random column. The other half come from the grid
        // taking focus with that row current.
        if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
            grid().click_cell(row, std::uniform_int_distribution<int>(0, 3)(rng));
        } else {
            grid().set_current(1, row);
            grid().enter();
        }
        selected = row;
        const store::TNORMA& n = file[static_cast<std::size_t>(row - 1)];
        // Minutes are snapped with the model's rounding, and hours are used as stored.
        const int wanted[] = {n.ZACHOD,  model_minute_item(n.ZACMIN),
                              n.KONHOD,  model_minute_item(n.KONMIN),
                              n.FONDHOD, model_minute_item(n.FONDMIN)};
        // A value with no item, such as 58 minutes (item 12) or hour 27, leaves that list on its
        // previous index.
        for (int i = 0; i < 6; ++i)
            if (wanted[i] < ITEMS[i]) combos[static_cast<std::size_t>(i)] = wanted[i];
    }
    void choose(int i, int item) {
        combo(i).choose(item);
        // The lists are disabled without a weekday, so a choice then changes nothing in the model.
        if (selected != 0) combos[static_cast<std::size_t>(i)] = item;
    }
    void unselect(int i) {
        combo(i).select(-1);
        // Setting the index directly clears the list whether or not it is enabled.
        combos[static_cast<std::size_t>(i)] = -1;
    }
    void toggle(bool which_breaks) {
        (which_breaks ? breaks() : night()).toggle();
        // The check boxes are disabled without a weekday, so a toggle then has no effect.
        if (selected == 0) return;
        (which_breaks ? breaks_on : night_on) = !(which_breaks ? breaks_on : night_on);
    }
    void save() {
        get<ui::Button>("btnnormauloz").click();
        if (selected == 0) return;
        const ModelNormCheck check = model_norm_check(combos);
        // The messages must appear in order right after those already counted.
        for (const std::string& m : check.messages) {
            ASSERT_LT(messages, app.messages.size()) << step_log;
            ASSERT_EQ(app.messages[messages++], m) << step_log;
        }
        if (check.messages.empty()) {
            // An accepted save writes exactly seven records and drops any eighth. DEN is kept from
            // the stored record.
            file.resize(7);
            store::TNORMA& n = file[static_cast<std::size_t>(selected - 1)];
            const auto& v = check.values;
            n = {n.DEN,          uint16_t(v[0]), uint16_t(v[1]), uint16_t(v[2]),
                 uint16_t(v[3]), uint16_t(v[4]), uint16_t(v[5])};
        }
        // The markers follow the check boxes on every enabled save, refused or not. The tab is
        // then shown afresh, which clears the selection.
        dispres = !breaks_on;
        nocni = night_on;
        saved = true;
        show();
    }

    void compare() {
        ASSERT_EQ(read_bytes(store::FNORMA), norm_bytes(file)) << step_log;
        ASSERT_EQ(app.messages.size(), messages) << step_log;
        ASSERT_TRUE(app.errors.empty()) << step_log;
        ASSERT_EQ(store::exists(store::FDISPRES), dispres) << step_log;
        ASSERT_EQ(store::exists(store::FNOCNI), nocni) << step_log;
        // Markers that existed from the start hold bytes. Only after a save must they be empty.
        if (saved && dispres) {
            ASSERT_TRUE(read_bytes(store::FDISPRES).empty()) << step_log;
        }
        if (saved && nocni) {
            ASSERT_TRUE(read_bytes(store::FNOCNI).empty()) << step_log;
        }
        for (int r = 1; r <= 7; ++r) {
            const store::TNORMA& n = file[static_cast<std::size_t>(r - 1)];
            ASSERT_EQ(grid().cell(0, r), DAY_NAMES[r - 1]);
            // The grid shows the stored values, not the snapped ones.
            ASSERT_EQ(grid().cell(1, r), model_time(n.ZACHOD, n.ZACMIN)) << step_log;
            ASSERT_EQ(grid().cell(2, r), model_time(n.KONHOD, n.KONMIN)) << step_log;
            ASSERT_EQ(grid().cell(3, r), model_time(n.FONDHOD, n.FONDMIN)) << step_log;
        }
        ASSERT_EQ(get<ui::Label>("labelnorma").caption(),
                  selected ? std::to_string(selected) : "...")
            << step_log;
        ASSERT_EQ(get<ui::Label>("labelnormajmdne").caption(),
                  selected ? DAY_NAMES[selected - 1] : "Den")
            << step_log;
        for (int i = 0; i < 6; ++i) {
            ASSERT_EQ(combo(i).item_index(), combos[static_cast<std::size_t>(i)])
                << step_log << " list " << i;
            ASSERT_EQ(combo(i).enabled(), selected != 0) << step_log;
        }
        ASSERT_EQ(breaks().checked(), breaks_on) << step_log;
        ASSERT_EQ(night().checked(), night_on) << step_log;
        ASSERT_EQ(breaks().enabled(), selected != 0) << step_log;
        ASSERT_EQ(night().enabled(), selected != 0) << step_log;
        ASSERT_EQ(get<ui::Button>("btnnormauloz").enabled(), selected != 0) << step_log;
        ASSERT_EQ(app.cursor(), ui::Cursor::Normal) << step_log;
    }
};

TEST(NormModel, RandomUserStepsKeepFileMarkersAndEditorAsTheModelSays) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        NormWalk w(seed);
        // A week as any writer may have left it: odd minutes, hours past the
        // lists, DEN values of their own, sometimes an eighth record.
        std::uniform_int_distribution<int> hour(0, 27), minute(0, 64), den(0, 9);
        // Every fifth seed starts with an eighth record, so a save must shorten the file to seven.
        const int records = seed % 5 == 0 ? 8 : 7;
        for (int d = 0; d < records; ++d)
            w.file.push_back({uint16_t(den(w.rng)), uint16_t(hour(w.rng)), uint16_t(minute(w.rng)),
                              uint16_t(hour(w.rng)), uint16_t(minute(w.rng)), uint16_t(hour(w.rng)),
                              uint16_t(minute(w.rng))});
        // The marker states vary with the seed, so every mix of the two is covered.
        w.dispres = seed % 3 == 1;
        w.nocni = seed % 4 >= 2;
        if (w.dispres) write_bytes(store::FDISPRES, {'x'});
        if (w.nocni) write_bytes(store::FNOCNI, {'y', 'z'});
        testing_support::create_with(store::FNORMA, w.file);
        // There are eleven step kinds, with saves and list choices taking three each.
        const bool same = walk(w, 11, 50, [&w](int op) {
            switch (op) {
                case 0:
                    w.show();
                    break;
                case 1:
                case 2:
                    w.click_row(std::uniform_int_distribution<int>(1, 7)(w.rng));
                    break;
                case 3:
                case 4:
                case 5: {
                    const int i = std::uniform_int_distribution<int>(0, 5)(w.rng);
                    w.choose(i, std::uniform_int_distribution<int>(0, ITEMS[i] - 1)(w.rng));
                    break;
                }
                case 6:
                    w.unselect(std::uniform_int_distribution<int>(0, 5)(w.rng));
                    break;
                case 7:
                    w.toggle(std::uniform_int_distribution<int>(0, 1)(w.rng) == 0);
                    break;
                case 8:
                case 9:
                case 10:
                    w.save();
                    break;
            }
        });
        if (!same) {
            ADD_FAILURE() << "seed " << seed;
            return;
        }
    }
}

// ---- Statistics ----------------------------------------------------------

// "pr" + month 1..12 + "r" + year, "se" + personal number 1..65535 + "r" +
// year; numbers in decimal without leading zeros, the year of four digits.
bool plain_number(const std::string& t, long lo, long hi) {
    // The number must have no leading zero, at most six characters, only digits, and lie within
    // lo..hi.
    if (t.empty() || t.size() > 6 || t[0] == '0') return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    const long v = std::stol(t);
    return v >= lo && v <= hi;
}
bool exact_form(const std::string& name, const std::string& prefix, long hi) {
    // The first 'r' after the prefix ends the number. The year must be exactly four digits,
    // 1000..9999. For example, "prr2015", "pr3r2015.txt" and "pr3r2015r" all fail, and "Pr3r2015"
    // does not match the prefix.
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    const auto r = rest.find('r');
    if (r == std::string::npos) return false;
    const std::string year = rest.substr(r + 1);
    return plain_number(rest.substr(0, r), 1, hi) && year.size() == 4 &&
           plain_number(year, 1000, 9999);
}

TEST(NormModel, StatisticsOverRandomWorkingDirectories) {
    const std::vector<std::string> heads = {"pr", "se", "Pr", "sE", "p", "s", "prr", "ser", "xpr"};
    const std::vector<std::string> numbers = {"",   "0",  "1", "3",     "9",     "01",
                                              "12", "13", "x", "65535", "65536", "123456"};
    const std::vector<std::string> years = {"2015", "0999", "999", "10000", "2015x", "", "1000"};
    const std::vector<std::string> tails = {"", "", "", ".txt", "r"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        testing_support::MasterTabsFixture f;
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> size(0, 130), files(0, 12);
        int64_t passes = 0, sessions = 0;
        const int n = files(rng);
        for (int k = 0; k < n; ++k) {
            const std::string name =
                pick(rng, heads) + pick(rng, numbers) + "r" + pick(rng, years) + pick(rng, tails);
            // A name drawn twice is written only once, so its records are not counted twice.
            if (std::filesystem::exists(name)) continue;
            const int bytes = size(rng);
            write_bytes(name, Bytes(static_cast<std::size_t>(bytes), 0x5A));
            // Only whole records count: 12 bytes for a pass and 20 for a session. For example, 130
            // bytes gives 10 passes or 6 sessions.
            if (exact_form(name, "pr", 12)) passes += bytes / 12;
            if (exact_form(name, "se", 65535)) sessions += bytes / 20;
        }
        // Absences are counted in 16-byte records and imports in 68-byte records, with any partial
        // tail dropped.
        const int absences = size(rng), imports = size(rng) * 3;
        write_bytes(store::FABSENCE, Bytes(static_cast<std::size_t>(absences), 1));
        write_bytes(store::FIMPORT, Bytes(static_cast<std::size_t>(imports), 2));
        f.state.replace_employees(std::vector<store::TZAM>(static_cast<std::size_t>(size(rng))));
        // Seven zero records give the tab a valid norm, so the show reaches the statistics.
        testing_support::create_with(store::FNORMA, Week(7));
        f.show_page(testing_support::NORM_PAGE);
        ASSERT_TRUE(f.app.errors.empty()) << seed;
        EXPECT_EQ(
            f.get<ui::Memo>("Memostatistika").lines(),
            (Lines{"Statistika:", "Pracovníků: " + std::to_string(f.state.employees().size()),
                   "Průchodů: " + std::to_string(passes), "Seancí: " + std::to_string(sessions),
                   "Absencí: " + std::to_string(absences / 16),
                   "Importů: " + std::to_string(imports / 68)}))
            << "seed " << seed;
    }
}

}  // namespace
