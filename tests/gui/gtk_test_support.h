#pragma once
// Shared pieces of the tests that drive real GTK widgets under Xvfb.
#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "support/temp_dir.h"
#include "ui/clock.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/window.h"

namespace gtk_testing {

// GTK keeps the file chooser's settings in the user's configuration directory
// and rewrites them when a chooser closes, and its list of recently used files
// in the user's data directory. The GUI test programs point both at a scratch
// directory before GTK starts, so a test can set what a chooser finds there
// and never reads or rewrites the user's own settings or files.
class ScratchConfig {
  public:
    ScratchConfig() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "kalvino-config-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
        // GTK's own folder is there, as after its first run: a chooser that
        // has to make it loses a path, which the leak check would report.
        std::filesystem::create_directory(path_ / "gtk-2.0");
        setenv("XDG_CONFIG_HOME", tmpl.c_str(), 1);
        setenv("XDG_DATA_HOME", tmpl.c_str(), 1);
    }
    ~ScratchConfig() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchConfig(const ScratchConfig&) = delete;
    ScratchConfig& operator=(const ScratchConfig&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline const ScratchConfig scratch_config;

// Every warning or critical that GLib, GTK or their libraries log while the
// GUI tests run fails the test that caused it: each is a fault of the
// program's use of the toolkit (a wrong cast, a call on a destroyed widget).
class LogWatch {
  public:
    LogWatch() { g_log_set_default_handler(&LogWatch::on_log, nullptr); }

  private:
    static void on_log(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
        g_log_default_handler(domain, level, message, nullptr);
        if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
            ADD_FAILURE() << (domain ? domain : "") << " logged: " << message;
        }
    }
};

inline const LogWatch log_watch;

// Saves the location mode the next file chooser starts in: "filename-entry"
// (what GTK saves once a user has typed a path) or "path-bar".
inline void set_chooser_location_mode(const std::string& mode) {
    if (std::filesystem::path(g_get_user_config_dir()) != scratch_config.path()) {
        throw std::logic_error("GTK reads its settings outside the scratch directory");
    }
    const std::filesystem::path dir = scratch_config.path() / "gtk-2.0";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gtkfilechooser.ini")
        << "[Filechooser Settings]\nLocationMode=" << mode << "\n";
}

// Ends the test program when a test hangs (a dialog nobody answers, a loop
// that never ends, a loop stuck in one of its passes) instead of leaving CI
// waiting, and says what hung.
inline void arm_watchdog(unsigned seconds, const std::string& what = "GUI test") {
    static char text[256];
    static std::size_t length = 0;
    length = static_cast<std::size_t>(
        std::snprintf(text, sizeof text, "%.200s hung, giving up\n", what.c_str()));
    std::signal(SIGALRM, [](int) {
        (void)!write(2, text, length);
        _exit(3);
    });
    alarm(seconds);
}

// Lets GTK process what is pending, for at least `ms` milliseconds.
inline void pump(int ms = 100) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
    } while (std::chrono::steady_clock::now() < until);
}

// Lets GTK process what is pending until `done` holds, for at most `ms`
// milliseconds; returns whether it came to hold.
inline bool pump_until(const std::function<bool()>& done, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        pump(10);
    }
    return true;
}

// The GTK widget that takes a control's input.
template <typename T>
T& widget(const ui::Control& c) {
    auto* g = dynamic_cast<T*>(ui::gtk::widget_of(c));
    if (!g) throw std::logic_error("no widget of that kind for " + c.name());
    return *g;
}

// The GTK widget that takes the named control's input.
template <typename T>
T& widget(const ui::Window& w, const std::string& name) {
    return widget<T>(w.find<ui::Control>(name));
}

// The texts a tree view shows in one column, top to bottom.
inline std::vector<std::string> column_texts(Gtk::TreeView& tree, int column = 0) {
    std::vector<std::string> out;
    for (const auto& row : tree.get_model()->children()) {
        Glib::ustring text;
        row.get_value(column, text);
        out.push_back(text.raw());
    }
    return out;
}

// A press and release of the left mouse button over row `index` of a tree
// view, delivered to its rows' window as the X server would.
inline void click_row(Gtk::TreeView& tree, int index, int column = 0) {
    Gtk::TreeModel::Path path;
    path.push_back(index);
    tree.scroll_to_row(path);
    pump(50);
    Gdk::Rectangle cell;
    tree.get_cell_area(path, *tree.get_column(column), cell);
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->button.window = GDK_WINDOW(g_object_ref(tree.get_bin_window()->gobj()));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = cell.get_x() + cell.get_width() / 2.0;
        event->button.y = cell.get_y() + cell.get_height() / 2.0;
        event->button.button = 1;
        event->button.device = gdk_device_get_core_pointer();
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    pump(50);
}

// The texts of the first `columns` cells of row `index`, or none.
inline std::vector<std::string> row_texts(Gtk::TreeView& tree, std::size_t index, int columns) {
    const auto rows = tree.get_model()->children();
    if (index >= rows.size()) return {};
    std::vector<std::string> out;
    for (int c = 0; c < columns; ++c) {
        Glib::ustring text;
        rows[index].get_value(c, text);
        out.push_back(text.raw());
    }
    return out;
}

// What part of its rows a tree view shows.
struct InView {
    int top = 0, height = 0, rows = 0, row_height = 0;
    explicit InView(Gtk::TreeView& tree) {
        Gdk::Rectangle visible;
        tree.get_visible_rect(visible);
        top = visible.get_y();
        height = visible.get_height();
        rows = static_cast<int>(tree.get_model()->children().size());
        Gtk::TreeModel::Path first;
        first.push_back(0);
        Gdk::Rectangle area;
        tree.get_background_area(first, *tree.get_column(0), area);
        row_height = area.get_height();
    }
    bool row_shown_whole(int index) const {
        return index * row_height >= top && (index + 1) * row_height <= top + height;
    }
};

inline Gtk::Adjustment& vertical_scroll(Gtk::TreeView& tree) {
    return *dynamic_cast<Gtk::ScrolledWindow&>(*tree.get_parent()).get_vadjustment();
}

// The first widget at or below `w`, internal children included (the parts of
// a combo box or a file chooser), for which `match` holds; nullptr if none.
inline GtkWidget* find_widget(GtkWidget* w, const std::function<bool(GtkWidget*)>& match) {
    if (match(w)) return w;
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    struct Search {
        const std::function<bool(GtkWidget*)>& match;
        GtkWidget* found;
    } search{match, nullptr};
    gtk_container_forall(
        GTK_CONTAINER(w),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = find_widget(child, s->match);
        },
        &search);
    return search.found;
}

// Runs `act` on the first visible top-level window of kind T and returns
// whether there was one. GTK's own list of top-levels holds no references, and
// a dialog may destroy one of its helper windows while `act` runs (a file
// chooser does when it is given a file name), so the scan works on a snapshot
// that keeps every window alive until it is done.
template <typename T>
bool act_on_toplevel(const std::function<void(T&)>& act) {
    std::vector<GtkWindow*> held;
    GList* list = gtk_window_list_toplevels();
    for (GList* l = list; l; l = l->next) {
        held.push_back(GTK_WINDOW(g_object_ref(l->data)));
    }
    g_list_free(list);
    T* found = nullptr;
    for (GtkWindow* w : held) {
        found = dynamic_cast<T*>(Glib::wrap(w));
        if (found && found->get_visible()) break;
        found = nullptr;
    }
    if (found) act(*found);
    for (GtkWindow* w : held) g_object_unref(w);
    return found != nullptr;
}

// Every 20 ms, offers the first visible top-level of kind T to `step` until
// `step` says it is done; stops looking when it goes out of scope.
template <typename T>
class ToplevelWatch {
  public:
    explicit ToplevelWatch(std::function<bool(T&)> step) : step_(std::move(step)) {
        timer_ = Glib::signal_timeout().connect(
            [this] {
                bool done = false;
                act_on_toplevel<T>([&](T& w) { done = step_(w); });
                return !done;
            },
            20);
    }
    ~ToplevelWatch() { timer_.disconnect(); }
    ToplevelWatch(const ToplevelWatch&) = delete;
    ToplevelWatch& operator=(const ToplevelWatch&) = delete;

  private:
    std::function<bool(T&)> step_;
    sigc::connection timer_;
};

// Answers the next message dialog with `response` once it is up, keeping its
// text, kind and button labels.
struct DialogAnswer {
    std::string text;
    Gtk::MessageType kind = Gtk::MESSAGE_OTHER;
    std::vector<std::string> buttons;
    // Runs while the box is up, before it is answered.
    std::function<void()> while_shown;
    ToplevelWatch<Gtk::MessageDialog> watch;

    explicit DialogAnswer(int response = Gtk::RESPONSE_OK)
        : watch([this, response](Gtk::MessageDialog& dialog) {
              if (while_shown) while_shown();
              text = dialog.property_text().get_value().raw();
              kind = dialog.property_message_type().get_value();
              for (Gtk::Widget* b : dialog.get_action_area()->get_children()) {
                  if (auto* button = dynamic_cast<Gtk::Button*>(b)) {
                      buttons.push_back(button->get_label().raw());
                  }
              }
              dialog.response(response);
              return true;
          }) {}
};

// Gives `path` to the next file chooser and presses its OK button once the
// chooser shows it selected. The chooser opens its first folder in the
// background, and that folder may still take the place of the file's one: the
// file is given again every few ticks until it shows.
struct ChooserAnswer {
    std::string path;
    int ticks = 0;
    ToplevelWatch<Gtk::FileChooserDialog> watch;

    explicit ChooserAnswer(std::string p)
        : path(std::move(p)), watch([this](Gtk::FileChooserDialog& chooser) {
              if (chooser.get_filename() == path) {
                  chooser.response(Gtk::RESPONSE_OK);
                  return true;
              }
              if (ticks++ % 10 == 0) chooser.set_filename(path);
              return false;
          }) {}
};

// The main window on GTK, shown, in a fresh working directory that `prepare`
// may fill first.
struct ShownMainWindow {
    explicit ShownMainWindow(const std::function<void()>& prepare = {}) {
        arm_watchdog(60);
        if (prepare) prepare();
        gui.set_clock(&clock);
        window = std::make_unique<app::MainWindow>(gui);
        ui::gtk::realize(f1());
        ui::gtk::realize(window->form2());
        window->show();
        pump();
    }
    ~ShownMainWindow() {
        EXPECT_FALSE(gui.terminated());
        f1().hide();
        pump();
        alarm(0);
    }
    ui::Window& f1() { return window->form1(); }

    testing_support::TempDir dir;
    ui::FixedClock clock{{2015, 3, 10, 9, 0, 0, 0}};
    ui::gtk::GtkApplication gui;
    std::unique_ptr<app::MainWindow> window;
};

}  // namespace gtk_testing
