/*
 * Counts the records of the pass, session, absence and import files by opening each one as a
 * record file of its record type and taking its size. It then emits the statistics lines one by
 * one with those counts.
 */
#include "masterdata/statistics.h"

#include <cstdint>
#include <vector>

#include "store/files.h"
#include "store/record_file.h"
#include "store/records.h"

namespace masterdata {

namespace {

// The whole records of one file; a missing file fails as every open does.
template <typename T>
int64_t records_in(const std::string& name) {
    store::RecordFile<T> f;
    f.open(name);
    const int64_t n = f.size();
    f.close();
    return n;
}

template <typename T>
int64_t records_in_all(const std::vector<std::string>& names) {
    int64_t total = 0;
    // Sums the per-file counts in the order the search lists the files; an empty list gives 0.
    for (const std::string& name : names) total += records_in<T>(name);
    return total;
}

}  // namespace

void statistics_lines(int employees, const std::function<void(const std::string&)>& emit) {
    emit("Statistika:");
    emit("Pracovníků: " + std::to_string(employees));
    emit("Průchodů: " +
         std::to_string(records_in_all<store::TPRUCHODY>(store::search_pass_files())));
    emit("Seancí: " +
         std::to_string(records_in_all<store::TSEANCE>(store::search_session_files())));
    emit("Absencí: " + std::to_string(records_in<store::TABSENCE>(store::FABSENCE)));
    emit("Importů: " + std::to_string(records_in<store::TIMPORT>(store::FIMPORT)));
}

}  // namespace masterdata
