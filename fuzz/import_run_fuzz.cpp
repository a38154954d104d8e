// A whole import run of the headless program on a fresh data folder, as the
// user starts it on the import tab. The first byte picks the type (the seven
// terminal types, then "TVQ"); the second switches on night work, switches off
// the duplicate check, and may name a type the user picks while events run;
// the rest is the file. Whatever the file holds, the run ends with its summary
// and history record and leaves only whole records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "fuzz_support.h"
#include "import/terminal_type.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/headless_application.h"
#include "ui/print/recording_printer.h"

namespace {

constexpr int TYPES = 8;  // the seven terminal types and the exchange file

ui::RadioButton& type_button(ui::Window& form1, int type) {
    const std::string_view name = type < 7 ? import::TERMINAL_BUTTONS[type] : import::TVQ_BUTTON;
    return form1.find<ui::RadioButton>(std::string(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int type = data[0] % TYPES;
    const bool night_work = data[1] & 1;
    const bool duplicates_off = data[1] & 2;
    const int switch_to = (data[1] >> 2) % (TYPES + 1) - 1;  // -1: no switch

    fuzz::ScratchRun scratch;
    fuzz::write_file("log", {reinterpret_cast<const char*>(data + 2), size - 2});
    if (night_work) store::create_marker(store::FNOCNI);

    ui::FixedClock clock({2015, 3, 10, 9, 30, 0, 0});
    ui::HeadlessApplication app;
    app.set_clock(&clock);
    ui::print::RecordingPrinter printer;
    app::MainWindow window(app, &printer);
    window.show();
    ui::Window& form1 = window.form1();
    form1.find<ui::PageControl>("PageControl1").choose_page(5);
    type_button(form1, type).choose();
    if (duplicates_off) form1.find<ui::CheckBox>("impbezduplicit").toggle();
    if (switch_to >= 0) app.queue([&form1, switch_to] { type_button(form1, switch_to).choose(); });
    app.open_answers.push_back({true, "log"});
    form1.find<ui::Button>("btnimportprochazet").click();
    form1.find<ui::Button>("btnimportstart").click();

    fuzz::check(app.errors.empty(), "the run failed: " + (app.errors.empty() ? "" : app.errors[0]));
    fuzz::check(app.messages.size() == 1, "the run showed no summary");
    fuzz::check(store::read_all<store::TIMPORT>(store::FIMPORT).size() == 1,
                "the run left no history record");
    if (type < 7) {
        fuzz::check(fuzz::read_file(store::FTERMINAL) ==
                        std::string(import::TERMINAL_BUTTONS[type]) + "\n\n\n",
                    "terminal.def does not name the type");
    }
    fuzz::check_whole_records();
    return 0;
}
