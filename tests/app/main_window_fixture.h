/*
 * Each test gets its own window, a printer that records what it is sent, and a clock it can move.
 * After resetting window, open() may be called again to restart in the same directory.
 */
#pragma once
// The main window on the headless application, in a fresh working directory,
// with a fixed clock.
#include <memory>

#include "app/main_window.h"
#include "support/discards.h"
#include "support/temp_dir.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/print/recording_printer.h"

namespace testing_support {

struct MainWindowFixture {
    explicit MainWindowFixture(ui::DateTime now = {2015, 3, 10, 9, 30, 0, 0}) : clock(now) {
        app.set_clock(&clock);
    }
    // The body runs before any member is destroyed, so the discard check sees the app while window
    // still exists.
    ~MainWindowFixture() { expect_no_discards(app); }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;
    app::MainWindow& open() {
        window = std::make_unique<app::MainWindow>(app, &printer);
        window->show();
        return *window;
    }
    TempDir dir;
    ui::FixedClock clock;
    ui::HeadlessApplication app;
    ui::print::RecordingPrinter printer;
    std::unique_ptr<app::MainWindow> window;
};

}  // namespace testing_support
