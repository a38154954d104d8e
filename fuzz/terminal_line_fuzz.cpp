// One line of a terminal log, read as every terminal type reads it. A line the
// reader takes must give a pass the files can hold under its own date and
// personal number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"
#include "fuzz_support.h"
#include "import/terminal_line.h"

namespace {

const std::vector<store::TZAM> EMPLOYEES = {{"Novák Jan", 7, ""}, {"Dvořák Petr", 12, ""}};

bool is_employee(uint16_t oscis) {
    for (const store::TZAM& z : EMPLOYEES) {
        if (z.OSCIS == oscis) return true;
    }
    return false;
}

void check_line(const import::TerminalLine& t, import::TerminalType type) {
    const std::string where = " (" + std::string(import::button_name(type)) + ")";
    fuzz::check(!t.unknown || !t.memo_line.empty(),
                "an unknown employee without memo line" + where);
    if (t.erroneous) return;
    const store::TPRUCHODY& p = t.pass;
    fuzz::check(p.DEN >= 1 && p.DEN <= 31, "day " + std::to_string(p.DEN) + where);
    fuzz::check(t.month >= 1 && t.month <= 12, "month " + std::to_string(t.month) + where);
    fuzz::check(t.year > 2000 && t.year < 3000, "year " + std::to_string(t.year) + where);
    fuzz::check(p.KODKL <= 2, "absence code " + std::to_string(p.KODKL) + where);
    fuzz::check(t.unknown ? p.OSCIS == 0 : is_employee(p.OSCIS),
                "personal number " + std::to_string(p.OSCIS) + where);
    fuzz::check(t.hour >= 0 && t.minute >= 0 && p.CAS >= t.hour * 3600 + t.minute * 60,
                "time " + std::to_string(p.CAS) + where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The import run hands the reader each line trimmed.
    const std::string_view line = base::trim_view({reinterpret_cast<const char*>(data), size});
    for (std::string_view button : import::TERMINAL_BUTTONS) {
        const import::TerminalType type = *import::type_of_button(button);
        check_line(import::read_terminal_line(line, type, EMPLOYEES), type);
    }
    return 0;
}
