/*
 * Builds the end-of-run summary, the history time stamp, the progress position and the
 * terminal.def text from a run's counts and the clock; nothing here keeps state.
 */
#include "import/run_texts.h"

#include <cmath>

namespace import {

std::string summary_text(const RunCounts& c) {
    using std::to_string;
    std::string s;
    // With errors, correct lines are POC less CHYBA and duplicates appear only as a count; without
    // errors, newly added lines are POC less DUPLICIT.
    if (c.CHYBA > 0) {
        s = "Nalezeno " + to_string(c.CHYBA) + " chybných záznamů! Korektních bylo " +
            to_string(c.POC - c.CHYBA) + ".";
        if (c.DUPLICIT > 0) s += " Duplicitních " + to_string(c.DUPLICIT) + ".";
    } else {
        s = "Načteno " + to_string(c.POC) + " záznamů.";
        if (c.DUPLICIT > 0) {
            s += " Z toho vynechaných " + to_string(c.DUPLICIT) + " duplicitních. Nově přidáno " +
                 to_string(c.POC - c.DUPLICIT) + " záznamů.";
        } else {
            s += " Všech " + to_string(c.POC) + " úspěšně přidáno.";
        }
    }
    if (c.NEZNAMYCH > 0) s += " Neznámých pracovníků " + to_string(c.NEZNAMYCH) + ".";
    return s;
}

std::string history_time_stamp(const ui::DateTime& t) {
    using std::to_string;
    return to_string(t.day) + "." + to_string(t.month) + "." + to_string(t.year) + " " +
           to_string(t.hour) + ":" + to_string(t.minute) + ":" + to_string(t.second);
}

int progress_position(int32_t poc, int32_t maxpoc) {
    // A total of zero or less shows a full bar, so the division below never divides by zero.
    if (maxpoc <= 0) return 100;
    // nearbyint rounds halves to even in the default rounding mode.
    const double v = std::nearbyint(static_cast<double>(poc) * (100.0 / maxpoc));
    if (v <= 0) return 0;
    if (v >= 100) return 100;
    return static_cast<int>(v);
}

std::string terminal_def_text(std::string_view button) {
    return std::string(button) + "\n\n\n";
}

}  // namespace import
