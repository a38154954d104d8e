#include "import/field_split.h"

#include "base/texts.h"

namespace import {

FieldSplit split_field(std::string_view text, char separator, std::size_t limit) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {{}, base::trim_view(text.substr(0, limit))};
    return {base::trim_view(text.substr(0, at)), base::trim_view(text.substr(at + 1, limit))};
}

}  // namespace import
