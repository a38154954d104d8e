// Arbitrary bytes as the data files, then the headless program's start-up, a
// statement run for the first employees, the tabs that show the passes, the
// norm with the statistics and the holidays, a report run and the printouts of
// the statement and the report. The input is cut into pieces, one per file (see
// fuzz_support.h); a file no piece names is left for the start-up to create.
// Reading never writes: every file the input gave keeps its bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "fuzz_support.h"
#include "store/files.h"
#include "store/records.h"
#include "ui/controls.h"
#include "ui/print/recording_printer.h"

namespace {

constexpr int YEAR = fuzz::TODAY.year;
constexpr int MONTH = fuzz::TODAY.month;
// Runs of the statement, one per employee from the top of the list.
constexpr int STATEMENT_RUNS = 3;
// The tabs that only show what the files hold: the pass browser, the norm with
// the data statistics, the holidays.
constexpr int PASSES_PAGE = 4, NORM_PAGE = 3, HOLIDAYS_PAGE = 6, EDITING_PAGE = 2;

// The files a piece can be, by its kind modulo their count. A session piece
// begins with a byte choosing whose file it is, among the employees the
// employee piece gave (the sample employee, 1, without one).
const std::vector<std::string> FILES = {
    store::FPRACOVNICI, store::FSVATKY,   store::FNORMA,
    store::FIMPORT,     store::FABSENCE,  store::pass_file_name(MONTH, YEAR),
    "session",          store::FTERMINAL, store::FDISPRES,
    store::FNOCNI,
};

std::vector<uint16_t> personal_numbers(std::string_view employee_file) {
    std::vector<uint16_t> out;
    for (std::size_t at = 0; at + store::TZAM::size <= employee_file.size();
         at += store::TZAM::size) {
        out.push_back(
            store::TZAM::decode(reinterpret_cast<const uint8_t*>(employee_file.data() + at)).OSCIS);
    }
    if (out.empty()) out.push_back(1);
    return out;
}

// The file name and bytes of every piece; a later piece for the same file wins.
std::map<std::string, std::string> files_of(const std::vector<fuzz::Piece>& pieces) {
    std::map<std::string, std::string> files;
    std::vector<std::string_view> sessions;
    for (const fuzz::Piece& p : pieces) {
        const std::string& name = FILES[p.kind % FILES.size()];
        if (name == "session") {
            sessions.push_back(p.bytes);
        } else {
            files[name] = std::string(p.bytes);
        }
    }
    const std::vector<uint16_t> numbers = personal_numbers(files[store::FPRACOVNICI]);
    if (files[store::FPRACOVNICI].empty()) files.erase(store::FPRACOVNICI);
    for (std::string_view s : sessions) {
        const uint8_t pick = s.empty() ? 0 : static_cast<uint8_t>(s.front());
        const uint16_t oscis = numbers[pick % numbers.size()];
        files[store::session_file_name(oscis, YEAR)] = std::string(s.substr(s.empty() ? 0 : 1));
    }
    return files;
}

void run_statements(ui::Window& form1) {
    form1.find<ui::PageControl>("PageControl1").choose_page(1);
    auto& employees = form1.find<ui::ComboBox>("prohlboxzam");
    const int runs = std::min<int>(STATEMENT_RUNS, static_cast<int>(employees.items().size()));
    for (int i = 0; i < runs; ++i) employees.choose(i);
}

// The day grid of the statement's employees, each row clicked into the
// editors (which write nothing until saved).
void run_day_editing(ui::Window& form1) {
    form1.find<ui::PageControl>("PageControl1").choose_page(EDITING_PAGE);
    auto& employees = form1.find<ui::ComboBox>("deditzam");
    auto& grid = form1.find<ui::StringGrid>("deditgrid1");
    const int runs = std::min<int>(STATEMENT_RUNS, static_cast<int>(employees.items().size()));
    for (int i = 0; i < runs; ++i) {
        employees.choose(i);
        for (int r = 1; r < grid.row_count(); ++r) grid.click_cell(r, 1);
    }
}

void print(ui::Window& form2) {
    form2.find<ui::Button>("TiskButton1").click();
}

void run_report(ui::Window& form1) {
    form1.find<ui::PageControl>("PageControl1").choose_page(7);
    form1.find<ui::ComboBox>("sestboxrok").select(1);
    form1.find<ui::ComboBox>("sestboxmes").choose(MONTH - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ScratchRun scratch;
    const std::map<std::string, std::string> given = files_of(fuzz::cut_into_pieces(data, size));
    for (const auto& [name, bytes] : given) fuzz::write_file(name, bytes);

    fuzz::FuzzApplication app;
    ui::print::RecordingPrinter printer;
    {
        app::MainWindow window(app, &printer);
        window.show();
        ui::Window& form1 = window.form1();
        run_statements(form1);
        run_day_editing(form1);
        form1.find<ui::Image>("vypistisk").click();
        print(window.form2());
        auto& pages = form1.find<ui::PageControl>("PageControl1");
        for (int page : {PASSES_PAGE, NORM_PAGE, HOLIDAYS_PAGE}) pages.choose_page(page);
        run_report(form1);
        form1.find<ui::Button>("PrintBtn").click();
        print(window.form2());
    }
    for (const auto& [name, bytes] : given) {
        fuzz::check(fuzz::read_file(name) == bytes, name + " was changed by reading it");
    }
    return 0;
}
