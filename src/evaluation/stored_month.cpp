#include "evaluation/stored_month.h"

#include <array>

#include "store/files.h"
#include "store/patterns.h"
#include "store/record_file.h"

namespace evaluation {

const std::vector<store::TSEANCE>& SessionFileReader::read() {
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
            if (per_day[s.DEN]++ < MAX_SESSIONS_OF_DAY) month.push_back(s);
        }
        f.close();
    }
    records_ = std::move(month);
    read_ = true;
    return records_;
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
    in.absences = store::read_all<store::TABSENCE>(store::FABSENCE);
    SessionFileReader reader(store::session_file_name(oscis, rok), mes);
    evaluate(in, reader.source(), state.totals, sink);
}

}  // namespace evaluation
