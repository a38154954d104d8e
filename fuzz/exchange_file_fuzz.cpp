// A whole exchange file read line by line into a scratch directory that holds
// two employees and an empty absence file, as the import run reads it. After
// the file: the employee table and its file agree, every pass and session file
// the reader wrote is one the program's searches find, and every record the
// reader stored is whole and passes the reader's own checks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"
#include "fuzz_support.h"
#include "import/exchange_reader.h"
#include "import/run_files.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"
#include "support/lines.h"

namespace {

using store::TABSENCE;
using store::TPRUCHODY;
using store::TSEANCE;
using store::TZAM;

void check_employees(const store::State& state) {
    fuzz::check(state.employees().size() <= store::MAXPRAC, "more than 500 employees");
    std::set<uint16_t> numbers;
    for (const TZAM& z : state.employees()) {
        fuzz::check(z.OSCIS > 0, "an employee with personal number 0");
        fuzz::check(numbers.insert(z.OSCIS).second,
                    "personal number " + std::to_string(z.OSCIS) + " twice");
    }
    // No slot here is the placeholder of "Nový", so the file holds every one,
    // whatever its name.
    fuzz::check(store::read_all<TZAM>(store::FPRACOVNICI) == state.employees(),
                "the employee file differs from the table");
}

// A pass or session file that the program's searches do not find is data the
// program never reads again.
void check_found(const std::string& name, const std::vector<std::string>& found) {
    fuzz::check(std::find(found.begin(), found.end(), name) != found.end(),
                "the reader wrote " + name + ", which no search finds");
}

void check_passes(const std::string& name) {
    for (const TPRUCHODY& p : store::read_all<TPRUCHODY>(name)) {
        fuzz::check(p.OSCIS > 0 && p.DEN > 0, name + ": a pass the reader refuses");
    }
}

void check_sessions(const std::string& name) {
    for (const TSEANCE& s : store::read_all<TSEANCE>(name)) {
        fuzz::check(s.DEN > 0 && s.MES > 0, name + ": a session the reader refuses");
    }
}

void check_absences() {
    for (const TABSENCE& a : store::read_all<TABSENCE>(store::FABSENCE)) {
        fuzz::check(a.OSCIS > 0 && a.DEN > 0 && a.MES > 0 && a.ROK > 2000,
                    "an absence the reader refuses");
    }
}

// Every file in the directory is one the reader may write, of whole records.
void check_files() {
    fuzz::check_whole_records();
    const std::vector<std::string> pass_files = store::search_pass_files();
    const std::vector<std::string> session_files = store::search_session_files();
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name == store::FPRACOVNICI || name == store::FABSENCE) continue;
        if (fuzz::numbered_name(name, "pr")) {
            check_found(name, pass_files);
            check_passes(name);
        } else if (fuzz::numbered_name(name, "se")) {
            check_found(name, session_files);
            check_sessions(name);
        } else {
            fuzz::fail("the reader wrote " + name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ScratchRun scratch;
    store::State state;
    state.replace_employees({{"Novák Jan", 7, "Sklad"}, {"Dvořák Petr", 12, ""}});
    store::rewrite_whole<TZAM>(store::FPRACOVNICI, state.employees(), false);
    store::rewrite_whole<TABSENCE>(store::FABSENCE, {}, false);
    {
        import::RunFiles files;
        import::ExchangeReader reader(state, files);
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        for (const std::string& line : testing_support::split_lines(text)) {
            reader.read_line(base::trim_view(line));
        }
        // As at the end of a run: every change is on the disk.
        files.before_events();
        files.after_events();
    }
    check_employees(state);
    check_absences();
    check_files();
    return 0;
}
