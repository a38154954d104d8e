// The exchange-file reader: a table of lines and their outcomes on one set of
// files, and a file in the export's shape read twice.
#include "import/exchange_reader.h"

#include <gtest/gtest.h>

#include "store/files.h"
#include "store/patterns.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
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
        state.replace_employees({{"Novák Jan", 7, "Dílna"}});
        testing_support::create_with<TZAM>(store::FPRACOVNICI, state.employees());
        testing_support::create_with<TABSENCE>(store::FABSENCE, {{1, 3, 2015, 7, 1}});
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
        // A line of no kind stores nothing and is erroneous.
        {"ZAM;8;Velká písmena;", true},
        {"7\t2015-03-02 07:55:12\t1\t0\t0\t0", true},  // a terminal log line
        {"zam", true},
        {"zam;0;Nula;", true},
        {"zam;-3;Záporné;", true},
        {"zam;65536;Nevejde se;", true},
        {"zam;7;Už je;", true},
        {"zam;8;Svoboda (Jan);Sklad; hala 2", false},
        {"zam;9;Bez poznámky", false},  // no third ";": the name becomes the note
        {"zam;10;se;1;2;3;2015;480;0;960;0", false},
        {"zam;11;Dlouhá;" + std::string(40, 'p'), false},
        // Both texts are cut to 30 bytes after a whole letter.
        {"zam;13;Dvořáčková-Šťastná Růžena;Účtárna a mzdové oddělení Žďár", false},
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
                                 {"Dlouhá", 11, std::string(30, 'p')},
                                 {"Dvořáčková-Šťastná Rů", 13, "Účtárna a mzdové oddělen"}}));
    EXPECT_EQ(state.employees().size(), 6u);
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

// A number its record field cannot hold refuses the line, so nothing is filed
// under its low bits; a session or pass month or year that would name a file no
// search finds again does too. The codes alone keep their low 16 bits.
TEST_F(ExchangeReader, NumbersBeyondTheirFieldsRefuseTheLine) {
    struct Row {
        std::string line;
        bool erroneous;
    };
    const std::vector<Row> rows = {
        {"se;65541;2;3;2015;480;1;960;0", true},       // personal number 5 + 2^16
        {"se;4294967303;2;3;2015;480;1;960;0", true},  // 7 + 2^32
        {"se;7;65538;3;2015;480;1;960;0", true},       // day 2 + 2^16
        {"se;7;2;65539;2015;480;1;960;0", true},       // month 3 + 2^16
        {"se;7;2;13;2015;480;1;960;0", true},
        {"se;7;2;3;67551;480;1;960;0", true},  // year 2015 + 2^16
        {"se;7;2;3;10000;480;1;960;0", true},
        {"se;7;2;3;2015;4294967776;1;960;0", true},  // arrival 480 + 2^32
        {"se;7;2;3;2015;480;1;2147483648;0", true},
        {"se;7;2;3;2015;-2147483649;1;960;0", true},
        {"se;7;2;3;2015;480;1;99999999999999999999;0", true},  // beyond 64 bits too
        {"se;65535;2;12;9999;-2147483648;65537;2147483647;-65534", false},
        {"ab;65541;2;3;2015;1", true},
        {"ab;4294967303;2;3;2015;1", true},
        {"ab;7;65538;3;2015;1", true},
        {"ab;7;2;65539;2015;1", true},
        {"ab;7;2;3;67551;1", true},
        {"ab;65535;40;13;10000;65538", false},  // an absence names no file
        {"pr;65541;2;3;2015;100;0", true},
        {"pr;4294967303;2;3;2015;100;0", true},
        {"pr;7;65538;3;2015;100;0", true},
        {"pr;7;2;65539;2015;100;0", true},
        {"pr;7;2;13;2015;100;0", true},
        {"pr;7;2;3;67551;100;0", true},
        {"pr;7;2;3;10000;100;0", true},
        {"pr;7;2;3;2015;4294967396;0", true},  // time 100 + 2^32
        {"pr;7;2;3;2015;-2147483649;0", true},
        {"pr;7;2;3;2015;-99999999999999999999;0", true},
        {"pr;65535;2;12;9999;2147483647;65537", false},
        {"pr;65535;3;12;9999;8h;0", false},  // no number at all reads as 0
    };
    for (const Row& r : rows) EXPECT_EQ(read(r.line), r.erroneous) << r.line;

    EXPECT_EQ(
        testing_support::directory_names(),
        (std::vector<std::string>{"nepritomnosti", "pr12r9999", "pracovnici", "se65535r9999"}));
    EXPECT_EQ(testing_support::read_bytes("se65535r9999"),
              bytes_of<TSEANCE>({{2, 12, INT32_MIN, 1, INT32_MAX, 2}}));
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE),
              bytes_of<TABSENCE>({{1, 3, 2015, 7, 1}, {40, 13, 10000, 65535, 2}}));
    EXPECT_EQ(testing_support::read_bytes("pr12r9999"),
              bytes_of<TPRUCHODY>({{2, 65535, INT32_MAX, 1}, {3, 65535, 0, 0}}));
}

TEST_F(ExchangeReader, TheLastEmployeeSlotIsTheFiveHundredth) {
    state.replace_employees({});
    for (int i = 1; i < store::MAXPRAC; ++i) state.append_employee({"Z", uint16_t(i), ""});
    EXPECT_FALSE(read("zam;1000;Poslední;"));
    EXPECT_TRUE(read("zam;1001;Navíc;"));
    EXPECT_FALSE(read("ab;1001;2;3;2015;1"));  // other kinds go on
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI).size(), 500u);
}

// Only the slot "Nový" marked is left out; an employee of its name is stored.
TEST_F(ExchangeReader, OnlyTheMarkedPlaceholderIsLeftOut) {
    state.add_placeholder({store::PLACEHOLDER_NAME, 8, "Nové"});
    EXPECT_FALSE(read("zam;9;" + store::PLACEHOLDER_NAME + ";Sklad"));
    EXPECT_EQ(
        store::read_all<TZAM>(store::FPRACOVNICI),
        (std::vector<TZAM>{{"Novák Jan", 7, "Dílna"}, {store::PLACEHOLDER_NAME, 9, "Sklad"}}));
}

TEST_F(ExchangeReader, MissingAbsenceFileFails) {
    store::delete_file(store::FABSENCE);
    EXPECT_THROW(read("ab;7;2;3;2015;1"), store::IoError);
}

// A file as the export writes it, read into empty data and then once more: the
// second time every line but the two comments is refused and nothing changes.
TEST(ExchangeRoundTrip, SecondReadRefusesEveryLine) {
    testing_support::TempDir dir;
    testing_support::create_with<TZAM>(store::FPRACOVNICI, {});
    testing_support::create_with<TABSENCE>(store::FABSENCE, {});
    const std::vector<std::string> lines = {
        "# Export Kalvino - Tarvell ",
        "zam;7;Novák Jan;Dílna",
        "se;7;2;3;2015;480;0;960;0",
        "se;7;3;3;2015;480;1;0;0",
        "se;7;4;1;2016;1;0;360;2",
        "zam;8;Svoboda Petr;",
        "ab;7;1;3;2015;1",
        "ab;8;4;3;2015;2",
        // Every field at the edge of its width is taken, and refused the second time.
        "zam;65535;Krajní Hodnota;",
        "se;65535;31;12;9999;-2147483648;65535;2147483647;65535",
        "ab;65535;31;12;9999;65535",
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
    const auto edge_sessions = testing_support::read_bytes("se65535r9999");
    EXPECT_EQ(edge_sessions, bytes_of<TSEANCE>({{31, 12, INT32_MIN, 65535, INT32_MAX, 65535}}));

    std::vector<bool> refused(lines.size(), true);
    refused.front() = refused.back() = false;
    EXPECT_EQ(read_file(), refused);
    EXPECT_EQ(testing_support::read_bytes(store::FPRACOVNICI), employees);
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE), absences);
    EXPECT_EQ(testing_support::read_bytes("se7r2015"), sessions);
    EXPECT_EQ(testing_support::read_bytes("se65535r9999"), edge_sessions);
}

}  // namespace
