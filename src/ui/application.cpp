#include "ui/application.h"

#include <exception>

#include "store/io_error.h"

namespace ui {

std::string failure_text(const std::exception& e) {
    if (auto* io = dynamic_cast<const store::IoError*>(&e)) {
        if (!io->file().empty()) return std::string(io->what()) + ": " + io->file();
    }
    return e.what();
}

std::string current_failure_text() {
    try {
        throw;
    } catch (const std::exception& e) {
        return failure_text(e);
    } catch (...) {
        return "Unknown error";
    }
}

void Application::guard(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (...) {
        message = current_failure_text();
    }
    // The dialog runs outside the catch block, so a handler it lets run may throw
    // again without touching this exception. A failed handler must not leave the
    // busy cursor on for good.
    set_cursor(Cursor::Normal);
    if (error_dialog(message) == ErrorChoice::EndProgram) terminate();
}

void Application::discard_failure() {
    failure_discarded(current_failure_text());
}

}  // namespace ui
