#pragma once
// Application services behind one interface: a headless implementation for
// tests (headless_application.h) and a GTK one (src/ui/gtk).
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "ui/clock.h"

namespace ui {

enum class Cursor { Normal, Busy };

// What the user answered in the error dialog.
enum class ErrorChoice { GoOn, EndProgram };

struct FileDialogRequest {
    std::string title;
    std::string file_name;  // preset name (save) or the dialog's current name (open)
};

// The outcome of a file dialog. The open dialog's file name follows the file
// selected in it even when the user then cancels, so both are reported.
struct FileDialogResult {
    bool accepted = false;
    std::string file_name;
};

class Application {
  public:
    virtual ~Application() = default;

    // Lets the GUI process pending events (nested handlers may run here).
    virtual void process_messages() = 0;
    // The same for a run that keeps changes of its files in memory: `prepare`
    // runs right before the first handler of the program starts (the run
    // writes its changes there), and not at all when none starts. Should
    // `prepare` fail, no handler runs and its failure is raised here. A run
    // calls it hundreds of times a second: a GUI may look for events at most
    // every few milliseconds, handling those of the calls between at the next.
    virtual void process_messages_if_pending(const std::function<void()>& prepare) = 0;
    Cursor cursor() const { return cursor_; }
    void set_cursor(Cursor c) {
        cursor_ = c;
        cursor_changed();
    }
    virtual void sleep_ms(int ms) = 0;
    // A modal message box with the text and an OK button.
    virtual void message_box(const std::string& text) = 0;
    // A modal error box with the text and an OK button: a refusal the user
    // can only take note of, unlike the error dialog of a failure.
    virtual void error_box(const std::string& text) = 0;
    virtual FileDialogResult open_dialog(const FileDialogRequest& request) = 0;
    virtual FileDialogResult save_dialog(const FileDialogRequest& request) = 0;
    // Shows a failure; the user goes on or ends the program.
    virtual ErrorChoice error_dialog(const std::string& message) = 0;
    // Ends the program (after the error dialog's "end" answer).
    virtual void terminate() = 0;

    Clock& clock() { return *clock_; }
    void set_clock(Clock* clock) { clock_ = clock; }

    // The handler guard: runs a user-raised handler; a failure it throws is shown
    // in the error dialog (with the normal cursor set) and the handler ends there.
    void guard(const std::function<void()>& handler);
    // Shows a failure as the guard does: the normal cursor, the error dialog,
    // and the end of the program when the user chooses it.
    void show_failure(const std::string& message);

    // Drops the failure being handled; call it inside a catch block. Some views
    // discard their failures on purpose and show the user nothing; passing them
    // here lets a test tell an expected failure from a programming fault.
    void discard_failure();
    // Runs a view's run and drops whatever it throws: what it filled so far
    // stays, and the busy cursor goes back to normal, as nothing else would
    // ever reset it.
    void run_discarding_failures(const std::function<void()>& run);

  protected:
    virtual void cursor_changed() {}
    // Hears of each discarded failure, with the text the error dialog would show.
    virtual void failure_discarded(const std::string& message) = 0;
    // From now on the guard runs `prepare` once, right before the first
    // handler it starts.
    void prepare_handlers(std::function<void()> prepare);
    // Ends that; returns what `prepare` threw, if it ran and failed.
    std::exception_ptr end_prepare_handlers();

  private:
    Cursor cursor_ = Cursor::Normal;
    std::function<void()> prepare_;
    std::exception_ptr prepare_failure_;
    Clock* clock_ = &system_clock();
};

// The text the error dialog shows for a caught failure.
std::string failure_text(const std::exception& e);
// The same for the failure being handled (inside a catch block).
std::string current_failure_text();

}  // namespace ui
