#pragma once
// The texts of the statement grid and its two summary labels.
#include <cstdint>
#include <string>

#include "evaluation/evaluation.h"

namespace evaluation {

// The status line's warning shown whenever a time of 00:00 appears.
inline const std::string ZERO_TIME_WARNING =
    "?? ... Hodnota času 00:00 znamená chybnou nebo nezadanou hodnotu - řádek se "
    "nevyhodnocuje";

// What the day grids show on a holiday's and on a whole-day absence's row; the
// day editing tab tells its row kinds by them.
inline const std::string HOLIDAY_LABEL = "Svátek:";
inline const std::string ABSENCE_LABEL = "Absence:";

// An arrival or departure as hh:mm; an unset time (0) is "00:00 ??".
std::string time_text(int32_t minutes);
// A session code in decimal when above 0, else empty.
std::string code_text(uint16_t code);
// "Uznáno": the recognised time when it or the fund is above 0, else empty.
std::string recognised_text(int32_t odprac, int32_t fond);
// "Balanc" of a day: "-hh:mm" when negative, " hh:mm" when positive, else empty.
std::string day_balance_text(int32_t balanc);
// "Přestávky": "30 min", "2x 30 min", "3x 30 min", or empty.
std::string breaks_text(int prestavek);
// "Uznávaná" for code 1, "Neplacená" for any other.
std::string absence_text(uint16_t kod);

// "Odpracoval: ..., Fond: ..., Balanc: ...".
std::string month_summary_text(const MonthResult& month);
// "Víkend: ..." and/or "Noční: ...", each only when above 0.
std::string weekend_night_text(const MonthResult& month);

}  // namespace evaluation
