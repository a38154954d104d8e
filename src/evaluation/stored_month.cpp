#include "evaluation/stored_month.h"

#include "store/files.h"
#include "store/patterns.h"

namespace evaluation {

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
    SessionFileReader reader(store::session_file_name(oscis, rok));
    evaluate(in, reader.source(), state.totals, sink);
}

}  // namespace evaluation
