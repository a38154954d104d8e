// The statement, day editing and pass tabs read the employee list item back
// each by its own rule (the statement and day editing tabs differ only in the
// cut); one table keeps the three rules side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "editing/selection.h"
#include "forms/period_lists.h"
#include "import/pass_rows.h"
#include "statement/statement_tab.h"

namespace {

std::optional<int32_t> number_within(const std::string& item, const store::ItemCut& cut) {
    try {
        return forms::employee_number(item, cut);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

TEST(EmployeeListReaders, EachTabKeepsItsRule) {
    const std::optional<int32_t> fails;
    const std::string far_close = "X (" + std::string(30, ' ') + "5)";
    struct Case {
        std::string item;
        std::optional<int32_t> statement, editing;
        int64_t passes;  // 0: all employees
    };
    const Case cases[] = {
        {"Novák Jan (65530)", 65530, 65530, 65530},
        {"X ( 7 )", 7, 7, 7},
        {"X (-3)", -3, -3, -3},
        {"X (12) (5)", 12, 12, 12},
        {"", fails, fails, 0},
        {"X 12", fails, fails, 0},
        {"12)", fails, fails, 12},  // the pass list reads an item without "(" from its start
        {"X (12", fails, fails, 0},
        {"X ()", fails, fails, 0},
        {"X (1a)", fails, fails, 0},
        {"X (2147483648)", fails, fails, 2147483648},
        {far_close, 5, fails, 0},  // the ")" beyond 30 bytes counts for the statement only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.item + '"');
        EXPECT_EQ(number_within(c.item, statement::STATEMENT_ITEM_CUT), c.statement);
        EXPECT_EQ(number_within(c.item, editing::EDITING_ITEM_CUT), c.editing);
        EXPECT_EQ(import::employee_of_item(c.item), c.passes);
    }
}

// The day editing tab shows the failure in the error dialog.
TEST(EmployeeListReaders, AFailureNamesTheItem) {
    for (const std::string item : {"X 12", "X (1a)"}) {
        try {
            forms::employee_number(item, editing::EDITING_ITEM_CUT);
            ADD_FAILURE() << item;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), "no personal number in '" + item + "'");
        }
    }
}

}  // namespace
