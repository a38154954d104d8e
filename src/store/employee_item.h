#pragma once
// The employee list item every tab shows, "name (number)", and its one reader.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/records.h"

namespace store {

// JMENO + " (" + OSCIS + ")".
std::string employee_item(const TZAM& z);

// How much of an item the reader looks at. The lists of the tabs have read
// their items back in slightly different ways, and each keeps its own.
struct ItemCut {
    // How many bytes after the first "(" may hold the ")": npos for all.
    std::size_t limit = std::string_view::npos;
    // Whether an item without "(" is read from its start instead of failing.
    bool from_start_without_open = false;
};

// The text between the first "(" and the first ")" after it (within the cut),
// trimmed; nothing when there is no "(" or no ")" within the cut. The number
// it holds is for the caller to read, by the caller's rule.
std::optional<std::string> employee_item_number_text(std::string_view item, const ItemCut& cut);

}  // namespace store
