// A whole import run of the headless program on a fresh data folder, as the
// user starts it on the import tab. The first byte picks the type (the seven
// terminal types, then "TVQ"); the second switches on night work (bit 0),
// switches off the duplicate check (bit 1), and may name a type (bits 3 to 7)
// the user picks when events run the first time, or the second (bit 2); the
// rest is the file. Whatever the file holds, the run ends with its summary
// and history record, leaves only whole records, and a run of terminal lines
// stores exactly the passes its summary counts as added.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "fuzz_support.h"
#include "import/terminal_type.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "ui/controls.h"
#include "ui/print/recording_printer.h"

namespace {

constexpr int TERMINALS = static_cast<int>(import::TERMINAL_BUTTONS.size());
constexpr int TYPES = TERMINALS + 1;  // the last is the exchange file

ui::RadioButton& type_button(ui::Window& form1, int type) {
    const std::string_view name =
        type < TERMINALS ? import::TERMINAL_BUTTONS[type] : import::TVQ_BUTTON;
    return form1.find<ui::RadioButton>(std::string(name));
}

// The number after `label` in the summary, 0 when the summary has none.
long number_after(const std::string& summary, const std::string& label) {
    const std::size_t at = summary.find(label);
    return at == std::string::npos ? 0
                                   : std::strtol(summary.c_str() + at + label.size(), nullptr, 10);
}

// A run of terminal lines on an empty folder appends every correct line that
// is no duplicate, so the pass files hold what the summary says was added.
void check_passes_added(const std::string& summary, int32_t correct) {
    const long duplicates =
        number_after(summary, "Duplicitních ") + number_after(summary, "vynechaných ");
    std::uintmax_t stored = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (fuzz::numbered_name(entry.path().filename().string(), "pr")) {
            stored += entry.file_size() / store::TPRUCHODY::size;
        }
    }
    fuzz::check(static_cast<long>(stored) == correct - duplicates,
                std::to_string(stored) + " passes stored after: " + summary);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int type = data[0] % TYPES;
    const bool night_work = data[1] & 1;
    const bool duplicates_off = data[1] & 2;
    const int switch_at = data[1] & 4 ? 2 : 1;
    const int switch_to = (data[1] >> 3) % (TYPES + 1) - 1;  // -1: no switch

    fuzz::ScratchRun scratch;
    fuzz::write_file("log", {reinterpret_cast<const char*>(data + 2), size - 2});
    if (night_work) store::create_marker(store::FNOCNI);

    fuzz::FuzzApplication app;
    ui::print::RecordingPrinter printer;
    app::MainWindow window(app, &printer);
    window.show();
    ui::Window& form1 = window.form1();
    form1.find<ui::PageControl>("PageControl1").choose_page(5);
    type_button(form1, type).choose();
    if (duplicates_off) form1.find<ui::CheckBox>("impbezduplicit").toggle();
    if (switch_to >= 0) {
        app.queue_at(switch_at, [&form1, switch_to] { type_button(form1, switch_to).choose(); });
    }
    app.open_answers.push_back({true, "log"});
    form1.find<ui::Button>("btnimportprochazet").click();
    form1.find<ui::Button>("btnimportstart").click();

    fuzz::check(app.errors.empty(), "the run failed: " + (app.errors.empty() ? "" : app.errors[0]));
    fuzz::check(app.messages.size() == 1, "the run showed no summary");
    const std::vector<store::TIMPORT> history = store::read_all<store::TIMPORT>(store::FIMPORT);
    fuzz::check(history.size() == 1, "the run left no history record");
    if (type < TERMINALS) {
        fuzz::check(fuzz::read_file(store::FTERMINAL) ==
                        std::string(import::TERMINAL_BUTTONS[type]) + "\n\n\n",
                    "terminal.def does not name the type");
        if (switch_to < TERMINALS) check_passes_added(app.messages[0], history[0].POCET);
    }
    fuzz::check_whole_records();
    return 0;
}
