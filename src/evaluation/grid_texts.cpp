/*
 * Formats evaluation results as the Czech texts of the statement grid and its two summary labels.
 * Every hh:mm rendering goes through base::duration_text, and values meant to leave a cell blank
 * produce empty strings.
 */
#include "evaluation/grid_texts.h"

#include "base/texts.h"

namespace evaluation {

std::string time_text(int32_t minutes) {
    if (minutes == 0) return "00:00 ??";
    return base::duration_text(minutes);
}

std::string code_text(uint16_t code) {
    return code > 0 ? std::to_string(code) : std::string();
}

std::string recognised_text(int32_t odprac, int32_t fond) {
    // A day with neither fund nor recognised time stays blank; a day with a fund but 0 recognised
    // still shows duration_text(0).
    if (odprac > 0 || fond > 0) return base::duration_text(odprac);
    return {};
}

std::string day_balance_text(int32_t balanc) {
    if (balanc == 0) return {};
    // A positive balance gets a space where the sign would be. The value is widened to int64
    // before negation so that the most negative int32 still has a positive counterpart.
    std::string out = balanc < 0 ? "-" : " ";
    out += base::duration_text(balanc < 0 ? -int64_t{balanc} : int64_t{balanc});
    return out;
}

std::string breaks_text(int prestavek) {
    if (prestavek == 1) return "30 min";
    // 0 breaks, or any count other than 1, 2 or 3, gives an empty cell.
    if (prestavek == 2 || prestavek == 3) return std::to_string(prestavek) + "x 30 min";
    return {};
}

std::string absence_text(uint16_t kod) {
    return kod == 1 ? "Uznávaná" : "Neplacená";
}

namespace {

// The month balance carries its sign only when negative.
std::string month_balance_text(int32_t balance) {
    std::string out = balance < 0 ? "-" : "";
    out += base::duration_text(balance < 0 ? -int64_t{balance} : int64_t{balance});
    return out;
}

}  // namespace

std::string month_summary_text(const MonthResult& m) {
    return "Odpracoval: " + base::duration_text(m.ODPRACMES) +
           ", Fond: " + base::duration_text(m.FONDMES) +
           ", Balanc: " + month_balance_text(m.balance);
}

std::string weekend_night_text(const MonthResult& m) {
    std::string out;
    if (m.VIKEND > 0) out = "Víkend: " + base::duration_text(m.VIKEND);
    if (m.NOCNI > 0) {
        // The ", " separator appears only when both parts are shown.
        if (m.VIKEND > 0) out += ", ";
        out += "Noční: " + base::duration_text(m.NOCNI);
    }
    return out;
}

}  // namespace evaluation
