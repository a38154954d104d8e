#include "import/field_split.h"

namespace import {

std::string_view trim_view(std::string_view text) {
    auto is_space = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t b = 0, e = text.size();
    while (b < e && is_space(text[b])) ++b;
    while (e > b && is_space(text[e - 1])) --e;
    return text.substr(b, e - b);
}

FieldSplit split_field(std::string_view text, char separator, std::size_t limit) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {{}, trim_view(text.substr(0, limit))};
    return {trim_view(text.substr(0, at)), trim_view(text.substr(at + 1, limit))};
}

}  // namespace import
