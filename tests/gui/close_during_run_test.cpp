// The window manager's close of the main window while an import runs: the run
// goes on to its end and its summary box, and the program ends once the run's
// handler has returned, wherever in the run the close came.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/notebook.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "gtk_test_support.h"
#include "ui/controls.h"

// Last: Xlib defines macros (None, Status) that clash with other headers.
#include <gdk/gdkx.h>

#include "wm_close.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using gtk_testing::pump;
using gtk_testing::widget;

// Long enough that the run lets events through many times between its
// counting read-through and its summary.
constexpr int LOG_LINES = 5000;

void write_log(const std::string& name) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < LOG_LINES; ++i) {
        const int number = i % 40 + 1, day = i / 4000 % 28 + 1, second = i % 4000 * 20;
        std::fprintf(f, "%d\t2015-03-%02d %02d:%02d:%02d\t1\t0\t0\t0\r\n", number, day,
                     second / 3600, second / 60 % 60, second % 60);
    }
    std::fclose(f);
}

// The close a window manager sends to the window.
void send_close(Gtk::Window& window) {
    gtk_testing::send_delete_window(GDK_WINDOW_XID(window.get_window()->gobj()));
}

std::map<std::string, std::string> files_here() {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(".")) {
        std::ifstream in(entry.path(), std::ios::binary);
        out[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return out;
}

enum class CloseAt { Never, BeforeCounting, DuringLines, WhileSummaryShows };

struct Outcome {
    std::string summary;
    std::map<std::string, std::string> files;
    bool loop_ended = false;  // the loop ended by itself after the box
};

// An import of the log through the program's own loop, with the close sent at
// `when`. Without a close the loop is ended as the run's handler returns.
Outcome import_closing_at(CloseAt when) {
    Outcome out;
    gtk_testing::ShownMainWindow w([] { write_log("1_attlog.dat"); });
    ui::Window& f1 = w.f1();
    Gtk::Window& top = *ui::gtk::gtk_window_of(f1);
    widget<Gtk::Notebook>(f1, "PageControl1").set_current_page(5);
    pump();
    {
        gtk_testing::ChooserAnswer answer((fs::current_path() / "1_attlog.dat").string());
        widget<Gtk::Button>(f1, "btnimportprochazet").clicked();
        pump();
    }
    const auto& memo = f1.find<ui::Memo>("Memoimport");

    bool answered = false;
    Clock::time_point ok_at;
    gtk_testing::ToplevelWatch<Gtk::MessageDialog> box([&](Gtk::MessageDialog& dialog) {
        out.summary = dialog.property_text().get_value().raw();
        if (when == CloseAt::WhileSummaryShows) {
            send_close(top);
            pump(300);
        }
        answered = true;
        ok_at = Clock::now();
        dialog.response(Gtk::RESPONSE_OK);
        return true;
    });
    sigc::connection at_line_200;
    if (when == CloseAt::DuringLines) {
        at_line_200 = Glib::signal_timeout().connect(
            [&] {
                const auto& lines = memo.lines();
                if (std::find(lines.begin(), lines.end(), "... Výpis zkrácen ...") == lines.end())
                    return true;
                send_close(top);
                return false;
            },
            5);
    }
    Glib::signal_idle().connect_once([&] {
        if (when == CloseAt::BeforeCounting) send_close(top);
        widget<Gtk::Button>(f1, "btnimportstart").clicked();
        if (when == CloseAt::Never) w.gui.quit_loop();
    });
    // A lost close leaves the loop running: it is ended a while after the box.
    // The close ends it within a tenth of a second on an idle machine; the
    // wait is long enough for a busy one.
    bool gave_up = false;
    sigc::connection give_up = Glib::signal_timeout().connect(
        [&] {
            if (!answered || Clock::now() - ok_at < std::chrono::seconds(10)) return true;
            gave_up = true;
            w.gui.quit_loop();
            return false;
        },
        50);
    w.gui.run(f1);
    out.loop_ended = answered && !gave_up;
    give_up.disconnect();
    at_line_200.disconnect();
    out.files = files_here();
    return out;
}

TEST(CloseDuringRun, EndsTheProgramOnceTheRunHasEnded) {
    const Outcome undisturbed = import_closing_at(CloseAt::Never);
    ASSERT_TRUE(undisturbed.loop_ended);
    ASSERT_NE(undisturbed.summary.find("Načteno 5000 záznamů."), std::string::npos)
        << undisturbed.summary;
    ASSERT_GT(undisturbed.files.size(), 8u);

    const struct {
        const char* name;
        CloseAt when;
    } cases[] = {{"before the counting", CloseAt::BeforeCounting},
                 {"during the lines", CloseAt::DuringLines},
                 {"while the summary shows", CloseAt::WhileSummaryShows}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome closed = import_closing_at(c.when);
        EXPECT_TRUE(closed.loop_ended) << "the close was lost";
        EXPECT_EQ(closed.summary, undisturbed.summary);
        EXPECT_TRUE(closed.files == undisturbed.files);
    }
}

}  // namespace
