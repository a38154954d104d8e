// The handler guard: what a failing handler leaves behind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace {

using Strings = std::vector<std::string>;

struct GuardFixture {
    ui::HeadlessApplication app;
    ui::Window window{app, "Form"};
    ui::Button& button = window.add<ui::Button>(nullptr, "Button");
};

TEST(Guard, ShowsTheFailureAndEndsOnlyTheHandler) {
    const struct {
        const char* what;
        std::function<void()> fail;
        std::string shown;
    } cases[] = {
        {"file error names the file", [] { throw base::FileError("File not found", "pracovnici"); },
         "File not found: pracovnici"},
        {"file error without a name", [] { throw base::FileError("Disk full", ""); }, "Disk full"},
        {"any other failure", [] { throw std::runtime_error("Neplatné číslo"); }, "Neplatné číslo"},
        {"something that is no exception", [] { throw 42; }, "Unknown error"},
    };
    for (const auto& c : cases) {
        GuardFixture f;
        bool went_on = false;
        f.button.on_click = [&] {
            f.app.set_cursor(ui::Cursor::Busy);
            c.fail();
            went_on = true;
        };
        f.button.click();
        EXPECT_EQ(f.app.errors, Strings{c.shown}) << c.what;
        EXPECT_FALSE(went_on) << c.what;
        // A failed handler never leaves the busy cursor on.
        EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal) << c.what;
        EXPECT_FALSE(f.app.terminated) << c.what;

        // A failure a view discards is passed on with the same text, shown to nobody.
        ui::HeadlessApplication quiet;
        try {
            c.fail();
        } catch (...) {
            quiet.discard_failure();
        }
        EXPECT_EQ(quiet.discarded, Strings{c.shown}) << c.what;
        EXPECT_TRUE(quiet.errors.empty()) << c.what;
    }
}

TEST(Guard, EndProgramTerminatesAndGoOnDoesNot) {
    for (auto answer : {ui::ErrorChoice::GoOn, ui::ErrorChoice::EndProgram}) {
        GuardFixture f;
        f.app.error_answer = answer;
        f.button.on_click = [] { throw std::runtime_error("x"); };
        f.button.click();
        EXPECT_EQ(f.app.terminated, answer == ui::ErrorChoice::EndProgram);
    }
    GuardFixture f;
    f.button.on_click = [] {};
    f.button.click();
    EXPECT_TRUE(f.app.errors.empty());
}

TEST(Guard, HandlerNestedInProcessMessagesFailsOnItsOwn) {
    GuardFixture f;
    auto& stop = f.window.add<ui::Button>(nullptr, "Stop");
    stop.on_click = [] { throw base::FileError("Access denied", "import"); };
    Strings log;
    f.button.on_click = [&] {
        f.app.set_cursor(ui::Cursor::Busy);
        f.app.queue([&] { stop.click(); });
        f.app.process_messages();
        // The long operation goes on after the nested failure was shown.
        log.push_back("after nested failure");
        f.app.set_cursor(ui::Cursor::Busy);
        throw std::runtime_error("outer");
    };
    f.button.click();
    EXPECT_EQ(log, Strings{"after nested failure"});
    EXPECT_EQ(f.app.errors, (Strings{"Access denied: import", "outer"}));
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

TEST(Guard, ProgrammaticEventsFailIntoTheCallingHandler) {
    // A check box set from code runs its change directly, so a failure there
    // ends the handler that set it, with one dialog.
    GuardFixture f;
    auto& check = f.window.add<ui::CheckBox>(nullptr, "Check");
    check.on_change = [] { throw std::runtime_error("change failed"); };
    bool went_on = false;
    f.button.on_click = [&] {
        check.set_checked(true);
        went_on = true;
    };
    f.button.click();
    EXPECT_FALSE(went_on);
    EXPECT_EQ(f.app.errors, Strings{"change failed"});
    EXPECT_TRUE(check.checked());
}

}  // namespace
