// The exchange-file reader: a table of lines and their outcomes on one set of
// files, and a file in the export's shape read twice.
#include "import/exchange_reader.h"

#include <gtest/gtest.h>

#include "store/files.h"
#include "store/patterns.h"
#include "support/record_bytes.h"
#include "support/temp_dir.h"

namespace {

using store::TABSENCE;
using store::TPRUCHODY;
using store::TSEANCE;
using store::TZAM;

using testing_support::bytes_of;

class ExchangeReader : public ::testing::Test {
  protected:
    ExchangeReader() {
        state.ZAM = {{"Novák Jan", 7, "Dílna"}};
        store::create_with<TZAM>(store::FPRACOVNICI, state.ZAM);
        store::create_with<TABSENCE>(store::FABSENCE, {{1, 3, 2015, 7, 1}});
    }
    bool read(const std::string& line) { return reader.read_line(line); }

    testing_support::TempDir dir;
    store::State state;
    import::RunFiles files;
    import::ExchangeReader reader{state, files};
};

TEST_F(ExchangeReader, LinesAndOutcomes) {
    struct Row {
        std::string line;
        bool erroneous;
    };
    const std::vector<Row> rows = {
        {"# Export Kalvino - Tarvell ", false},
        {"", false},
        {"ZAM;8;Velká písmena;", false},
        {"7\t2015-03-02 07:55:12\t1\t0\t0\t0", false},  // a terminal log line: no kind
        {"zam;0;Nula;", true},
        {"zam;-3;Záporné;", true},
        {"zam;65536;Nevejde se;", true},
        {"zam;7;Už je;", true},
        {"zam;8;Svoboda (Jan);Sklad; hala 2", false},
        {"zam;9;Bez poznámky", false},  // no third ";": the name becomes the note
        {"zam;10;se;1;2;3;2015;480;0;960;0", false},
        {"zam;11;Dlouhá;" + std::string(40, 'p'), false},
        {"se;12;2;3;2015;480;1;0;0", false},  // nobody has 12: stored all the same
        {"se;12;2;3;2015;480;1;0;0", true},
        {"se;12;2;3;2015;480;1;0;2", false},
        {"se;12;2;3;2000;480;1;0;0", true},
        {"se;12;2;3;2001;480;1;0;0", false},
        {"se;0;2;3;2015;480;1;0;0", true},
        {"se;-3;2;3;2015;480;1;0;0", true},
        {"se;12;0;3;2015;480;1;0;0", true},
        {"se;12;2;0;2015;480;1;0;0", true},
        {"ab;7;1;3;2015;2", true},  // stored with another code: the stored one stays
        {"ab;7;2;3;2015;2", false},
        {"ab;-3;2;3;2015;1", true},
        {"ab;7;3;3", true},  // too few fields: no year
        {"pr;7;5;3;2015;28800;1", false},
        {"pr;7;5;3;2015;28800;1", true},
        {"pr;7;5;3;2015;28800;2", false},
        {"pr;99;5;3;2015;28830;0", false},  // stored under 99, not 0
        {"pr;0;5;3;2015;28800;1", true},
        {"pr;65536;5;3;2015;28800;1", true},
        {"pr;7;5;3;2000;28800;1", true},
    };
    for (const Row& r : rows) EXPECT_EQ(read(r.line), r.erroneous) << r.line;

    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI),
              (std::vector<TZAM>{{"Novák Jan", 7, "Dílna"},
                                 {"Svoboda IJanI", 8, "Sklad; hala 2"},
                                 {"", 9, "Bez poznámky"},
                                 {"se", 10, "1;2;3;2015;480;0;960;0"},
                                 {"Dlouhá", 11, std::string(30, 'p')}}));
    EXPECT_EQ(state.ZAM.size(), 5u);
    EXPECT_EQ(testing_support::read_bytes("se12r2015"),
              bytes_of<TSEANCE>({{2, 3, 480, 1, 0, 0}, {2, 3, 480, 1, 0, 2}}));
    EXPECT_EQ(testing_support::read_bytes("se12r2001"), bytes_of<TSEANCE>({{2, 3, 480, 1, 0, 0}}));
    EXPECT_FALSE(store::exists("se12r2000"));
    EXPECT_FALSE(store::exists("se10r2015"));
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE),
              bytes_of<TABSENCE>({{1, 3, 2015, 7, 1}, {2, 3, 2015, 7, 2}}));
    EXPECT_EQ(testing_support::read_bytes("pr3r2015"),
              bytes_of<TPRUCHODY>({{5, 7, 28800, 1}, {5, 7, 28800, 2}, {5, 99, 28830, 0}}));
}

TEST_F(ExchangeReader, TheLastEmployeeSlotIsTheFiveHundredth) {
    state.ZAM.clear();
    for (int i = 1; i < store::MAXPRAC; ++i) state.ZAM.push_back({"Z", uint16_t(i), ""});
    EXPECT_FALSE(read("zam;1000;Poslední;"));
    EXPECT_TRUE(read("zam;1001;Navíc;"));
    EXPECT_FALSE(read("ab;1001;2;3;2015;1"));  // other kinds go on
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI).size(), 500u);
}

TEST_F(ExchangeReader, PlaceholderSlotIsNotWritten) {
    state.ZAM.push_back({store::PLACEHOLDER_NAME, 0, ""});
    EXPECT_FALSE(read("zam;8;Svoboda Petr;"));
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI),
              (std::vector<TZAM>{{"Novák Jan", 7, "Dílna"}, {"Svoboda Petr", 8, ""}}));
}

TEST_F(ExchangeReader, MissingAbsenceFileFails) {
    store::delete_file(store::FABSENCE);
    EXPECT_THROW(read("ab;7;2;3;2015;1"), store::IoError);
}

// A file as the export writes it, read into empty data and then once more: the
// second time every line but the two comments is refused and nothing changes.
TEST(ExchangeRoundTrip, SecondReadRefusesEveryLine) {
    testing_support::TempDir dir;
    store::create_with<TZAM>(store::FPRACOVNICI, {});
    store::create_with<TABSENCE>(store::FABSENCE, {});
    const std::vector<std::string> lines = {
        "# Export Kalvino - Tarvell ",
        "zam;7;Novák Jan;Dílna",
        "se;7;2;3;2015;480;0;960;0",
        "se;7;3;3;2015;480;1;0;0",
        "se;7;4;1;2016;1;0;360;2",
        "zam;8;Svoboda Petr;",
        "ab;7;1;3;2015;1",
        "ab;8;4;3;2015;2",
        "# Export - Konec ",
    };
    store::State state;
    auto read_file = [&] {
        import::RunFiles files;
        import::ExchangeReader reader(state, files);
        std::vector<bool> erroneous;
        for (const std::string& l : lines) erroneous.push_back(reader.read_line(l));
        return erroneous;
    };
    EXPECT_EQ(read_file(), std::vector<bool>(lines.size(), false));
    const auto employees = testing_support::read_bytes(store::FPRACOVNICI);
    const auto absences = testing_support::read_bytes(store::FABSENCE);
    const auto sessions = testing_support::read_bytes("se7r2015");
    EXPECT_EQ(sessions, bytes_of<TSEANCE>({{2, 3, 480, 0, 960, 0}, {3, 3, 480, 1, 0, 0}}));
    EXPECT_EQ(testing_support::read_bytes("se7r2016"), bytes_of<TSEANCE>({{4, 1, 1, 0, 360, 2}}));

    std::vector<bool> refused(lines.size(), true);
    refused.front() = refused.back() = false;
    EXPECT_EQ(read_file(), refused);
    EXPECT_EQ(testing_support::read_bytes(store::FPRACOVNICI), employees);
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE), absences);
    EXPECT_EQ(testing_support::read_bytes("se7r2015"), sessions);
}

}  // namespace
