// Cell texts of the statement grid that no whole-month fixture reaches.
#include "evaluation/grid_texts.h"

#include <gtest/gtest.h>

namespace {

// A count of zero gives an empty cell and one gives the bare length, while two or more put the
// count and an "x" before the same 30-minute length.
TEST(StatementTexts, CellTexts) {
    EXPECT_EQ(evaluation::breaks_text(0), "");
    EXPECT_EQ(evaluation::breaks_text(1), "30 min");
    EXPECT_EQ(evaluation::breaks_text(2), "2x 30 min");
    EXPECT_EQ(evaluation::breaks_text(3), "3x 30 min");

    EXPECT_EQ(evaluation::time_text(0), "00:00 ??");
    EXPECT_EQ(evaluation::time_text(1), "00:01");
    EXPECT_EQ(evaluation::time_text(1439), "23:59");

    // A zero balance leaves the cell empty. A positive one starts with a space where a negative
    // starts with "-", and hours go past two digits, so -6000 gives 100:00.
    EXPECT_EQ(evaluation::day_balance_text(0), "");
    EXPECT_EQ(evaluation::day_balance_text(1), " 00:01");
    EXPECT_EQ(evaluation::day_balance_text(-1), "-00:01");
    EXPECT_EQ(evaluation::day_balance_text(-6000), "-100:00");

    // Both values zero give an empty cell. A zero first value still prints as "00:00" when the
    // second is nonzero, and 450 minutes print as 07:30.
    EXPECT_EQ(evaluation::recognised_text(0, 0), "");
    EXPECT_EQ(evaluation::recognised_text(0, 480), "00:00");
    EXPECT_EQ(evaluation::recognised_text(450, 0), "07:30");
}

TEST(StatementTexts, MonthSummary) {
    // Only the first three fields show, as worked, fund and balance: 10110 = 168·60 + 30, 10560 =
    // 176·60. A negative balance gets its "-" while zero and positive ones get no leading space.
    EXPECT_EQ(evaluation::month_summary_text({10110, 10560, -450, 0, 0}),
              "Odpracoval: 168:30, Fond: 176:00, Balanc: -07:30");
    EXPECT_EQ(evaluation::month_summary_text({500, 480, 20, 0, 0}),
              "Odpracoval: 08:20, Fond: 08:00, Balanc: 00:20");
    EXPECT_EQ(evaluation::month_summary_text({0, 0, 0, 0, 0}),
              "Odpracoval: 00:00, Fond: 00:00, Balanc: 00:00");
}

}  // namespace
