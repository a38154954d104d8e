#pragma once
// Small UTF-8 helpers for the widget layer: character counts and cuts for edit
// limits, the case folding used by grid sorting, and the repair of malformed
// text for a toolkit that only draws well-formed UTF-8.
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

// `text` with each byte that starts no well-formed sequence, and each NUL byte
// (which ends a text for the toolkit), replaced by U+FFFD; other text comes back
// unchanged.
std::string with_replacements(const std::string& text);

// `text` when it has at most `max_bytes` bytes; otherwise its first `max_bytes`
// bytes, less a well-formed character the cut would split, followed by "…".
std::string cut_with_ellipsis(const std::string& text, std::size_t max_bytes);

}  // namespace ui::utf8
