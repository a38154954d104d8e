#pragma once
// A whole text split into lines at once: the reference the import's line
// reader is compared with, and how tests read back a file they wrote.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Lines end at LF, CR or CR LF; a last line without an end is still a line.
inline std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace testing_support
