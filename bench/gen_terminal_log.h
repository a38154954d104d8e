#pragma once
// A terminal log as a terminal of the first form writes it: 500 employees with
// four passes a day (arrival, lunch out, lunch in, departure), in time order,
// from 1 January 2015 on.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "store/records.h"

namespace bench_gen {

inline std::vector<store::TZAM> employees(int count) {
    std::vector<store::TZAM> out;
    for (int i = 1; i <= count; ++i) {
        out.push_back({"Zaměstnanec " + std::to_string(i), static_cast<uint16_t>(i), "Výroba"});
    }
    return out;
}

// `lines` lines of the log, each ended by CR LF as terminals write them,
// handed to `out` one at a time.
template <typename Out>
void terminal_log_lines(int lines, Out out, int employee_count = 500) {
    static const int pass_minutes[] = {6 * 60, 11 * 60 + 30, 12 * 60, 14 * 60 + 30};
    int year = 2015, month = 1, day = 1, written = 0;
    char buf[96];
    while (written < lines) {
        for (int pass = 0; pass < 4 && written < lines; ++pass) {
            for (int e = 1; e <= employee_count && written < lines; ++e, ++written) {
                // Employees pass one after another, a few seconds apart.
                const int second = pass_minutes[pass] * 60 + e * 7 % 1800;
                const int n = std::snprintf(buf, sizeof buf,
                                            "%d\t%04d-%02d-%02d %02d:%02d:%02d\t1\t%d\t0\t0\r\n", e,
                                            year, month, day, second / 3600, second / 60 % 60,
                                            second % 60, pass == 1 && e % 50 == 0 ? 7 : 0);
                out(std::string_view(buf, static_cast<std::size_t>(n)));
            }
        }
        if (++day > base::days_in_month(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

// The log written to a file a piece at a time, never held whole.
inline void write_terminal_log(const std::string& name, int lines, int employee_count = 500) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + name);
    terminal_log_lines(
        lines, [&](std::string_view line) { std::fwrite(line.data(), 1, line.size(), f); },
        employee_count);
    if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + name);
}

// An exchange file in the export's shape: every employee with `sessions` sessions
// (two a day from 1 January 2015) and one whole-day absence.
inline std::string exchange_file(int employee_count, int sessions) {
    std::string out = "# Export Kalvino - Tarvell \n";
    for (int e = 1; e <= employee_count; ++e) {
        out += "zam;" + std::to_string(e) + ";Zaměstnanec " + std::to_string(e) + ";Výroba\n";
        for (int s = 0; s < sessions; ++s) {
            const int day = s / 2 % 28 + 1, month = s / 56 % 12 + 1;
            out += "se;" + std::to_string(e) + ";" + std::to_string(day) + ";" +
                   std::to_string(month) + ";2015;" + (s % 2 ? "750;0;1000;0\n" : "360;0;690;1\n");
        }
    }
    for (int e = 1; e <= employee_count; ++e) {
        out += "ab;" + std::to_string(e) + ";" + std::to_string(e % 28 + 1) + ";3;2015;1\n";
    }
    return out + "# Export - Konec \n";
}

}  // namespace bench_gen
