#pragma once
// Small builders for the evaluation tests: times as "hh:mm", norms, sessions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "evaluation/evaluation.h"
#include "store/records.h"
#include "support/record_printers.h"

namespace eval_test {

// "hh:mm" to minutes since midnight.
inline int32_t hm(const std::string& t) {
    return std::stoi(t.substr(0, t.find(':'))) * 60 + std::stoi(t.substr(t.find(':') + 1));
}

struct Norm {
    std::string start, end, fund;  // "hh:mm"; the end may be "24:00"
};

inline store::TNORMA norm_record(uint16_t weekday, const Norm& n) {
    const auto h = [](const std::string& t) { return static_cast<uint16_t>(hm(t) / 60); };
    const auto m = [](const std::string& t) { return static_cast<uint16_t>(hm(t) % 60); };
    return store::TNORMA{weekday, h(n.start), m(n.start), h(n.end), m(n.end), h(n.fund), m(n.fund)};
}

// The same norm on every weekday.
inline std::array<store::TNORMA, 7> week_of(const Norm& n) {
    std::array<store::TNORMA, 7> week{};
    for (uint16_t d = 1; d <= 7; ++d) week[d - 1] = norm_record(d, n);
    return week;
}

// Monday to Friday 06:00-18:00 with 08:00, the weekend 00:00-00:00 with nothing.
inline std::array<store::TNORMA, 7> default_week() {
    std::array<store::TNORMA, 7> week{};
    for (uint16_t d = 1; d <= 7; ++d) {
        week[d - 1] = d <= 5 ? norm_record(d, {"06:00", "18:00", "08:00"})
                             : norm_record(d, {"00:00", "00:00", "00:00"});
    }
    return week;
}

struct Sess {
    std::string arrival;
    uint16_t arrival_code;
    std::string departure;  // "00:00" for an open session
    uint16_t departure_code;
};

inline store::TSEANCE session(int day, int month, const Sess& s) {
    store::TSEANCE r;
    r.DEN = static_cast<uint16_t>(day);
    r.MES = static_cast<uint16_t>(month);
    r.CASPR = hm(s.arrival);
    r.KODPR = s.arrival_code;
    r.CASOD = hm(s.departure);
    r.KODOD = s.departure_code;
    return r;
}

inline store::TABSENCE absence(int day, int month, int year, int32_t oscis, uint16_t kod) {
    store::TABSENCE r;
    r.DEN = static_cast<uint16_t>(day);
    r.MES = static_cast<uint16_t>(month);
    r.ROK = static_cast<uint16_t>(year);
    r.OSCIS = oscis;
    r.KOD = kod;
    return r;
}

inline store::TSVATEK holiday(int day, int month, int year, const std::string& name) {
    return store::TSVATEK{day, month, year, name};
}

// Everything one evaluation delivered, collected.
struct Statement {
    std::vector<evaluation::DayResult> days;
    evaluation::MonthResult month;
};

// The evaluation over session records held in memory, its days and month collected.
inline Statement evaluate(const evaluation::Input& input,
                          const std::vector<store::TSEANCE>& sessions,
                          store::StatementTotals& totals) {
    struct Collecting : evaluation::Sink {
        Statement out;
        void day_begins(int, int) override {}
        void day_done(const evaluation::DayResult& day) override { out.days.push_back(day); }
        void month_done(const evaluation::MonthResult& month) override { out.month = month; }
    } sink;
    evaluation::evaluate(
        input, [&sessions]() -> const std::vector<store::TSEANCE>& { return sessions; }, totals,
        sink);
    return sink.out;
}

}  // namespace eval_test
