#pragma once
// Small UTF-8 helpers for the widget layer: character counts and cuts for edit
// limits, and the case folding used by grid sorting.
#include <cstddef>
#include <string>
#include <vector>

namespace ui::utf8 {

// Code points of `text`; a byte that does not start a well-formed sequence
// stands for itself, so any input decodes without overrunning.
std::vector<char32_t> decode(const std::string& text);

// The first `n` characters of `text` (a malformed byte counts as one).
std::string prefix(const std::string& text, std::size_t n);

// Lower case of ASCII and Latin letters (Latin-1 and Latin Extended-A, which
// hold every Czech letter); other code points stay as they are.
char32_t fold(char32_t c);

// `text` decoded and folded, ready for comparing by code points.
std::vector<char32_t> folded(const std::string& text);

}  // namespace ui::utf8
