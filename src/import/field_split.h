#pragma once
// Cutting a line into fields the way both readers do: the field before the
// separator and a rest of limited length, both trimmed.
#include <cstddef>
#include <string_view>

namespace import {

struct FieldSplit {
    std::string_view field;  // empty when the separator does not occur
    std::string_view rest;   // at most `limit` bytes, trimmed
};

// The field is the trimmed text before the first separator; the rest is at most
// `limit` bytes of the text after it, trimmed. Without a separator the field is
// empty and the rest is at most `limit` bytes of the whole text, trimmed, so the
// text stays for the fields that follow.
FieldSplit split_field(std::string_view text, char separator, std::size_t limit);

}  // namespace import
