#pragma once
// Shared pieces of the tests that drive real GTK widgets under Xvfb.
#include <gtkmm/main.h>
#include <gtkmm/treeview.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/gtk/realize.h"
#include "ui/window.h"

namespace gtk_testing {

// Ends the test program when a test hangs (a dialog nobody answers, a loop
// that never ends) instead of leaving CI waiting.
inline void arm_watchdog(unsigned seconds) {
    std::signal(SIGALRM, [](int) {
        const char text[] = "GUI test hung, giving up\n";
        (void)!write(2, text, sizeof text - 1);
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

}  // namespace gtk_testing
