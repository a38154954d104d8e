// The day editing tab against a small model of its rules, written apart from
// the code, over random months and random sequences of user steps: every cell
// of the grid, the thirteen edit controls, the day label, the hidden label, the
// remembered selection, the cursor and the bytes of the session and absence
// files after every step. The files carry pad bytes that are not 0 and, now and
// then, a trailing piece shorter than a record, so a write that touches more
// than its one record shows.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editing_fixture.h"
#include "support/temp_dir.h"

namespace {

using editing_test::EditingFixture;
using editing_test::Row;
using testing_support::put16;
using testing_support::put32;
using testing_support::read_bytes;
using testing_support::write_bytes;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// ---- Records and their bytes ---------------------------------------------

// The pads are what other writers left there; a record written by the tab has
// them 0.
struct MSession {
    uint16_t den = 0, mes = 0;
    int32_t a = 0;
    uint16_t ka = 0;
    int32_t d = 0;
    uint16_t kd = 0;
    uint16_t pad1 = 0, pad2 = 0;
};

struct MAbsence {
    uint16_t den = 0, mes = 0, rok = 0;
    int32_t oscis = 0;
    uint16_t kod = 0;
    uint16_t pad1 = 0, pad2 = 0;
};

// A record file as bytes: its records, then a trailing piece shorter than a
// record (empty mostly).
template <typename R>
struct MFile {
    std::vector<R> records;
    Bytes tail;
    // Written after the last record, over the trailing piece.
    void append(const R& r) {
        records.push_back(r);
        tail.clear();
    }
};

// Day and month at 0 and 2, arrival at 4, its code at 8, departure at 12, its
// code at 16, pads after each code: 20 bytes.
Bytes file_bytes(const MFile<MSession>& file) {
    Bytes b;
    for (const MSession& s : file.records) {
        put16(b, s.den);
        put16(b, s.mes);
        put32(b, s.a);
        put16(b, s.ka);
        put16(b, s.pad1);
        put32(b, s.d);
        put16(b, s.kd);
        put16(b, s.pad2);
    }
    b.insert(b.end(), file.tail.begin(), file.tail.end());
    return b;
}

// Day, month, year at 0, 2, 4, a pad, the personal number at 8, the code at
// 12, a pad: 16 bytes.
Bytes file_bytes(const MFile<MAbsence>& file) {
    Bytes b;
    for (const MAbsence& r : file.records) {
        put16(b, r.den);
        put16(b, r.mes);
        put16(b, r.rok);
        put16(b, r.pad1);
        put32(b, r.oscis);
        put16(b, r.kod);
        put16(b, r.pad2);
    }
    b.insert(b.end(), file.tail.begin(), file.tail.end());
    return b;
}

// ---- Texts ---------------------------------------------------------------

std::string two(int64_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string hhmm(int64_t minutes) {
    return two(minutes / 60) + ":" + two(minutes % 60);
}

std::string date_of(int d, int m, int y) {
    return two(d) + "." + two(m) + "." + std::to_string(y);
}

const std::array<std::string, 7> WEEKDAYS = {"Neděle",  "Pondělí", "Úterý", "Středa",
                                             "Čtvrtek", "Pátek",   "Sobota"};

std::string weekday_of(int d, int m, int y) {
    using namespace std::chrono;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    return WEEKDAYS[weekday{sys_days{ymd}}.c_encoding()];
}

int days_of(int m, int y) {
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{year{y} / month{static_cast<unsigned>(m)} / last}.day()));
}

// Text to number: blanks and TABs skipped, an optional sign, digits to the end;
// anything else is a failure, which counts 0. The cells read back hold small
// values only.
int64_t number_or_zero(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool minus = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
    if (i == t.size()) return 0;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return 0;
        v = v * 10 + (t[i] - '0');
    }
    return minus ? -v : v;
}

std::string trimmed(const std::string& t) {
    std::size_t b = 0, e = t.size();
    while (b < e && static_cast<unsigned char>(t[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(t[e - 1]) <= 32) --e;
    return t.substr(b, e - b);
}

// ---- The model -------------------------------------------------------------

struct MHoliday {
    int den, mes, rok;
    std::string name;
};

struct Employee {
    std::string name;
    int32_t oscis;
};

// The seven combo boxes and the six buttons, in the order of these names.
const std::array<std::string, 7> COMBOS = {"deditprhod", "deditprmin", "deditprkod", "deditodhod",
                                           "deditodmin", "deditodkod", "deditabtyp"};
const std::array<int, 7> COMBO_ITEMS = {24, 12, 3, 25, 12, 3, 2};
enum { PRHOD, PRMIN, PRKOD, ODHOD, ODMIN, ODKOD, ABTYP };
const std::array<std::string, 6> BUTTONS = {"deditbtnuloz",   "deditbtnsmaz",   "deditbtnnovy",
                                            "deditabbtnuloz", "deditabbtnsmaz", "deditabbtnnovy"};
enum { ULOZ, SMAZ, NOVY, ABULOZ, ABSMAZ, ABNOVA };

constexpr int TODAY_MONTH = 3, TODAY_YEAR = 2015;  // the fixture's clock
constexpr int FIRST_YEAR_ITEM = TODAY_YEAR + 1;

struct Model {
    // The working directory: session files by name (nullopt: missing), those
    // that a directory of their name makes unreadable, the absence file, the
    // night-work marker; the tables in memory.
    std::map<std::string, std::optional<MFile<MSession>>> sessions;
    std::set<std::string> broken;
    std::optional<MFile<MAbsence>> absences = MFile<MAbsence>{};
    bool night = false;
    std::vector<MHoliday> holidays;
    std::vector<Employee> employees;

    // The three lists' selected items and the remembered selection.
    int zam = -1, mes = -1, rok = -1;
    int32_t vzam = -1, vmes = -1, vrok = -1;
    // The grid's data rows and its current row (-1: none).
    std::vector<Row> rows;
    int current = -1;
    // The editors.
    std::array<int, 7> items{-1, -1, -1, -1, -1, -1, -1};
    std::array<bool, 7> combo_on{};
    std::array<bool, 6> button_on{};
    std::string day, old;
    // Errors shown in the dialog ("*": any text), failures discarded by the
    // grid.
    std::vector<std::string> errors;
    int discards = 0;

    static std::string session_file(int32_t oscis, int year) {
        return "se" + std::to_string(oscis) + "r" + std::to_string(year);
    }
    int month() const { return mes + 1; }
    int year() const { return FIRST_YEAR_ITEM - rok; }

    void rest() {
        items.fill(-1);
        combo_on.fill(false);
        button_on.fill(false);
        day.clear();
    }

    void session_cells(Row& r, const MSession& s) {
        r[2] = s.ka > 0 ? std::to_string(s.ka) : "";
        r[3] = hhmm(s.a);
        r[4] = hhmm(s.d);
        r[5] = s.kd > 0 ? std::to_string(s.kd) : "";
        int64_t present = int64_t{s.d} - s.a;
        if (present < 0) present = 0;
        if (night && present > 0) present += (s.a == 1 ? 1 : 0) + (s.d == 1439 ? 1 : 0);
        r[6] = hhmm(present);
    }

    // The grid builder; a failure leaves the rows so far and the editors as
    // they were.
    void build() {
        vzam = zam;
        vmes = mes;
        vrok = rok;
        rows.clear();
        current = -1;
        if (zam < 0 || !absences) {
            ++discards;
            return;
        }
        const int m = month(), y = year();
        const int32_t oscis = employees[static_cast<std::size_t>(zam)].oscis;
        std::array<int, 32> abszammes{};
        for (const MAbsence& a : absences->records) {
            if (a.oscis == oscis && a.mes == m && a.rok == y && a.den >= 1 && a.den <= 31)
                abszammes[a.den] = a.kod;
        }
        const std::string name = session_file(oscis, y);
        const auto& file = sessions[name];
        for (int den = 1; den <= days_of(m, y); ++den) {
            Row r = {weekday_of(den, m, y), date_of(den, m, y), "", "", "", "", ""};
            bool holiday = false;
            for (const MHoliday& h : holidays) {
                if (h.den == den && h.mes == m && (h.rok == 0 || h.rok == y)) {
                    holiday = true;
                    r[2] = "Svátek:";
                    r[3] = h.name;
                }
            }
            if (!holiday && abszammes[den] > 0) {
                r[2] = "Absence:";
                r[3] = abszammes[den] == 1 ? "Uznávaná" : "Neplacená";
            }
            std::vector<MSession> day_sessions;
            if (!holiday && abszammes[den] == 0 && broken.count(name)) {
                // The day's row has its weekday and date; the build stops.
                rows.push_back(r);
                ++discards;
                return;
            }
            if (!holiday && abszammes[den] == 0 && file) {
                for (const MSession& s : file->records)
                    if (s.den == den && s.mes == m) day_sessions.push_back(s);
            }
            for (std::size_t i = 0; i + 1 < day_sessions.size(); ++i)
                for (std::size_t j = i + 1; j < day_sessions.size(); ++j)
                    if (day_sessions[i].a > day_sessions[j].a)
                        std::swap(day_sessions[i], day_sessions[j]);
            if (day_sessions.empty()) rows.push_back(r);
            for (std::size_t i = 0; i < day_sessions.size(); ++i) {
                Row sr = r;
                if (i > 0) sr[0] = "";
                session_cells(sr, day_sessions[i]);
                rows.push_back(sr);
            }
        }
        rest();
    }

    void show() {
        mes = TODAY_MONTH - 1;
        rok = 1;
        zam = employees.empty() ? -1 : 0;
        if (vzam != -1) {
            if (vrok < 8) rok = vrok;
            if (vmes < 12) mes = vmes;
            if (vzam < static_cast<int>(employees.size())) zam = vzam;
        }
        build();
        rest();
        old.clear();
    }

    void reset_icon() {
        mes = TODAY_MONTH - 1;
        rok = 1;
        zam = employees.empty() ? -1 : 0;
        build();
    }

    // The time items a grid cell loads as; a time past the hour list loads as
    // the latest time the lists show.
    static std::pair<int, int> load_time(int64_t hours, int64_t minutes, int last_hour) {
        if (hours > last_hour) return {last_hour, 11};
        if (minutes > 55) minutes = 55;
        return {static_cast<int>(hours), static_cast<int>((minutes + 2) / 5)};
    }
    static std::pair<int64_t, int64_t> cell_time(const std::string& cell) {
        const auto colon = cell.find(':');
        const int64_t h = number_or_zero(cell.substr(0, colon));
        const int64_t m =
            colon == std::string::npos ? 0 : number_or_zero(cell.substr(colon + 1, 2));
        return {h, m};
    }
    static int code_item(const std::string& cell) {
        const int64_t v = number_or_zero(cell);
        return v == 1 || v == 2 ? static_cast<int>(v) : 0;
    }

    // A click on grid row `r` (0 = the title row), or the focus entering the
    // grid with row r current.
    void click(int r) {
        if (r < 1 || r > static_cast<int>(rows.size())) return;
        current = r;
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        rest();
        day = row[1].substr(0, row[1].find('.'));
        if (row[2] == "Svátek:") {
            day = "X";
        } else if (row[2] == "Absence:") {
            items[ABTYP] = row[3] == "Uznávaná" ? 0 : 1;
            combo_on[ABTYP] = button_on[ABULOZ] = button_on[ABSMAZ] = true;
        } else {
            const auto [ah, am] = cell_time(row[3]);
            const auto [dh, dm] = cell_time(row[4]);
            const int64_t old_a = ah * 60 + am, old_d = dh * 60 + dm;
            std::tie(items[PRHOD], items[PRMIN]) = load_time(ah, am, 23);
            std::tie(items[ODHOD], items[ODMIN]) = load_time(dh, dm, 24);
            items[PRKOD] = code_item(row[2]);
            items[ODKOD] = code_item(row[5]);
            for (int c = PRHOD; c <= ODKOD; ++c) combo_on[static_cast<std::size_t>(c)] = true;
            button_on[ULOZ] = button_on[SMAZ] = button_on[NOVY] = true;
            old = std::to_string(old_a) + "," + std::to_string(old_d);
            if (old_a == 0 && old_d == 0) {
                for (int c = PRHOD; c <= ODKOD; ++c) combo_on[static_cast<std::size_t>(c)] = false;
                button_on[ULOZ] = button_on[SMAZ] = false;
                button_on[NOVY] = button_on[ABNOVA] = true;
                old.clear();
                items.fill(-1);
            }
        }
    }

    void choose(int combo, int item) {
        if (combo_on[static_cast<std::size_t>(combo)])
            items[static_cast<std::size_t>(combo)] = item;
    }

    void new_session() {
        if (!button_on[NOVY]) return;
        for (int c = PRHOD; c <= ODKOD; ++c) combo_on[static_cast<std::size_t>(c)] = true;
        button_on[ULOZ] = true;
        button_on[SMAZ] = button_on[NOVY] = combo_on[ABTYP] = false;
        button_on[ABULOZ] = button_on[ABSMAZ] = button_on[ABNOVA] = false;
        items = {6, 0, 0, 14, 0, 0, -1};
        old.clear();
    }

    void new_absence() {
        if (!button_on[ABNOVA]) return;
        items[ABTYP] = 0;
        for (int c = PRHOD; c <= ODKOD; ++c) combo_on[static_cast<std::size_t>(c)] = false;
        button_on[ULOZ] = button_on[SMAZ] = button_on[NOVY] = false;
        combo_on[ABTYP] = button_on[ABULOZ] = true;
        button_on[ABSMAZ] = button_on[ABNOVA] = false;
        old.clear();
        for (int c = PRHOD; c <= ODKOD; ++c) items[static_cast<std::size_t>(c)] = -1;
    }

    std::pair<int32_t, int32_t> old_times() const {
        const auto comma = old.find(',');
        if (comma == std::string::npos) return {0, 0};
        return {static_cast<int32_t>(number_or_zero(trimmed(old.substr(0, comma)))),
                static_cast<int32_t>(number_or_zero(trimmed(old.substr(comma + 1))))};
    }
    int32_t oscis() const { return employees[static_cast<std::size_t>(zam)].oscis; }
    uint16_t day_number() const { return static_cast<uint16_t>(number_or_zero(day)); }

    void save_session() {
        if (!button_on[ULOZ]) return;
        const uint16_t den = day_number(), m = static_cast<uint16_t>(month());
        const auto [old_a, old_d] = old_times();
        int32_t a = items[PRHOD] * 60 + items[PRMIN] * 5;
        if (night && items[PRHOD] == 0 && items[PRMIN] == 0) a = 1;
        int32_t d = items[ODHOD] * 60 + items[ODMIN] * 5;
        if (items[ODHOD] == 24) d = 1439;
        const auto ka = static_cast<uint16_t>(items[PRKOD]),
                   kd = static_cast<uint16_t>(items[ODKOD]);
        const std::string name = session_file(oscis(), year());
        if (broken.count(name)) {
            errors.push_back("*");
            return;
        }
        auto& file = sessions[name];
        if (!file) file = MFile<MSession>{};
        bool done = false;
        for (MSession& s : file->records) {
            if (s.den == den && s.mes == m && s.a == old_a && s.d == old_d) {
                s = {den, m, a, ka, d, kd};
                done = true;
                break;
            }
        }
        if (!done) {
            for (MSession& s : file->records) {
                if (s.den == 0 && s.mes == 0 && s.a == 0 && s.d == 0) {
                    if (a > 0 || d > 0) s = {den, m, a, ka, d, kd};
                    done = true;
                    break;
                }
            }
        }
        if (!done && (a > 0 || d > 0)) file->append({den, m, a, ka, d, kd});
        build();
    }

    void delete_session() {
        if (!button_on[SMAZ]) return;
        const uint16_t den = day_number(), m = static_cast<uint16_t>(month());
        const auto [old_a, old_d] = old_times();
        const std::string name = session_file(oscis(), year());
        if (broken.count(name)) {
            errors.push_back("*");
            return;
        }
        auto& file = sessions[name];
        if (file) {
            for (MSession& s : file->records) {
                if (s.den == den && s.mes == m && s.a == old_a && s.d == old_d) {
                    s = {};
                    break;
                }
            }
        }
        build();
    }

    // The absence file must exist: without it the handler ends in the error
    // dialog and the grid is not built again.
    MAbsence* absence_of_day() {
        for (MAbsence& r : absences->records) {
            if (r.oscis == oscis() && r.den == day_number() && r.mes == month() && r.rok == year())
                return &r;
        }
        return nullptr;
    }

    void save_absence() {
        if (!button_on[ABULOZ]) return;
        if (!absences) {
            errors.push_back("File not found: nepritomnosti");
            return;
        }
        const auto kod = static_cast<uint16_t>(items[ABTYP] + 1);
        if (MAbsence* r = absence_of_day()) {
            r->kod = kod;
            r->pad1 = r->pad2 = 0;
        } else {
            const MAbsence fresh{day_number(), static_cast<uint16_t>(month()),
                                 static_cast<uint16_t>(year()), oscis(), kod};
            bool reused = false;
            for (MAbsence& slot : absences->records) {
                if (slot.oscis == 0) {
                    slot = fresh;
                    reused = true;
                    break;
                }
            }
            if (!reused) absences->append(fresh);
        }
        build();
    }

    void delete_absence() {
        if (!button_on[ABSMAZ]) return;
        if (!absences) {
            errors.push_back("File not found: nepritomnosti");
            return;
        }
        if (MAbsence* r = absence_of_day()) *r = {};
        build();
    }
};

// ---- Random data -----------------------------------------------------------

template <typename T>
const T& pick_one(std::mt19937& rng, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

int uniform(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Times as the imports and the editor leave them: on and off the five-minute
// steps, the two night halves, 00:00, and times past the hour lists.
const std::vector<int32_t> TIMES = {0,    0,    1,    1,    5,    355,  360,  361,  472,  473,
                                    478,  480,  600,  720,  780,  840,  870,  1000, 1320, 1435,
                                    1436, 1439, 1439, 1440, 1450, 1499, 1500, 1501, 3000, 100000};

// Months and years near the ones the walk shows, and a few no list can.
const std::vector<int> MONTHS = {2, 3, 3, 3, 4, 4, 12, 1, 0, 13};
const std::vector<int> YEARS = {2015, 2015, 2015, 2015, 2015, 2014,
                                2014, 2016, 2012, 2009, 2017, 0};

MSession random_session(std::mt19937& rng) {
    if (uniform(rng, 0, 7) == 0) {
        // A free slot; its codes are not tested.
        return MSession{0, 0, 0, static_cast<uint16_t>(uniform(rng, 0, 3) / 3), 0, 0};
    }
    MSession s;
    if (uniform(rng, 0, 1) == 0) {
        // A few busy days of March, whose sessions share arrivals now and then.
        s.den = static_cast<uint16_t>(pick_one(rng, std::vector<int>{2, 3, 16, 31}));
        s.mes = 3;
        s.a = pick_one(rng, std::vector<int32_t>{0, 1, 360, 360, 472, 840, 1439});
    } else {
        s.den = static_cast<uint16_t>(uniform(rng, 0, 20) == 0
                                          ? pick_one(rng, std::vector<int>{0, 32, 40})
                                          : uniform(rng, 1, 31));
        s.mes = static_cast<uint16_t>(pick_one(rng, MONTHS));
        s.a = pick_one(rng, TIMES);
    }
    s.d = pick_one(rng, TIMES);
    s.ka = static_cast<uint16_t>(pick_one(rng, std::vector<int>{0, 0, 0, 1, 2, 3}));
    s.kd = static_cast<uint16_t>(pick_one(rng, std::vector<int>{0, 0, 0, 1, 2, 3}));
    return s;
}

// Pads and a trailing piece as another writer may leave them.
uint16_t random_pad(std::mt19937& rng) {
    return static_cast<uint16_t>(uniform(rng, 0, 1) == 0 ? 0 : uniform(rng, 1, 0xFFFF));
}
Bytes random_tail(std::mt19937& rng, int record_size) {
    Bytes tail;
    if (uniform(rng, 0, 4) == 0) {
        const int n = uniform(rng, 1, record_size - 1);
        for (int i = 0; i < n; ++i) tail.push_back(static_cast<uint8_t>(uniform(rng, 1, 255)));
    }
    return tail;
}
template <typename R>
R with_pads(std::mt19937& rng, R r) {
    r.pad1 = random_pad(rng);
    r.pad2 = random_pad(rng);
    return r;
}

MFile<MSession> random_session_file(std::mt19937& rng) {
    std::vector<MSession> file;
    const int n = uniform(rng, 0, 40);
    for (int i = 0; i < n; ++i) {
        // Some records repeat an earlier one whole: two identical sessions.
        if (!file.empty() && uniform(rng, 0, 9) == 0) {
            file.push_back(file[static_cast<std::size_t>(uniform(rng, 0, int(file.size()) - 1))]);
        } else {
            file.push_back(with_pads(rng, random_session(rng)));
        }
    }
    return {file, random_tail(rng, 20)};
}

MAbsence random_absence(std::mt19937& rng, const std::vector<Employee>& employees) {
    if (uniform(rng, 0, 6) == 0) {
        // A free slot, one left by an employee's deletion keeping its date too.
        MAbsence r;
        if (uniform(rng, 0, 1) == 0) r = {4, 3, 2015, 0, 1};
        return r;
    }
    MAbsence r;
    r.den =
        static_cast<uint16_t>(uniform(rng, 0, 15) == 0 ? pick_one(rng, std::vector<int>{0, 32, 99})
                                                       : uniform(rng, 1, 31));
    r.mes = static_cast<uint16_t>(pick_one(rng, MONTHS));
    r.rok = static_cast<uint16_t>(pick_one(rng, YEARS));
    r.oscis = uniform(rng, 0, 4) == 0 ? 77 : pick_one(rng, employees).oscis;
    r.kod = static_cast<uint16_t>(pick_one(rng, std::vector<int>{0, 1, 1, 2, 2, 3}));
    return r;
}

const std::vector<std::string> HOLIDAY_NAMES = {"Den obnovy",   "",         "Velikonoční pondělí",
                                                "Svátek práce", "Absence:", "06:00"};

std::vector<MHoliday> random_holidays(std::mt19937& rng) {
    std::vector<MHoliday> table;
    const int n = uniform(rng, 0, 8);
    for (int i = 0; i < n; ++i) {
        table.push_back({uniform(rng, 1, 31), pick_one(rng, MONTHS),
                         pick_one(rng, std::vector<int>{0, 0, 2015, 2014, 2016}),
                         pick_one(rng, HOLIDAY_NAMES)});
    }
    return table;
}

const std::vector<Employee> STAFF = {
    {"Nováková Jana", 12}, {"Dvořák Petr", 3}, {"Malý Jan", 1}, {"Říha Ondřej", 65530}};

// ---- The walk --------------------------------------------------------------

struct EditingWalk : EditingFixture {
    std::mt19937 rng;
    Model model;
    std::string step_log;

    explicit EditingWalk(unsigned seed) : rng(seed) {
        // The fixture's employees give way to this walk's.
        const int staff = seed % 11 == 0 ? 0 : uniform(rng, 1, 4);
        state.replace_employees({});
        for (int i = 0; i < staff; ++i) {
            const Employee& e = STAFF[static_cast<std::size_t>(i)];
            state.append_employee({e.name, static_cast<uint16_t>(e.oscis), ""});
            model.employees.push_back(e);
        }
        model.holidays = random_holidays(rng);
        for (const MHoliday& h : model.holidays)
            state.SVATEK.push_back({h.den, h.mes, h.rok, h.name});
        for (const Employee& e : model.employees) {
            for (int year : {2015, 2014, 2016, 2012}) {
                if (uniform(rng, 0, 2) == 0) continue;
                auto file = random_session_file(rng);
                write_bytes(Model::session_file(e.oscis, year), file_bytes(file));
                model.sessions[Model::session_file(e.oscis, year)] = file;
            }
        }
        MFile<MAbsence> absences;
        const int n = model.employees.empty() ? 0 : uniform(rng, 0, 60);
        for (int i = 0; i < n; ++i)
            absences.records.push_back(with_pads(rng, random_absence(rng, model.employees)));
        absences.tail = random_tail(rng, 16);
        write_bytes(store::FABSENCE, file_bytes(absences));
        model.absences = absences;
        if (uniform(rng, 0, 1) == 0) set_night(true);
    }

    void set_night(bool on) {
        if (on) {
            store::create_marker(store::FNOCNI);
        } else {
            fs::remove(store::FNOCNI);
        }
        model.night = on;
    }

    int data_rows() const { return static_cast<int>(model.rows.size()); }

    void show() {
        tab->TabSheet3Show();
        model.show();
    }
    void choose_employee() {
        const int count = static_cast<int>(model.employees.size());
        if (count == 0) {
            employees().choose(0);  // nothing to choose: no change
            return;
        }
        const int i = uniform(rng, 0, count - 1);
        employees().choose(i);
        model.zam = i;
        model.build();
    }
    // Months around the data's, and every other now and then.
    int random_month() {
        return uniform(rng, 0, 3) == 0 ? uniform(rng, 0, 11) : uniform(rng, 1, 3);
    }
    int random_year() { return uniform(rng, 0, 3) == 0 ? uniform(rng, 0, 7) : uniform(rng, 1, 2); }

    // Half the time a row with something stored (a holiday, an absence, a
    // session), else any row, the title row and one past the last included.
    int random_row() {
        std::vector<int> stored;
        for (int r = 1; r <= data_rows(); ++r) {
            const Row& cells = model.rows[static_cast<std::size_t>(r - 1)];
            if (!cells[2].empty() || !cells[3].empty()) stored.push_back(r);
        }
        if (!stored.empty() && uniform(rng, 0, 1) == 0) return pick_one(rng, stored);
        return uniform(rng, 0, data_rows() + 1);
    }
    void click_row() {
        const int r = random_row();
        if (r <= data_rows() && uniform(rng, 0, 3) == 0) {
            // The title row made current too: the focus entering there
            // changes nothing.
            grid().set_current(uniform(rng, 1, 6), r);
            grid().enter();
            model.current = r;
            model.click(r);
        } else {
            grid().click_cell(r, uniform(rng, 0, 6));
            model.click(r);
        }
    }
    void enter_grid() {
        grid().enter();
        model.click(model.current);
    }
    void choose_combo() {
        const int c = uniform(rng, 0, 6);
        const int last = COMBO_ITEMS[static_cast<std::size_t>(c)] - 1;
        // The first and the last item (00:00, hour 24) more often than the rest.
        const int item =
            uniform(rng, 0, 2) == 0 ? (uniform(rng, 0, 1) == 0 ? 0 : last) : uniform(rng, 0, last);
        combo(COMBOS[static_cast<std::size_t>(c)]).choose(item);
        model.choose(c, item);
    }
    // The user picks both times, each hour and minute item in turn; often
    // 00:00, sometimes to 00:00, now and then both 00:00.
    void pick_times() {
        if (uniform(rng, 0, 5) == 0) {
            for (int c : {PRHOD, PRMIN, ODHOD, ODMIN}) {
                combo(COMBOS[static_cast<std::size_t>(c)]).choose(0);
                model.choose(c, 0);
            }
            return;
        }
        const int ah = uniform(rng, 0, 1) == 0 ? 0 : uniform(rng, 0, 23);
        const int am = ah == 0 && uniform(rng, 0, 1) == 0 ? 0 : uniform(rng, 0, 11);
        const int dh =
            uniform(rng, 0, 2) == 0 ? pick_one(rng, std::vector<int>{0, 24}) : uniform(rng, 0, 24);
        const int dm = dh == 0 && uniform(rng, 0, 1) == 0 ? 0 : uniform(rng, 0, 11);
        const std::array<std::pair<int, int>, 4> picks = {
            std::pair{PRHOD, ah}, std::pair{PRMIN, am}, std::pair{ODHOD, dh}, std::pair{ODMIN, dm}};
        for (const auto& [c, item] : picks) {
            combo(COMBOS[static_cast<std::size_t>(c)]).choose(item);
            model.choose(c, item);
        }
    }
    void press(int b) { button(BUTTONS[static_cast<std::size_t>(b)]).click(); }
    // One of the buttons the model has enabled, as a user goes on after a click.
    void press_enabled() {
        std::vector<int> on;
        for (int b = ULOZ; b <= ABNOVA; ++b)
            if (model.button_on[static_cast<std::size_t>(b)]) on.push_back(b);
        if (on.empty()) return click_row();
        const int b = pick_one(rng, on);
        static constexpr std::array<int, 6> OP_OF = {14, 16, 9, 17, 18, 10};
        step(OP_OF[static_cast<std::size_t>(b)]);
    }

    // What an import or another tab may do to the files between two steps.
    void change_files_behind() {
        switch (uniform(rng, 0, 5)) {
            case 0:
            case 1: {
                if (model.employees.empty()) return;
                const Employee& e = pick_one(rng, model.employees);
                const std::string name = Model::session_file(e.oscis, model.year());
                if (model.broken.count(name)) return;
                auto& file = model.sessions[name];
                if (!file) file = MFile<MSession>{};
                file->append(with_pads(rng, random_session(rng)));
                write_bytes(name, file_bytes(*file));
                break;
            }
            case 2:
                if (model.absences && !model.employees.empty()) {
                    model.absences->append(with_pads(rng, random_absence(rng, model.employees)));
                    write_bytes(store::FABSENCE, file_bytes(*model.absences));
                }
                break;
            case 4: {
                // The shown employee's session file of the year turns into a
                // directory, which no read or write gets through, and back.
                if (model.zam < 0) return;
                const std::string name = Model::session_file(model.oscis(), model.year());
                if (model.broken.erase(name)) {
                    fs::remove(name);
                    if (model.sessions[name]) write_bytes(name, file_bytes(*model.sessions[name]));
                } else {
                    fs::remove(name);
                    fs::create_directory(name);
                    model.broken.insert(name);
                }
                break;
            }
            case 3:
                // Now and then the absence file goes missing, and comes back empty.
                if (model.absences && uniform(rng, 0, 2) == 0) {
                    fs::remove(store::FABSENCE);
                    model.absences.reset();
                } else if (!model.absences) {
                    write_bytes(store::FABSENCE, {});
                    model.absences = MFile<MAbsence>{};
                }
                break;
            case 5: {
                // The shown employee's session file of the year is deleted.
                if (model.zam < 0) return;
                const std::string name = Model::session_file(model.oscis(), model.year());
                if (model.broken.count(name)) return;
                fs::remove(name);
                model.sessions[name].reset();
                break;
            }
        }
    }

    void step(int op) {
        switch (op) {
            case 0:
                show();
                break;
            case 1:
                choose_employee();
                break;
            case 2: {
                const int i = random_month();
                months().choose(i);
                model.mes = i;
                model.build();
                break;
            }
            case 3: {
                const int i = random_year();
                years().choose(i);
                model.rok = i;
                model.build();
                break;
            }
            case 4:
            case 5:
            case 6:
            case 7:
                click_row();
                break;
            case 8:
                enter_grid();
                break;
            case 9:
                press(NOVY);
                model.new_session();
                break;
            case 10:
                press(ABNOVA);
                model.new_absence();
                break;
            case 11:
            case 12:
            case 13:
                choose_combo();
                break;
            case 14:
            case 15:
                press(ULOZ);
                model.save_session();
                break;
            case 16:
                press(SMAZ);
                model.delete_session();
                break;
            case 17:
                press(ABULOZ);
                model.save_absence();
                break;
            case 18:
                press(ABSMAZ);
                model.delete_absence();
                break;
            case 19:
                get<ui::Image>("Image6").click();
                model.reset_icon();
                break;
            case 20:
                set_night(!model.night);
                break;
            case 21:
                change_files_behind();
                break;
            case 22:
                press_enabled();
                break;
            case 23:
                pick_times();
                break;
        }
    }

    void compare() {
        // Files.
        ASSERT_EQ(fs::exists(store::FABSENCE), model.absences.has_value()) << step_log;
        if (model.absences) {
            ASSERT_EQ(read_bytes(store::FABSENCE), file_bytes(*model.absences)) << step_log;
        }
        for (const Employee& e : STAFF) {
            for (int year = TODAY_YEAR - 6; year <= TODAY_YEAR + 1; ++year) {
                const std::string name = Model::session_file(e.oscis, year);
                if (model.broken.count(name)) {
                    ASSERT_TRUE(fs::is_directory(name)) << name << step_log;
                    continue;
                }
                const auto it = model.sessions.find(name);
                const bool stored = it != model.sessions.end() && it->second.has_value();
                ASSERT_EQ(fs::exists(name), stored) << name << step_log;
                if (stored) {
                    ASSERT_EQ(read_bytes(name), file_bytes(*it->second)) << name << step_log;
                }
            }
        }
        // Failures, and the normal cursor after each of them too.
        ASSERT_EQ(app.errors.size(), model.errors.size()) << step_log;
        for (std::size_t i = 0; i < app.errors.size(); ++i) {
            if (model.errors[i] != "*") {
                ASSERT_EQ(app.errors[i], model.errors[i]) << step_log;
            }
        }
        ASSERT_EQ(app.cursor(), ui::Cursor::Normal) << step_log;
        ASSERT_EQ(static_cast<int>(testing_support::take_discarded(app).size()), model.discards)
            << step_log;
        model.discards = 0;
        // Lists and the remembered selection.
        ASSERT_EQ(employees().item_index(), model.zam) << step_log;
        ASSERT_EQ(months().item_index(), model.mes) << step_log;
        ASSERT_EQ(years().item_index(), model.rok) << step_log;
        ASSERT_EQ(state.VYBRANYZAM, model.vzam) << step_log;
        ASSERT_EQ(state.VYBRANYMES, model.vmes) << step_log;
        ASSERT_EQ(state.VYBRANYROK, model.vrok) << step_log;
        // The grid, cell by cell.
        ASSERT_EQ(grid().row_count(), data_rows() + 1) << step_log;
        for (int r = 1; r <= data_rows(); ++r)
            ASSERT_EQ(row(r), model.rows[static_cast<std::size_t>(r - 1)])
                << "row " << r << step_log;
        // The editors and the two labels.
        for (std::size_t c = 0; c < COMBOS.size(); ++c) {
            ASSERT_EQ(combo(COMBOS[c]).item_index(), model.items[c]) << COMBOS[c] << step_log;
            ASSERT_EQ(combo(COMBOS[c]).enabled(), model.combo_on[c]) << COMBOS[c] << step_log;
        }
        for (std::size_t b = 0; b < BUTTONS.size(); ++b)
            ASSERT_EQ(button(BUTTONS[b]).enabled(), model.button_on[b]) << BUTTONS[b] << step_log;
        ASSERT_EQ(day_label().caption(), model.day) << step_log;
        ASSERT_EQ(old_times().caption(), model.old) << step_log;
        ASSERT_FALSE(old_times().visible()) << step_log;
    }
};

TEST(EditingModel, RandomUserStepsKeepFilesGridAndEditorsAsTheModelSays) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        EditingWalk w(seed);
        w.show();
        w.compare();
        for (int i = 0; i < 150 && !testing::Test::HasFatalFailure(); ++i) {
            // Clicks, choices and the buttons come far more often than the rest.
            static const std::vector<int> OPS = {
                0,  1,  2,  3,  4, 5, 6,  7,  8,  9,  9,  10, 10, 11, 12, 13, 14, 15, 16, 17,
                18, 19, 20, 21, 4, 5, 14, 15, 11, 12, 16, 17, 22, 22, 22, 22, 22, 22, 23, 23};
            const int op = pick_one(w.rng, OPS);
            w.step_log.append(" ").append(std::to_string(op));
            w.step(op);
            if (!testing::Test::HasFatalFailure()) w.compare();
        }
        if (testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "seed " << seed;
            return;
        }
    }
}

}  // namespace
