#pragma once
// The application services on GTK 2: the event loop, cursors, modal dialogs,
// and the coalesced refresh of views that are expensive to redraw.
#include <sigc++/connection.h>

#include <chrono>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/window.h"

namespace Gtk {
class Window;
}
typedef union _GdkEvent GdkEvent;

namespace ui::gtk {

// A view whose widget is rebuilt from the model at most once per pass of the
// event loop, however often the model changed meanwhile.
class Deferred {
  public:
    virtual ~Deferred() = default;
    virtual void refresh() = 0;
};

class GtkApplication : public Application {
  public:
    // Initialises GTK with the program's arguments. Throws std::runtime_error
    // when no display can be opened.
    GtkApplication(int& argc, char**& argv);
    GtkApplication();
    ~GtkApplication() override;
    GtkApplication(const GtkApplication&) = delete;
    GtkApplication& operator=(const GtkApplication&) = delete;

    void process_messages() override { handle_events({}); }
    void process_messages_if_pending(const std::function<void()>& prepare) override;
    void sleep_ms(int ms) override;
    void message_box(const std::string& text) override;
    void error_box(const std::string& text) override;
    FileDialogResult open_dialog(const FileDialogRequest& request) override;
    FileDialogResult save_dialog(const FileDialogRequest& request) override;
    ErrorChoice error_dialog(const std::string& message) override;
    // Ends the event loop; run() returns once the running handler is done.
    void terminate() override;
    bool terminated() const { return terminated_; }

    // Runs the event loop until the main window is closed or the program is
    // terminated. The window must have been realized.
    void run(Window& main_window);
    bool is_main(const Window& window) const { return main_ == &window; }
    // Ends the innermost run of the loop (the main window was closed).
    void quit_loop();

    // Marks a view for refresh: when the loop goes idle, before GTK redraws,
    // or in process_messages once the last refresh is FLUSH_INTERVAL old.
    void defer(Deferred* view);
    void cancel(Deferred* view);
    bool deferred(const Deferred* view) const;
    // Refreshes every marked view now.
    void flush();

    // How often a long run that keeps processing messages shows its progress:
    // ten times a second follows it smoothly, and each refresh lays out the
    // memo's lines and redraws, which a run should not pay for more often.
    static constexpr std::chrono::milliseconds FLUSH_INTERVAL{100};
    // Looking for pending events asks the display connection, a system call
    // each time; a run looks at most this often, later by less than anyone
    // can tell.
    static constexpr std::chrono::milliseconds EVENT_LOOK_INTERVAL{2};

    // Shows the current cursor on a toplevel (called when one is realized).
    void apply_cursor(Gtk::Window& window) const;

  protected:
    void cursor_changed() override;
    // The user is shown nothing, as the views that discard failures intend.
    void failure_discarded(const std::string&) override {}

  private:
    // Every event from the display passes here before GTK handles it.
    static void handle_display_event(GdkEvent* event, void* app);
    // Closes the main window on a close request that GTK would drop because
    // a modal box is up; returns whether it did.
    bool close_past_modal_box(GdkEvent* event);
    Gtk::Window* prepare_dialog_parent();
    // Refreshes the views when due, handles every pending event and notes when.
    void handle_events(const std::function<void()>& prepare);
    void pump_events();
    void flush_when_idle();
    bool terminated_ = false;
    const Window* main_ = nullptr;
    std::vector<Deferred*> dirty_;
    sigc::connection idle_;
    std::chrono::steady_clock::time_point last_flush_{};
    std::chrono::steady_clock::time_point last_events_{};  // the end of the last handle_events
};

}  // namespace ui::gtk
