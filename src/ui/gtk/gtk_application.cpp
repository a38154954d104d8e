#include "ui/gtk/gtk_application.h"

#include <gdkmm/cursor.h>
#include <gdkmm/display.h>
#include <glibmm/fileutils.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtk/gtk.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/stock.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <memory>
#include <stdexcept>
#include <thread>

#include "ui/gtk/realize.h"
#include "ui/gtk/view.h"

namespace ui::gtk {

namespace {

// Gtk::Main may be made once per process; every GtkApplication shares it.
void init_gtk(int& argc, char**& argv) {
    static std::unique_ptr<Gtk::Main> main;
    if (main) return;
    if (!gtk_init_check(&argc, &argv)) {
        throw std::runtime_error("Cannot open the display: is DISPLAY set to a running X server?");
    }
    main = std::make_unique<Gtk::Main>(argc, argv);
    // GTK takes the user's locale for its own texts; numbers the program
    // formats keep the decimal point whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
}

// Enough to drain a burst of events without spinning forever on a source that
// keeps itself busy.
constexpr int MAX_ITERATIONS_PER_PUMP = 100000;

// The title of message boxes and error dialogs.
constexpr const char* DIALOG_TITLE = "Kalvino";

enum ErrorResponse { GO_ON = 1, END_PROGRAM = 2 };

std::string absolute(const std::string& name) {
    if (name.empty() || Glib::path_is_absolute(name)) return name;
    return Glib::build_filename(Glib::get_current_dir(), name);
}

// Whether GTK is handling a click or a key press that went to `window`.
bool input_inside(Gtk::Window& window) {
    GdkEvent* event = gtk_get_current_event();
    if (!event) return false;
    const bool input = event->type == GDK_BUTTON_PRESS || event->type == GDK_2BUTTON_PRESS ||
                       event->type == GDK_BUTTON_RELEASE || event->type == GDK_KEY_PRESS ||
                       event->type == GDK_KEY_RELEASE;
    GtkWidget* target = gtk_get_event_widget(event);
    const bool inside = target && gtk_widget_get_toplevel(target) == GTK_WIDGET(window.gobj());
    gdk_event_free(event);
    return input && inside;
}

// How wide a line of a wrapping label gets at most: GTK wraps one at half the
// screen's width or less.
int widest_line(GtkLabel* label) {
    return (gdk_screen_get_width(gtk_widget_get_screen(GTK_WIDGET(label))) + 1) / 2;
}

int text_width(GtkLabel* label, const std::string& text) {
    PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(label), text.c_str());
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
}

// A message's lines break at spaces only: left to Pango, a path breaks after
// a "/" or a "-" as well, and its parts no longer read as one name. A word
// wider than a line can be breaks between letters instead (Pango keeps each
// letter whole), so that no box grows wider than the screen; it breaks there
// without the hyphen Pango would draw at the line's end, which the shown
// name does not hold.
void break_at_spaces_only(GtkLabel* label) {
    gtk_widget_ensure_style(GTK_WIDGET(label));
    const std::string text = gtk_label_get_text(label);
    const int widest = widest_line(label);
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_insert_hyphens_new(FALSE));
    std::size_t word = text.find_first_not_of(' ');
    while (word != std::string::npos) {
        const std::size_t end = std::min(text.find(' ', word), text.size());
        if (text_width(label, text.substr(word, end - word)) <= widest) {
            PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
            keep->start_index = static_cast<guint>(word);
            keep->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attrs, keep);
        }
        word = text.find_first_not_of(' ', end);
    }
    gtk_label_set_attributes(label, attrs);
    pango_attr_list_unref(attrs);
    gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
}

// Every wrapping label of a message box, its message among them.
void break_messages_at_spaces_only(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget) && gtk_label_get_line_wrap(GTK_LABEL(widget))) {
        break_at_spaces_only(GTK_LABEL(widget));
    }
    if (!GTK_IS_CONTAINER(widget)) return;
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer) { break_messages_at_spaces_only(child); }, nullptr);
}

// A modal box of the kind with the text and an OK button.
void run_box(const std::string& text, Gtk::MessageType kind, Gtk::Window* parent) {
    Gtk::MessageDialog dialog(screen_text(text), false, kind, Gtk::BUTTONS_OK, true);
    break_messages_at_spaces_only(GTK_WIDGET(dialog.gobj()));
    if (parent) dialog.set_transient_for(*parent);
    dialog.set_title(DIALOG_TITLE);
    dialog.run();
}

// The open dialog starts in the folder of the file chosen before, with that
// file selected, or else in the working directory; left to itself GTK starts
// on its recently used files.
void start_in_folder_of(Gtk::FileChooserDialog& dialog, const std::string& chosen_before) {
    const std::string file = absolute(chosen_before);
    const std::string folder = file.empty() ? "" : Glib::path_get_dirname(file);
    if (folder.empty() || !Glib::file_test(folder, Glib::FILE_TEST_IS_DIR)) {
        dialog.set_current_folder(Glib::get_current_dir());
        return;
    }
    dialog.set_current_folder(folder);
    if (Glib::file_test(file, Glib::FILE_TEST_EXISTS)) dialog.select_filename(file);
}

}  // namespace

GtkApplication::GtkApplication(int& argc, char**& argv) {
    init_gtk(argc, argv);
}

GtkApplication::GtkApplication() {
    static char name[] = "kalvino";
    static char* args[] = {name, nullptr};
    int argc = 1;
    char** argv = args;
    init_gtk(argc, argv);
}

GtkApplication::~GtkApplication() {
    idle_.disconnect();
    if (main_) {
        gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr,
                              nullptr);
    }
}

void GtkApplication::handle_display_event(GdkEvent* event, void* app) {
    if (event->type == GDK_DELETE &&
        static_cast<GtkApplication*>(app)->close_past_modal_box(event)) {
        return;
    }
    gtk_main_do_event(event);
}

// A modal box (a run's summary, say) keeps input from the main window, and GTK
// drops the window manager's close with it. The close is the user's wish to
// end the program, so the window still gets it: the loop then ends as soon as
// the handler that shows the box returns.
bool GtkApplication::close_past_modal_box(GdkEvent* event) {
    Gtk::Window* main = main_ ? gtk_window_of(*main_) : nullptr;
    GtkWidget* grab = gtk_grab_get_current();
    if (!main || !grab || gtk_widget_get_toplevel(grab) == GTK_WIDGET(main->gobj())) return false;
    if (gtk_get_event_widget(event) != GTK_WIDGET(main->gobj())) return false;
    gtk_widget_event(GTK_WIDGET(main->gobj()), event);
    return true;
}

void GtkApplication::process_messages_if_pending(const std::function<void()>& prepare) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_events_ < EVENT_LOOK_INTERVAL && now - last_flush_ < FLUSH_INTERVAL) return;
    handle_events(prepare);
}

// Events are handled on every call, so a Stop pressed meanwhile is seen at
// once; the views are refreshed (and so redrawn) only every FLUSH_INTERVAL,
// and once more when the loop goes idle.
void GtkApplication::handle_events(const std::function<void()>& prepare) {
    const bool due = std::chrono::steady_clock::now() - last_flush_ >= FLUSH_INTERVAL;
    if (due) {
        flush();
    } else {
        idle_.disconnect();  // not within this pump; a change made by an event brings it back
    }
    // Every handler of the program starts in the guard, so redraws and other
    // events GTK handles itself need no preparation.
    if (prepare) prepare_handlers(prepare);
    pump_events();
    const std::exception_ptr failure = prepare ? end_prepare_handlers() : nullptr;
    if (!dirty_.empty()) flush_when_idle();
    last_events_ = std::chrono::steady_clock::now();
    if (failure) std::rethrow_exception(failure);
}

void GtkApplication::pump_events() {
    for (int i = 0; i < MAX_ITERATIONS_PER_PUMP && Gtk::Main::events_pending(); ++i) {
        Gtk::Main::iteration(false);
    }
}

void GtkApplication::sleep_ms(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The parent of a modal dialog about to run. The dialog pauses the program,
// so the windows behind it are brought up to the model first.
Gtk::Window* GtkApplication::prepare_dialog_parent() {
    flush();
    Gtk::Window* parent = main_ ? gtk_window_of(*main_) : nullptr;
    return parent && parent->get_visible() ? parent : nullptr;
}

void GtkApplication::message_box(const std::string& text) {
    run_box(text, Gtk::MESSAGE_INFO, prepare_dialog_parent());
}

void GtkApplication::error_box(const std::string& text) {
    run_box(text, Gtk::MESSAGE_ERROR, prepare_dialog_parent());
}

ErrorChoice GtkApplication::error_dialog(const std::string& message) {
    Gtk::MessageDialog dialog(screen_text(message), false, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_NONE,
                              true);
    break_messages_at_spaces_only(GTK_WIDGET(dialog.gobj()));
    if (Gtk::Window* parent = prepare_dialog_parent()) dialog.set_transient_for(*parent);
    dialog.set_title(DIALOG_TITLE);
    dialog.add_button("Pokračovat", GO_ON);
    dialog.add_button("Ukončit program", END_PROGRAM);
    dialog.set_default_response(GO_ON);
    return dialog.run() == END_PROGRAM ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

FileDialogResult GtkApplication::open_dialog(const FileDialogRequest& request) {
    Gtk::FileChooserDialog dialog(screen_text(request.title), Gtk::FILE_CHOOSER_ACTION_OPEN);
    if (Gtk::Window* parent = prepare_dialog_parent()) dialog.set_transient_for(*parent);
    dialog.add_button(Gtk::Stock::CANCEL, Gtk::RESPONSE_CANCEL);
    dialog.add_button(Gtk::Stock::OPEN, Gtk::RESPONSE_OK);
    start_in_folder_of(dialog, request.file_name);
    // The name follows the file the user selects in the dialog, also on
    // cancel; with nothing selected the previous name stays. GTK selects the
    // first row of every folder it opens by itself: that is no choice.
    std::string selected = request.file_name;
    dialog.signal_selection_changed().connect([&] {
        if (input_inside(dialog)) selected = dialog.get_filename();
    });
    if (dialog.run() != Gtk::RESPONSE_OK) return {false, selected};
    const std::string name = dialog.get_filename();
    return {true, name.empty() ? selected : name};
}

FileDialogResult GtkApplication::save_dialog(const FileDialogRequest& request) {
    Gtk::FileChooserDialog dialog(screen_text(request.title), Gtk::FILE_CHOOSER_ACTION_SAVE);
    if (Gtk::Window* parent = prepare_dialog_parent()) dialog.set_transient_for(*parent);
    dialog.add_button(Gtk::Stock::CANCEL, Gtk::RESPONSE_CANCEL);
    dialog.add_button(Gtk::Stock::SAVE, Gtk::RESPONSE_OK);
    dialog.set_do_overwrite_confirmation(false);
    const std::string& preset = request.file_name;
    if (preset.find('/') != std::string::npos) {
        dialog.set_filename(absolute(preset));
    } else {
        dialog.set_current_folder(Glib::get_current_dir());
        dialog.set_current_name(preset);
    }
    if (dialog.run() != Gtk::RESPONSE_OK) return {false, preset};
    return {true, dialog.get_filename()};
}

void GtkApplication::terminate() {
    terminated_ = true;
    quit_loop();
}

void GtkApplication::run(Window& main_window) {
    main_ = &main_window;
    gdk_event_handler_set(&GtkApplication::handle_display_event, this, nullptr);
    if (!terminated_) Gtk::Main::run();
    flush();
}

void GtkApplication::quit_loop() {
    if (Gtk::Main::level() > 0) Gtk::Main::quit();
}

void GtkApplication::defer(Deferred* view) {
    if (!deferred(view)) dirty_.push_back(view);
    flush_when_idle();
}

void GtkApplication::flush_when_idle() {
    if (idle_.connected()) return;
    // Before GTK's own resize and redraw idles, so a frame shows the result.
    idle_ = Glib::signal_idle().connect(
        [this] {
            flush();
            return false;
        },
        Glib::PRIORITY_HIGH_IDLE);
}

void GtkApplication::cancel(Deferred* view) {
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), view), dirty_.end());
}

bool GtkApplication::deferred(const Deferred* view) const {
    return std::find(dirty_.begin(), dirty_.end(), view) != dirty_.end();
}

void GtkApplication::flush() {
    idle_.disconnect();
    last_flush_ = std::chrono::steady_clock::now();
    // A refresh may mark views again (it should not); those wait for the next pass.
    std::vector<Deferred*> views;
    views.swap(dirty_);
    for (Deferred* v : views) v->refresh();
}

void GtkApplication::apply_cursor(Gtk::Window& window) const {
    Glib::RefPtr<Gdk::Window> gdk_window = window.get_window();
    if (!gdk_window) return;
    if (cursor() == Cursor::Busy) {
        gdk_window->set_cursor(Gdk::Cursor(Gdk::WATCH));
    } else {
        gdk_window->set_cursor();
    }
}

void GtkApplication::cursor_changed() {
    for (Gtk::Window* w : Gtk::Window::list_toplevels()) apply_cursor(*w);
    if (auto display = Gdk::Display::get_default()) display->flush();
}

}  // namespace ui::gtk
