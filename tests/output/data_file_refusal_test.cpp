// The four file outputs never write over the program's own data files: a path
// that reaches one, by any way, is refused in an error box and nothing is
// written; any other file is written, an existing one overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "store/files.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_text;
using testing_support::write_text;

std::string refused(const std::string& name) {
    return "Soubor " + name + " patří k datům programu. Zvolte jiný název souboru.";
}

// Every entry under the working directory: a file's bytes, a link's target.
std::map<std::string, std::string> tree() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        const std::string path = e.path().lexically_normal().string();
        if (e.is_symlink()) {
            out[path] = "-> " + fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            out[path] = read_text(path);
        }
    }
    return out;
}

struct Output {
    const char* name;
    // Shows what the output writes, as the user gets there.
    std::function<void(ui::Window&)> prepare;
    std::function<void(ui::Window&)> click;
    std::string first_line;  // how the written file begins
    std::vector<std::string> messages_when_refused;
};

ui::PageControl& pages(ui::Window& w) {
    return w.find<ui::PageControl>("PageControl1");
}

const std::vector<Output> OUTPUTS = {
    {"statement text file",
     [](ui::Window& w) { pages(w).choose_page(1); },
     [](ui::Window& w) { w.find<ui::Image>("ikonatisk").click(); },
     "Docházka pracovníka: ",
     {}},
    {"statement CSV",
     [](ui::Window& w) { pages(w).choose_page(1); },
     [](ui::Window& w) { w.find<ui::Image>("exportcsv").double_click(); },
     "Docházka pracovníka: ",
     {}},
    {"report CSV",
     [](ui::Window& w) {
         pages(w).choose_page(7);
         w.find<ui::Button>("sestavastart").click();
     },
     [](ui::Window& w) { w.find<ui::Image>("sestexportcsv").click(); },
     "Sestava docházky za období",
     {}},
    {"exchange export",
     [](ui::Window&) {},
     [](ui::Window& w) { w.find<ui::Button>("exporttvq").click(); },
     "# Export Kalvino - Tarvell",
     {"Export zrušen"}},
};

// The data as the start-up leaves it (employees, holidays, norm, import
// history, this month's passes, absences) and a session file, the terminal
// type and one marker; the other marker is missing. Beside them a folder
// "jinde" with a file named like a data file, a hard link to the norm, a link
// to the session file and a link back to the working directory; in the
// working directory a link to the employees and a dangling link to the pass
// file of a month without passes.
struct DataFileRefusal : ::testing::TestWithParam<Output> {
    DataFileRefusal() {
        f.open();
        store::TSEANCE s;
        s.DEN = 2;
        s.MES = 3;
        s.CASPR = 360;
        s.CASOD = 840;
        testing_support::create_with<store::TSEANCE>("se1r2015", {s});
        write_text(store::FTERMINAL, "2\n");
        write_text(store::FDISPRES, "");
        fs::create_directory("jinde");
        write_text("jinde/pracovnici", "cizí soubor\n");
        fs::create_hard_link(store::FNORMA, "jinde/kopie");
        fs::create_symlink(f.dir.path() / "se1r2015", "jinde/odkaz");
        fs::create_symlink("..", "jinde/zpet");
        fs::create_symlink(store::FPRACOVNICI, "seznam.lnk");
        fs::create_symlink("pr6r2015", "novy.csv");
        write_text("vystup.csv", "starý obsah\n");
        GetParam().prepare(form());
        EXPECT_TRUE(f.app.errors.empty());
        f.app.messages.clear();
    }
    ui::Window& form() { return f.window->form1(); }
    void save_to(const std::string& path) {
        f.app.save_answers.push_back({true, path});
        GetParam().click(form());
    }

    testing_support::MainWindowFixture f;
};

TEST_P(DataFileRefusal, EveryWayToADataFileIsRefusedAndNothingIsWritten) {
    const std::string here = f.dir.path().string();
    const std::string dir_name = f.dir.path().filename().string();
    struct Row {
        std::string path;
        std::string data_file;
    };
    const std::vector<Row> rows = {
        {"pracovnici", "pracovnici"},
        {here + "/svatky", "svatky"},
        {"./norma", "norma"},
        {"../" + dir_name + "/import", "import"},
        {"jinde/../nepritomnosti", "nepritomnosti"},
        {store::pass_file_name(3, 2015), "pr3r2015"},  // this month's, empty
        {"pr1r2014", "pr1r2014"},                      // a month without passes
        {"se1r2015", "se1r2015"},
        {"se7r2016", "se7r2016"},  // no such file yet
        {"terminal.def", "terminal.def"},
        {"dispres.cfg", "dispres.cfg"},
        {"nocnien.cfg", "nocnien.cfg"},  // missing marker
        {"seznam.lnk", "pracovnici"},
        {"jinde/odkaz", "se1r2015"},
        {"jinde/kopie", "norma"},
        {"jinde/zpet/pr12r2015", "pr12r2015"},
        {"novy.csv", "pr6r2015"},
    };
    const auto before = tree();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        f.app.error_boxes.clear();
        f.app.messages.clear();
        save_to(r.path);
        EXPECT_EQ(f.app.error_boxes, std::vector<std::string>{refused(r.data_file)});
        EXPECT_TRUE(f.app.errors.empty());
        EXPECT_EQ(f.app.messages, GetParam().messages_when_refused);
        EXPECT_EQ(tree(), before);
    }
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(form().find<ui::Button>("exporttvq").enabled());
    EXPECT_FALSE(f.app.terminated);

    // The refusal offers no way to end the program: it is no failure.
    f.app.error_answer = ui::ErrorChoice::EndProgram;
    save_to("./pracovnici");
    EXPECT_FALSE(f.app.terminated);
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_EQ(tree(), before);
}

TEST_P(DataFileRefusal, OtherFilesAreWrittenAndAnExistingOneOverwritten) {
    const std::vector<std::string> paths = {"vystup.csv", "jinde/pracovnici", "pr13r2015"};
    auto expected = tree();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        save_to(path);
        EXPECT_TRUE(f.app.errors.empty()) << f.app.errors.front();
        EXPECT_TRUE(f.app.error_boxes.empty()) << f.app.error_boxes.front();
        const std::string written = read_text(path);
        EXPECT_EQ(written.rfind(GetParam().first_line, 0), 0u) << written;
        expected[fs::path(path).lexically_normal().string()] = written;
    }
    EXPECT_EQ(tree(), expected);
}

INSTANTIATE_TEST_SUITE_P(FileOutputs, DataFileRefusal, ::testing::ValuesIn(OUTPUTS),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
