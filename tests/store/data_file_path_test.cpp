// Which data file a path chosen for an output reaches: by its name in the
// working directory, present or not, or by identity through any way to it.
#include "store/data_file_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::write_text;

// Some data files, one marker missing; beside them a folder "jinde" with a
// file named like a data file, a hard link to the norm, a link to the session
// file and a link back to the working directory; in the working directory a
// link to the employees, a dangling link to a pass file not made yet, a loop
// of links and an output file.
struct DataFilePath : ::testing::Test {
    DataFilePath() {
        for (const std::string& name :
             {store::FPRACOVNICI, store::FSVATKY, store::FNORMA, store::FIMPORT, store::FABSENCE,
              std::string("pr3r2015"), std::string("se1r2015"), store::FTERMINAL, store::FDISPRES})
            write_text(name, "");
        fs::create_directory("jinde");
        write_text("jinde/pracovnici", "cizí soubor\n");
        fs::create_hard_link(store::FNORMA, "jinde/kopie");
        fs::create_symlink(dir.path() / "se1r2015", "jinde/odkaz");
        fs::create_symlink("..", "jinde/zpet");
        fs::create_symlink(store::FPRACOVNICI, "seznam.lnk");
        fs::create_symlink("pr6r2015", "novy.csv");
        fs::create_symlink("smycka2", "smycka1");
        fs::create_symlink("smycka1", "smycka2");
        write_text("vystup.csv", "starý obsah\n");
    }
    testing_support::TempDir dir;
};

TEST_F(DataFilePath, EveryWayToADataFileNamesIt) {
    const std::string here = dir.path().string();
    const std::string dir_name = dir.path().filename().string();
    struct Row {
        std::string path;
        std::optional<std::string> data_file;
    };
    const std::vector<Row> rows = {
        {"pracovnici", "pracovnici"},
        {here + "/svatky", "svatky"},
        {"./norma", "norma"},
        {"../" + dir_name + "/import", "import"},
        {"jinde/../nepritomnosti", "nepritomnosti"},
        {"pr3r2015", "pr3r2015"},
        {"pr1r2014", "pr1r2014"},  // a month without passes
        {"se1r2015", "se1r2015"},
        {"se7r2016", "se7r2016"},  // no such file yet
        {"terminal.def", "terminal.def"},
        {"dispres.cfg", "dispres.cfg"},
        {"nocnien.cfg", "nocnien.cfg"},  // missing marker
        {"import.jrn", "import.jrn"},    // the import's journal, between its batches
        {"seznam.lnk", "pracovnici"},
        {"jinde/odkaz", "se1r2015"},
        {"jinde/kopie", "norma"},
        {"jinde/zpet/pr12r2015", "pr12r2015"},
        {"novy.csv", "pr6r2015"},
        // Not the program's.
        {"", std::nullopt},
        {"vystup.csv", std::nullopt},
        {"jinde/pracovnici", std::nullopt},
        {"jinde/zpet/vystup.csv", std::nullopt},
        {"pr13r2015", std::nullopt},
        {"se1r2015.csv", std::nullopt},
        {"smycka1", std::nullopt},
        {"jinde", std::nullopt},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(store::data_file_reached(r.path), r.data_file) << '"' << r.path << '"';
    }
}

}  // namespace
