// The report CSV: the report grid as it is shown (stopped early, sorted), the
// progress, pause and pending events before each row, and a grid that changes
// under it.
#include <gtest/gtest.h>

#include "base/dates.h"
#include "report_fixture.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using output_test::ReportFixture;
using testing_support::read_text;

// Working days of March 2015 with one session 06:00-14:30 (08:00 recognised).
void worked_days(int oscis, int days) {
    std::vector<store::TSEANCE> sessions;
    for (uint16_t d = 2; sessions.size() < static_cast<std::size_t>(days); ++d) {
        if (base::iso_weekday(2015, 3, d) > 5) continue;
        store::TSEANCE s;
        s.DEN = d;
        s.MES = 3;
        s.CASPR = 6 * 60;
        s.CASOD = 14 * 60 + 30;
        sessions.push_back(s);
    }
    testing_support::create_with<store::TSEANCE>(store::session_file_name(oscis, 2015), sessions);
}

// Five employees; the run is stopped in the events before the third, which
// still gets its row.
struct ReportCsv : ::testing::Test {
    ReportCsv() : f(5) {
        f.state.ZAM[1].JMENO = "Novák; Jan";
        worked_days(1, 2);
        worked_days(2, 5);
        worked_days(3, 1);
        f.show_report_tab();
        f.years().select(1);
        f.app.queue_at(3, [this] { f.start().click(); });
        f.months().choose(2);
    }
    // Writes the CSV, noting the bar's position whenever events run; the
    // cursor is busy then.
    void write_csv(const std::string& path) {
        f.app.save_answers.push_back({true, path});
        for (int i = 0; i < 3; ++i) {
            f.app.queue([this] {
                positions.push_back(f.progress().visible() ? f.progress().position() : -1);
                EXPECT_EQ(f.app.cursor(), ui::Cursor::Busy);
            });
        }
        slept_before = f.app.slept_ms;
        f.csv_icon().click();
    }

    ReportFixture f;
    std::vector<int> positions;
    long slept_before = 0;
};

TEST_F(ReportCsv, WritesTheRowsAsShownAfterASort) {
    ASSERT_EQ(f.start().caption(), "Stopnuto");
    ASSERT_TRUE(f.csv_icon().visible());
    f.grid().click_title(1);  // "Uznáno", ascending
    write_csv("sestava.csv");

    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
    EXPECT_EQ(f.app.save_requests.back().file_name, "sestava_dochazky.csv");
    EXPECT_EQ(read_text("sestava.csv"),
              "Sestava docházky za období: 03 / 2015;\n"
              "\n"
              "Pracovník;Uznáno;Balanc;Fond;Přestávek;Prac.dni;Absencí;Víkend;Noční;\n"
              "Zaměstnanec 3 (3);08:00;-168:00;176:00;1;1;0;00:00;00:00;\n"
              "Zaměstnanec 1 (1);16:00;-160:00;176:00;2;2;0;00:00;00:00;\n"
              "\"Novák; Jan (2)\";40:00;-136:00;176:00;5;5;0;00:00;00:00;\n"
              "\n"
              "Sumář měsíce: Celkem odpracovali: 64:00, Fond: 528:00, Balanc: -464:00;\n");
    EXPECT_EQ(positions, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(f.app.slept_ms - slept_before, 150);
    EXPECT_FALSE(f.progress().visible());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(f.app.messages.empty());
}

// The position follows the number of employees now, which may have changed
// since the report ran; it stays on the bar, also with no employee left.
TEST_F(ReportCsv, ProgressFollowsTheCurrentEmployeeCount) {
    struct Row {
        std::size_t employees;
        std::vector<int> positions;
    };
    const std::vector<Row> rows = {{0, {100, 100, 100}}, {2, {50, 100, 100}}, {8, {12, 25, 37}}};
    for (const Row& r : rows) {
        f.state.ZAM.resize(r.employees, {"Nový", 99, ""});
        positions.clear();
        write_csv("sestava.csv");
        EXPECT_TRUE(f.app.errors.empty());
        EXPECT_EQ(positions, r.positions) << r.employees << " employees";
    }
}

// A report run while the CSV pauses refills the grid with fewer rows: the row
// that is gone is refused, the error dialog shows it, and the file keeps the
// lines before it. The bar and the cursor are back to normal.
TEST_F(ReportCsv, RowGoneDuringThePausesEndsTheFileWithAnError) {
    f.app.save_answers.push_back({true, "sestava.csv"});
    f.app.queue([] {});
    f.app.queue([this] { f.grid().set_row_count(2); });
    f.csv_icon().click();
    ASSERT_EQ(f.app.errors.size(), 1u);
    EXPECT_EQ(f.app.errors[0].rfind("Index out of range", 0), 0u) << f.app.errors[0];
    EXPECT_EQ(read_text("sestava.csv"),
              "Sestava docházky za období: 03 / 2015;\n"
              "\n"
              "Pracovník;Uznáno;Balanc;Fond;Přestávek;Prac.dni;Absencí;Víkend;Noční;\n"
              "Zaměstnanec 1 (1);16:00;-160:00;176:00;2;2;0;00:00;00:00;\n");
    EXPECT_FALSE(f.progress().visible());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

// A report run in the first pause refills the grid with more rows: each row
// is read as the grid holds it at its turn, and the file stops after the rows
// counted at the start.
TEST_F(ReportCsv, GridGrownDuringThePausesKeepsTheFirstCount) {
    f.app.save_answers.push_back({true, "sestava.csv"});
    f.app.queue([this] {
        f.grid().set_row_count(6);
        for (int r = 1; r < 6; ++r) {
            for (int c = 0; c < f.grid().col_count(); ++c) {
                f.grid().set_cell(
                    c, r, std::string("n").append(std::to_string(r)).append(std::to_string(c)));
            }
        }
    });
    f.csv_icon().click();
    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
    EXPECT_EQ(read_text("sestava.csv"),
              "Sestava docházky za období: 03 / 2015;\n"
              "\n"
              "Pracovník;Uznáno;Balanc;Fond;Přestávek;Prac.dni;Absencí;Víkend;Noční;\n"
              "n10;n11;n12;n13;n14;n15;n16;n17;n18;\n"
              "n20;n21;n22;n23;n24;n25;n26;n27;n28;\n"
              "n30;n31;n32;n33;n34;n35;n36;n37;n38;\n"
              "\n"
              "Sumář měsíce: Celkem odpracovali: 64:00, Fond: 528:00, Balanc: -464:00;\n");
}

TEST_F(ReportCsv, CancelledDialogLeavesTheBarAsItWas) {
    f.csv_icon().double_click();
    EXPECT_EQ(f.app.save_requests.size(), 1u);
    EXPECT_FALSE(store::exists("sestava_dochazky.csv"));
    EXPECT_FALSE(f.progress().visible());
    EXPECT_TRUE(f.app.messages.empty());
}

}  // namespace
