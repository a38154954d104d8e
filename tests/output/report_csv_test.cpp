// The report CSV: the report grid as it is shown (stopped early, sorted), the
// progress, pause and pending events before each row.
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
        store::TZAM second = f.state.employee(2);
        second.JMENO = "Novák; Jan";
        f.state.set_employee(2, second);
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
        f.state.cut_employees(static_cast<int>(r.employees));
        while (f.state.employees().size() < r.employees) f.state.append_employee({"Nový", 99, ""});
        positions.clear();
        write_csv("sestava.csv");
        EXPECT_TRUE(f.app.errors.empty());
        EXPECT_EQ(positions, r.positions) << r.employees << " employees";
    }
}

TEST_F(ReportCsv, CancelledDialogLeavesTheBarAsItWas) {
    f.csv_icon().double_click();
    EXPECT_EQ(f.app.save_requests.size(), 1u);
    EXPECT_FALSE(store::exists("sestava_dochazky.csv"));
    EXPECT_FALSE(f.progress().visible());
    EXPECT_TRUE(f.app.messages.empty());
}

}  // namespace
