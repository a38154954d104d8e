/*
 * Checks that a list item is the employee's name, a space and the number in parentheses, and that
 * the number text is read back from between the first "(" and the first ")" after it, trimmed of
 * spaces. An optional byte limit can cut the search short, and another option accepts an item with
 * no "(".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "store/employee_item.h"

namespace {

TEST(EmployeeItem, NameAndNumberInParentheses) {
    EXPECT_EQ(store::employee_item({"Pokusný Uživatel", 1, "x"}), "Pokusný Uživatel (1)");
    // An empty name still keeps the space before the parentheses, and the number is written
    // plainly, with no padding or grouping.
    EXPECT_EQ(store::employee_item({"", 65530, ""}), " (65530)");
}

TEST(EmployeeItem, ReaderTakesTheTextBeforeTheFirstCloseWithinTheCut) {
    const store::ItemCut all{};
    const store::ItemCut first30{.limit = 30};
    // When the item holds no "(", this cut takes the text from its start up to the ")".
    const store::ItemCut from_start{.limit = 30, .from_start_without_open = true};
    const std::string spaces30(30, ' ');
    struct Case {
        std::string item;
        store::ItemCut cut;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Pokusný Uživatel (1)", all, "1"},
        {"X ( 12 )", all, "12"},
        {"X (12) (13)", all, "12"},  // the first "(" and the first ")" after it
        {"X )1( 2)", all, "2"},
        {"X (1a)", all, "1a"},  // the number is for the caller to read
        {"X ()", all, ""},
        {"X (12", all, std::nullopt},
        {"X 12)", all, std::nullopt},
        {"X 12)", from_start, "X 12"},
        {"X (" + spaces30 + "5)", all, "5"},
        {"X (" + spaces30 + "5)", first30, std::nullopt},
        {"X (" + std::string(29, ' ') + ")", first30, ""},  // the ")" is the 30th byte
        {"X (" + std::string(30, ' ') + ")", first30, std::nullopt},
    };
    // A missing bracket, or a ")" that lies beyond the limit, gives no text at all rather than an
    // empty one.
    for (const Case& c : cases) {
        EXPECT_EQ(store::employee_item_number_text(c.item, c.cut), c.text) << '"' << c.item << '"';
    }
}

}  // namespace
