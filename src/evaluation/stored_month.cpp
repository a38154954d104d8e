/*
 * Reads one employee's month from the files, keeping the memory bounded. Sessions are filtered to
 * the month and capped per day, and read once per run. Absences keep only the last record per day.
 * run_evaluation assembles these with the state's tables and marker flags and runs the evaluation.
 */
#include "evaluation/stored_month.h"

#include <array>
#include <optional>

#include "store/files.h"
#include "store/patterns.h"
#include "store/record_file.h"

namespace evaluation {

const std::vector<store::TSEANCE>& SessionFileReader::read() {
    // After the first call the kept records are returned without touching the file again.
    if (read_) return records_;
    std::vector<store::TSEANCE> month;
    std::array<std::size_t, 32> per_day{};  // index 1..31
    if (store::exists(name_)) {
        store::RecordFile<store::TSEANCE> f;
        f.open(name_);
        while (!f.eof()) {
            const store::TSEANCE s = f.read();
            // Only days 1..31 of the month are ever asked for.
            if (s.MES != mes_ || s.DEN < 1 || s.DEN > 31) continue;
            // The count rises even for records that are dropped, so only the first
            // MAX_SESSIONS_OF_DAY of a day are kept: the 1001st record of a day sees a count of
            // 1000 and is skipped.
            if (per_day[s.DEN]++ < MAX_SESSIONS_OF_DAY) month.push_back(s);
        }
        f.close();
    }
    records_ = std::move(month);
    read_ = true;
    return records_;
}

std::vector<store::TABSENCE> absences_of(int32_t oscis, uint16_t mes, uint16_t rok) {
    // Slot 0 is never filled; a later record of a day overwrites an earlier one, and the output
    // comes out in day order.
    std::array<std::optional<store::TABSENCE>, 32> last_of_day;  // index 1..31
    store::RecordFile<store::TABSENCE> f;
    f.open(store::FABSENCE);
    while (!f.eof()) {
        const store::TABSENCE a = f.read();
        // Only records of this employee, month and year with a day from 1 to 31 are considered.
        if (a.OSCIS != oscis || a.MES != mes || a.ROK != rok || a.DEN < 1 || a.DEN > 31) continue;
        last_of_day[a.DEN] = a;
    }
    f.close();
    std::vector<store::TABSENCE> out;
    for (const auto& a : last_of_day)
        if (a) out.push_back(*a);
    return out;
}

void run_evaluation(int32_t oscis, uint16_t mes, uint16_t rok, const Date& today,
                    store::State& state, Sink& sink) {
    Input in;
    in.OSCIS = oscis;
    in.MES = mes;
    in.ROK = rok;
    in.NORMA = state.NORMA;
    in.SVATEK = state.SVATEK;
    in.options.DISPRES = store::exists(store::FDISPRES);
    in.options.NOCNIEN = store::exists(store::FNOCNI);
    in.today = today;
    in.absences = absences_of(oscis, mes, rok);
    SessionFileReader reader(store::session_file_name(oscis, rok), mes);
    evaluate(in, reader.source(), state.totals, sink);
}

}  // namespace evaluation
