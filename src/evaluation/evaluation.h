#pragma once
// The monthly evaluation of one employee: for every day of a month the
// recognised time, the balance against the day's fund and the deducted breaks;
// for the month the recognised time, the fund, the balance, the weekend time and
// the night time. Pure logic over plain values; the store-backed run that reads
// the files lives in stored_month.h.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/records.h"
#include "store/state.h"

namespace evaluation {

struct Date {
    int year = 0, month = 0, day = 0;
};

// The two marker-file options, looked up afresh for every evaluation.
struct Options {
    bool DISPRES = false;  // break deduction is off
    bool NOCNIEN = false;  // night work is on
};

// Absence code per day of the month, index 1..31 (index 0 unused).
using AbsenceMap = std::array<uint16_t, 32>;

enum class DayKind { Holiday, Absence, Sessions, Empty };

// What is stored for one day of an employee, as the statement and the day
// editing grid both see it.
struct StoredDay {
    DayKind kind = DayKind::Empty;
    std::string NAZEV;  // the holiday's name (Holiday)
    uint16_t KOD = 0;   // the absence code (Absence)
    // The day's sessions in the order of evaluation, as read (Sessions).
    std::vector<store::TSEANCE> sessions;
};

struct DayResult : StoredDay {
    int DEN = 0;         // day of the month
    int CISLODNE = 0;    // weekday, 1 = Sunday .. 7 = Saturday
    int32_t FOND = 0;    // the day's fund as the norm gives it
    int32_t ODPRAC = 0;  // recognised minutes
    int32_t BALANC = 0;  // balance minutes
    int PRESTAVEK = 0;   // deducted 30-minute breaks
};

struct MonthResult {
    int32_t ODPRACMES = 0;
    int32_t FONDMES = 0;
    int32_t balance = 0;  // ODPRACMES - FONDMES
    int32_t VIKEND = 0;
    int32_t NOCNI = 0;
};

// Receives the evaluation's progress in day order.
class Sink {
  public:
    virtual ~Sink() = default;
    virtual void day_begins(int den, int cislodne) = 0;
    virtual void day_done(const DayResult& day) = 0;
    virtual void month_done(const MonthResult& month) = 0;
};

// The session records of the employee's year, asked for by every day that
// reaches its sessions. It may throw; the evaluation then ends at that day.
using SessionSource = std::function<const std::vector<store::TSEANCE>&()>;

struct Input {
    int32_t OSCIS = 0;
    uint16_t MES = 0;  // 1..12
    uint16_t ROK = 0;
    std::array<store::TNORMA, 7> NORMA{};  // [0] = Monday
    std::vector<store::TSVATEK> SVATEK;
    std::vector<store::TABSENCE> absences;  // the absence file in file order
    Options options;
    Date today;
};

// Rebuilds the absence map of one employee and month: records in file order,
// a later record of a day overriding an earlier one (code 0 removes the
// absence). Records of days outside 1..31 are ignored.
AbsenceMap absence_map(const std::vector<store::TABSENCE>& absences, int32_t oscis, uint16_t mes,
                       uint16_t rok);

// Orders a day's sessions by arrival (store::exchange_sort: its order of
// equal arrivals is part of the result).
void sort_by_arrival(std::vector<store::TSEANCE>& sessions);

// The day's record by precedence: the last matching holiday of the table
// (ROK 0 matches every year), else the whole-day absence of the map, else the
// day's sessions gathered in file order and sorted by arrival. The sessions
// are asked for only when neither of the first two applies.
StoredDay stored_day(const std::vector<store::TSVATEK>& svatek, const AbsenceMap& abszammes,
                     const SessionSource& sessions, int den, uint16_t mes, uint16_t rok);

// A session's length from its times, 0 when negative. With night work on, the
// two halves of a night shift split at midnight each get back the minute lost
// there: one more for an arrival of 00:01 and one more for a departure of 23:59.
int64_t session_length(int64_t arrival, int64_t departure, bool night_work);

// The weekday of a date, 1 = Sunday .. 7 = Saturday.
int weekday_from_sunday(int year, int month, int day);

// Runs the evaluation, reporting each day and the month to `sink` and updating
// `totals`: the three counts are added to along the way, the five minute totals
// assigned after the last day. An exception from `sessions` ends it at once and
// propagates, leaving the five minute totals as they were.
void evaluate(const Input& input, const SessionSource& sessions, store::StatementTotals& totals,
              Sink& sink);

}  // namespace evaluation
