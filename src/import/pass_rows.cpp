/*
 * Builds the pass browser's cell texts and converts between pass file names, period items and
 * employee items. For example, the name "pr5r2015" becomes the item "2015/5", and that item gives
 * back "pr5r2015" with month 5 and year 2015.
 */
#include "import/pass_rows.h"

#include "base/numbers.h"
#include "base/texts.h"
#include "base/utf8.h"
#include "store/employee_item.h"

namespace import {

namespace {

// A leading "0" below 10, as the listing has always shown it.
std::string padded(int64_t v) {
    std::string out = v < 10 ? "0" : "";
    out += std::to_string(v);
    return out;
}

// The first 30 characters after the "(", or of an item without one, may hold
// the ")". Counting bytes comes to the same: only one-byte characters stand
// between a "(" and the ")" of a number.
constexpr store::ItemCut PASS_LIST_CUT{.limit = 30, .from_start_without_open = true};

}  // namespace

std::string pass_time_text(uint16_t den, uint64_t month, uint64_t year, int32_t cas) {
    // For example, cas 45296 gives 12 hours, (45296 - 43200) / 60 = 34 minutes and 56 seconds; on
    // day 7 of 3/2015 the text is "07.03.2015 12:34:56".
    const int64_t hours = cas / 3600;
    const int64_t minutes = (cas - hours * 3600) / 60;
    const int64_t seconds = cas - hours * 3600 - minutes * 60;
    return padded(den) + "." + padded(static_cast<int64_t>(month)) + "." + std::to_string(year) +
           " " + padded(hours) + ":" + padded(minutes) + ":" + padded(seconds);
}

std::string pass_name_text(const store::TPRUCHODY& p,
                           const std::unordered_map<uint16_t, std::string>& names) {
    // A listed name wins, even for the number DELETED_EMPLOYEE.
    if (const auto it = names.find(p.OSCIS); it != names.end()) return it->second;
    return p.OSCIS == DELETED_EMPLOYEE ? "Vymazaný pracovník" : "Nezadaný pracovník";
}

std::string pass_code_text(const store::TPRUCHODY& p) {
    if (p.OSCIS == DELETED_EMPLOYEE) return "Měl os.číslo: " + std::to_string(p.KODKL);
    return std::to_string(p.KODKL);
}

std::string period_item(std::string_view name) {
    // The first two characters are skipped unchecked; a name of two characters or fewer gives the
    // item "/".
    const std::string_view rest = name.size() > 2 ? name.substr(2) : std::string_view{};
    const std::size_t r = rest.find('r');
    const std::string_view month = base::trim_view(rest.substr(0, r));
    const std::string_view year =
        r == std::string_view::npos ? std::string_view{} : base::trim_view(rest.substr(r + 1, 4));
    return std::string(year) + "/" + std::string(month);
}

std::string pass_file_of_period(std::string_view item, uint64_t& month, uint64_t& year) {
    month = year = 0;
    const std::size_t slash = item.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string year_text(base::trim_view(item.substr(0, slash)));
    const std::string month_text =
        base::trim(base::utf8::copy(item.substr(slash + 1), 0, 4, base::utf8::Rule::lenient));
    base::text_to_uint(year_text, year);
    base::text_to_uint(month_text, month);
    // Built from the texts, not from the parsed numbers.
    return "pr" + month_text + "r" + year_text;
}

int64_t employee_of_item(std::string_view item) {
    int64_t oscis = 0;
    if (const auto text = store::employee_item_number_text(item, PASS_LIST_CUT)) {
        base::text_to_int(*text, oscis);
    }
    // Stays 0, meaning all employees, when the item holds no number text.
    return oscis;
}

}  // namespace import
