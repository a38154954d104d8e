/*
 * Checks the personal-number round trip: employee_item writes the name, a space and the number in
 * parentheses, and employee_item_number reads the number from the first parenthesis, allowing
 * spaces and a minus sign and refusing anything else.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "store/text.h"

namespace {

TEST(EmployeeItem, BuildsAndReadsBackThePersonalNumber) {
    EXPECT_EQ(store::employee_item({"Pokusný Uživatel", 1, "x"}), "Pokusný Uživatel (1)");
    EXPECT_EQ(store::employee_item({"", 65530, ""}), " (65530)");

    struct Case {
        const char* item;
        bool ok;
        int64_t oscis;
    };
    const Case cases[] = {
        {"Pokusný Uživatel (1)", true, 1},
        {"Novák Jan (65530)", true, 65530},
        {"X ( 12 )", true, 12},
        {"X (12) (13)", true, 12},  // the first "(" counts
        {"X (-3)", true, -3},
        {"X (abc)", false, 0},
        {"X ()", false, 0},
        {"X 12", false, 0},
        {"X (12", false, 0},
        {"X (123456789012345678901234567890)", false, 0},  // ")" lies beyond 30 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Starting at 99 lets the test see that a refused item writes 0 into the output rather
        // than leaving it as it was.
        int64_t v = 99;
        EXPECT_EQ(store::employee_item_number(c.item, v), c.ok);
        EXPECT_EQ(v, c.oscis);
    }
}

}  // namespace
