// The four file outputs never write over the program's own data files: a path
// that reaches one is refused in an error box and nothing is written; any
// other file is written, an existing one overwritten. Which paths reach a data
// file is the store's to tell (tests/store).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "store/files.h"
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

void PrintTo(const Output& o, std::ostream* os) {
    *os << o.name;
}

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
// history, this month's passes, absences). Beside them a folder "jinde" with a
// file named like a data file and a hard link to the norm; in the working
// directory a link to the employees and an output file.
struct DataFileRefusal : ::testing::TestWithParam<Output> {
    DataFileRefusal() {
        f.open();
        fs::create_directory("jinde");
        write_text("jinde/pracovnici", "cizí soubor\n");
        fs::create_hard_link(store::FNORMA, "jinde/kopie");
        fs::create_symlink(store::FPRACOVNICI, "seznam.lnk");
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

// The ways to a data file, one of each kind: its name, a link, a second hard
// link, and the name of one not made yet.
TEST_P(DataFileRefusal, APathToADataFileIsRefusedAndNothingIsWritten) {
    struct Row {
        std::string path;
        std::string data_file;
    };
    const std::vector<Row> rows = {
        {"./pracovnici", "pracovnici"},
        {"seznam.lnk", "pracovnici"},
        {"jinde/kopie", "norma"},
        {"se7r2016", "se7r2016"},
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
