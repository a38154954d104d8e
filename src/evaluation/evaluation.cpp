/*
 * Walks a month day by day. stored_day classifies each day as a holiday, an absence, a session day
 * or an empty day, and the recognised minutes and balance are then measured against the weekday's
 * norm fund. Session days go through evaluate_sessions, which clamps each session to the norm
 * window, applies the recognised-code rules, and sums presence, recognised and night minutes;
 * cap_recognised and deduct_breaks then bound the result and take off 30-minute breaks. The counts
 * in totals grow day by day, while the MonthSums are copied into totals only after the last day.
 */
#include "evaluation/evaluation.h"

#include <stdexcept>

#include "base/dates.h"
#include "store/exchange_sort.h"

namespace evaluation {

namespace {

// Night is the time before 06:00 and after 22:00.
constexpr int64_t NIGHT_END = 360;
constexpr int64_t NIGHT_START = 1320;
// The first and the last minute of a night shift split at midnight.
constexpr int64_t SHIFT_SECOND_HALF_START = 1;
constexpr int64_t SHIFT_FIRST_HALF_END = 1439;
constexpr uint16_t CODE_RECOGNISED = 1;
constexpr int64_t BREAK_LENGTH = 30;
// A break is due above each of these recognised lengths (tested on the
// value the previous test left).
constexpr std::array<int64_t, 3> BREAK_THRESHOLDS = {360, 690, 1020};

// Strictly later: today itself is not after today.
bool lies_after(const Date& d, const Date& today) {
    if (d.year != today.year) return d.year > today.year;
    if (d.month != today.month) return d.month > today.month;
    return d.day > today.day;
}

// The norm of one weekday in minutes. The window ends are 16-bit values, as
// they have always been stored in the evaluation.
struct DayNorm {
    int64_t fond = 0;
    int64_t start = 0;  // NORZAC
    int64_t end = 0;    // NORKON
};

// cislodne counts from Sunday while NORMA starts at Monday. Sunday (1) goes to 0, is replaced by 7
// and reads index 6; Monday (2) reads index 0.
DayNorm norm_of_day(const std::array<store::TNORMA, 7>& norma, int cislodne) {
    int dennormy = cislodne - 1;
    if (dennormy == 0) dennormy = 7;
    const store::TNORMA& n = norma[static_cast<std::size_t>(dennormy - 1)];
    DayNorm out;
    out.fond = int64_t{n.FONDHOD} * 60 + n.FONDMIN;
    out.start = static_cast<uint16_t>(n.ZACHOD * 60 + n.ZACMIN);
    out.end = static_cast<uint16_t>(n.KONHOD * 60 + n.KONMIN);
    return out;
}

// The last matching holiday, or nullptr.
const store::TSVATEK* holiday_of(const std::vector<store::TSVATEK>& svatek, int den, int mes,
                                 int rok) {
    const store::TSVATEK* found = nullptr;
    for (const auto& s : svatek) {
        // Each further match overwrites found, so the last matching entry wins.
        if (s.DEN == den && s.MES == mes && (s.ROK == 0 || s.ROK == rok)) found = &s;
    }
    return found;
}

std::vector<store::TSEANCE> sessions_of_day(const std::vector<store::TSEANCE>& all, int den,
                                            int mes) {
    std::vector<store::TSEANCE> out;
    for (const auto& s : all) {
        // File order is kept here; stored_day sorts afterwards.
        if (s.DEN == den && s.MES == mes) out.push_back(s);
    }
    return out;
}

// Night minutes of one clamped session: four independent tests.
int64_t night_minutes(int64_t a, int64_t d) {
    int64_t n = 0;
    // Example: 04:00 to 07:00 (240 to 420) hits only the second test, giving 120. 21:00 to 23:59
    // (1260 to 1439) hits only the fourth, giving 119 + 1 = 120. A span crossing both ends hits
    // both tests.
    if (a < NIGHT_END && d <= NIGHT_END) n += d - a + (a == SHIFT_SECOND_HALF_START ? 1 : 0);
    if (a < NIGHT_END && d > NIGHT_END) n += NIGHT_END - a + (a == SHIFT_SECOND_HALF_START ? 1 : 0);
    if (d > NIGHT_START && a >= NIGHT_START) n += d - a + (d == SHIFT_FIRST_HALF_END ? 1 : 0);
    if (d > NIGHT_START && a < NIGHT_START)
        n += d - NIGHT_START + (d == SHIFT_FIRST_HALF_END ? 1 : 0);
    return n;
}

void clamp(int64_t& a, int64_t& d, const DayNorm& norm) {
    // Times of 0 are left alone. Example: with a window of 420 to 930, an arrival at 405 becomes
    // 420.
    if (a > 0 && a < norm.start) a = norm.start;
    if (d > 0 && d > norm.end) d = norm.end;
}

struct SessionTotals {
    int64_t presence = 0;    // PRITOMEN
    int64_t recognised = 0;  // ODPRAC before the day totals
    int64_t night = 0;       // added to NOCNI
};

// The four code rules: a recognised code on an arrival or a departure lets a
// gap count as work.
void apply_code_rules(const std::vector<store::TSEANCE>& se, std::size_t i, int64_t prev_departure,
                      const DayNorm& norm, int64_t& a, int64_t& d) {
    const bool first = i == 0;
    const bool last = i + 1 == se.size();
    const store::TSEANCE& s = se[i];
    // Rule 1: a late first arrival with the recognised code moves back to the window start, e.g.
    // 08:00 becomes 07:00.
    if (first && a > 0 && s.KODPR == CODE_RECOGNISED && norm.start > 0 && a > norm.start) {
        a = norm.start;
    }
    // Rule 2: an early last departure with the recognised code is extended to the window end.
    if (last && d > 0 && s.KODOD == CODE_RECOGNISED && norm.end > 0 && d < norm.end) {
        d = norm.end;
    }
    // Rule 3: a recognised departure bridges the gap up to the next session's stored arrival,
    // which has not been clamped.
    if (!last && d > 0 && s.KODOD == CODE_RECOGNISED) {
        const int64_t next_arrival = se[i + 1].CASPR;
        if (next_arrival > 0 && next_arrival > d) d = next_arrival;
    }
    // Rule 4: a recognised arrival moves back to the previous session's departure, as that
    // departure stood after its own rules and second clamp.
    if (!first && a > 0 && s.KODPR == CODE_RECOGNISED && prev_departure > 0 && prev_departure < a) {
        a = prev_departure;
    }
}

SessionTotals evaluate_sessions(const std::vector<store::TSEANCE>& se, const DayNorm& norm,
                                bool night_work) {
    SessionTotals t;
    int64_t prev_departure = 0;
    for (std::size_t i = 0; i < se.size(); ++i) {
        int64_t a = se[i].CASPR;
        int64_t d = se[i].CASOD;
        // Presence uses the stored times before any zeroing or clamping.
        t.presence += session_length(a, d, night_work);
        // An unset time (00:00) makes the whole session count nothing further.
        if (a == 0 || d == 0) a = d = 0;
        clamp(a, d, norm);
        // Collapses a session that clamping pushed inside out to length 0, so the night tests see
        // no negative span.
        if (a > d) d = a;
        // Night time is measured before the code rules, so bridged gaps never count as night.
        if (night_work) t.night += night_minutes(a, d);
        apply_code_rules(se, i, prev_departure, norm, a, d);
        // Clamped again because rules 3 and 4 can move times outside the window.
        clamp(a, d, norm);
        t.recognised += session_length(a, d, night_work);
        prev_departure = d;
    }
    return t;
}

// The recognised time never exceeds the fund when presence was below it, nor
// the presence otherwise; the breaks deducted below are then added back first.
int64_t cap_recognised(int64_t odprac, int64_t pritomen, int64_t fond, bool breaks_on) {
    bool capped = false;
    // Example: fund 480, presence 450 and recognised 500. The cap gives 480, and the add-back
    // gives 510 (above 360 only). deduct_breaks then takes it back to 480 with one break, so the
    // day nets exactly its fund.
    if (pritomen < fond && odprac > fond) {
        odprac = fond;
        capped = true;
    } else if (pritomen >= fond && odprac > pritomen) {
        odprac = pritomen;
        capped = true;
    }
    if (capped && breaks_on) {
        for (int64_t threshold : BREAK_THRESHOLDS) {
            if (odprac > threshold) odprac += BREAK_LENGTH;
        }
    }
    return odprac;
}

// Each threshold is tested on the value already reduced. Example: 700 falls to 670 at the first
// threshold and is no longer above 690, so it yields one break.
int deduct_breaks(int64_t& odprac) {
    int prestavek = 0;
    for (int64_t threshold : BREAK_THRESHOLDS) {
        if (odprac > threshold) {
            odprac -= BREAK_LENGTH;
            ++prestavek;
        }
    }
    return prestavek;
}

bool is_weekend(int cislodne) {
    // 1 is Sunday and 7 is Saturday.
    return cislodne == 7 || cislodne == 1;
}

// Month accumulators, wide enough that no input can overflow them.
struct MonthSums {
    int64_t fondmes = 0;
    int64_t odpracmes = 0;
    int64_t vikend = 0;
    int64_t nocni = 0;
};

void evaluate_session_day(DayResult& day, const DayNorm& norm, const Options& options,
                          MonthSums& month, store::StatementTotals& totals) {
    // With DISPRES set, both the add-back in cap_recognised and the deduction are skipped.
    const bool breaks_on = !options.DISPRES;
    SessionTotals t = evaluate_sessions(day.sessions, norm, options.NOCNIEN);
    month.nocni += t.night;
    int64_t odprac = cap_recognised(t.recognised, t.presence, norm.fond, breaks_on);
    int prestavek = 0;
    if (breaks_on) {
        prestavek = deduct_breaks(odprac);
        totals.SESTPRESTAVEK += prestavek;
    }
    day.ODPRAC = static_cast<int32_t>(odprac);
    day.BALANC = static_cast<int32_t>(odprac - norm.fond);
    day.PRESTAVEK = prestavek;
    // Weekend time is counted after the breaks are taken off.
    if (is_weekend(day.CISLODNE)) month.vikend += odprac;
}

void evaluate_empty_day(DayResult& day, const DayNorm& norm, const Date& date, const Date& today,
                        MonthSums& month) {
    // With no positive fund, the day keeps its zero defaults and fondmes is left as it is.
    if (norm.fond <= 0) return;
    day.ODPRAC = 0;
    day.BALANC = static_cast<int32_t>(-norm.fond);
    // The fund that evaluate added for a future empty day is taken back and its balance is 0, so
    // days not yet reached show no deficit.
    if (lies_after(date, today)) {
        month.fondmes -= norm.fond;
        day.BALANC = 0;
    }
}

}  // namespace

int weekday_from_sunday(int year, int month, int day) {
    // ISO numbering runs from Monday = 1 to Sunday = 7; % 7 + 1 turns Sunday into 1 and Monday
    // into 2.
    return base::iso_weekday(year, month, day) % 7 + 1;
}

int64_t session_length(int64_t a, int64_t d, bool night_work) {
    // Example with night work: 00:01 to 05:00 gives 299 + 1 = 300, and 20:00 to 23:59 gives 239 +
    // 1 = 240.
    int64_t l = d - a;
    if (l < 0) l = 0;
    if (night_work && l > 0) {
        if (a == SHIFT_SECOND_HALF_START) ++l;
        if (d == SHIFT_FIRST_HALF_END) ++l;
    }
    return l;
}

AbsenceMap absence_map(const std::vector<store::TABSENCE>& absences, int32_t oscis, uint16_t mes,
                       uint16_t rok) {
    AbsenceMap map{};
    for (const auto& r : absences) {
        if (r.OSCIS != oscis || r.MES != mes || r.ROK != rok) continue;
        if (r.DEN < 1 || r.DEN > 31) continue;
        // A later record for the same day overwrites the earlier one in the map.
        map[r.DEN] = r.KOD;
    }
    return map;
}

void sort_by_arrival(std::vector<store::TSEANCE>& se) {
    store::exchange_sort(
        se, [](const store::TSEANCE& a, const store::TSEANCE& b) { return a.CASPR > b.CASPR; });
}

StoredDay stored_day(const std::vector<store::TSVATEK>& svatek, const AbsenceMap& abszammes,
                     const SessionSource& sessions, int den, uint16_t mes, uint16_t rok) {
    StoredDay day;
    // A day outside 1 to 31 reads as no absence, which keeps the array index in range.
    const uint16_t kod = den >= 1 && den <= 31 ? abszammes[static_cast<std::size_t>(den)] : 0;
    if (const store::TSVATEK* h = holiday_of(svatek, den, mes, rok)) {
        day.kind = DayKind::Holiday;
        day.NAZEV = h->NAZEV;
    } else if (kod != 0) {
        day.kind = DayKind::Absence;
        day.KOD = kod;
    } else {
        // The source is called only here, so holiday and absence days never reach it or any
        // exception it throws.
        day.sessions = sessions_of_day(sessions(), den, mes);
        if (!day.sessions.empty()) {
            day.kind = DayKind::Sessions;
            sort_by_arrival(day.sessions);
        }
    }
    return day;
}

void evaluate(const Input& in, const SessionSource& sessions, store::StatementTotals& totals,
              Sink& sink) {
    // Checked before days_in_month and the weekday lookup use the month and year.
    if (in.MES < 1 || in.MES > 12 || in.ROK < 1) throw std::invalid_argument("invalid month");
    const int maxden = base::days_in_month(in.ROK, in.MES);
    int cislodne = weekday_from_sunday(in.ROK, in.MES, 1);
    const AbsenceMap abszammes = absence_map(in.absences, in.OSCIS, in.MES, in.ROK);
    MonthSums month;

    for (int den = 1; den <= maxden; ++den) {
        sink.day_begins(den, cislodne);
        const DayNorm norm = norm_of_day(in.NORMA, cislodne);
        // The fund is added for every day before its kind is known; unpaid absences and future
        // empty days take it back.
        month.fondmes += norm.fond;
        DayResult day;
        day.DEN = den;
        day.CISLODNE = cislodne;
        day.FOND = static_cast<int32_t>(norm.fond);

        // Assigns only the StoredDay part, so DEN, CISLODNE and FOND set above are kept.
        static_cast<StoredDay&>(day) =
            stored_day(in.SVATEK, abszammes, sessions, den, in.MES, in.ROK);
        switch (day.kind) {
            case DayKind::Holiday:
                // A holiday is credited its full fund, so its balance stays 0.
                day.ODPRAC = day.FOND;
                break;
            case DayKind::Absence:
                totals.SESTABSENCI += 1;
                if (day.KOD == CODE_RECOGNISED) {
                    day.ODPRAC = day.FOND;
                } else {
                    // An unpaid absence leaves the month fund, and its ODPRAC and BALANC stay 0.
                    month.fondmes -= norm.fond;
                }
                break;
            case DayKind::Sessions:
                totals.SESTPRACDNI += 1;
                evaluate_session_day(day, norm, in.options, month, totals);
                break;
            case DayKind::Empty:
                evaluate_empty_day(day, norm, Date{in.ROK, in.MES, den}, in.today, month);
                break;
        }

        sink.day_done(day);
        // Every kind of day adds its ODPRAC, holidays and recognised absences included.
        month.odpracmes += day.ODPRAC;
        cislodne = cislodne == 7 ? 1 : cislodne + 1;
    }

    totals.SESTUZNANO = static_cast<int32_t>(month.odpracmes);
    totals.SESTFOND = static_cast<int32_t>(month.fondmes);
    totals.SESTBALANC = static_cast<int32_t>(month.odpracmes - month.fondmes);
    totals.SESTVIKEND = static_cast<int32_t>(month.vikend);
    totals.SESTNOCNI = static_cast<int32_t>(month.nocni);
    sink.month_done(MonthResult{totals.SESTUZNANO, totals.SESTFOND, totals.SESTBALANC,
                                totals.SESTVIKEND, totals.SESTNOCNI});
}

}  // namespace evaluation
