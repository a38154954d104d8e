#include "ui/application.h"

#include <exception>
#include <utility>

#include "base/file_error.h"

namespace ui {

std::string failure_text(const std::exception& e) {
    if (auto* file_error = dynamic_cast<const base::FileError*>(&e)) {
        if (!file_error->file().empty()) {
            return std::string(file_error->what()) + ": " + file_error->file();
        }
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

void Application::prepare_handlers(std::function<void()> prepare) {
    prepare_ = std::move(prepare);
    prepare_failure_ = nullptr;
}

std::exception_ptr Application::end_prepare_handlers() {
    prepare_ = nullptr;
    return std::exchange(prepare_failure_, nullptr);
}

void Application::guard(const std::function<void()>& handler) {
    if (prepare_) {
        const std::function<void()> prepare = std::exchange(prepare_, nullptr);
        try {
            prepare();
        } catch (...) {
            prepare_failure_ = std::current_exception();
        }
    }
    // Handlers wait until the failure of their preparation has been raised.
    if (prepare_failure_) return;
    std::string message;
    try {
        handler();
        return;
    } catch (...) {
        message = current_failure_text();
    }
    // The dialog runs outside the catch block, so a handler it lets run may throw
    // again without touching this exception.
    show_failure(message);
}

void Application::show_failure(const std::string& message) {
    // A failed handler must not leave the busy cursor on for good.
    set_cursor(Cursor::Normal);
    if (error_dialog(message) == ErrorChoice::EndProgram) terminate();
}

void Application::discard_failure() {
    failure_discarded(current_failure_text());
}

void Application::run_discarding_failures(const std::function<void()>& run) {
    try {
        run();
    } catch (...) {
        discard_failure();
        set_cursor(Cursor::Normal);
    }
}

}  // namespace ui
