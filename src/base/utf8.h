#pragma once
// UTF-8 helpers: character counts and cuts for edit limits, short string
// fields and fixed-width lines, the case folding used by grid sorting, and the
// repair of malformed text for a toolkit that only draws well-formed UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base::utf8 {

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

// Counts and cuts of the stored texts, the printed lines and the text files.
// They read a lead byte 0xC0..0xF7 followed by the continuation bytes it
// announces as one character; any other byte counts alone.

// Characters of `s`, and a copy of `count` characters from character index
// `start` (0-based).
std::size_t length(std::string_view s);
std::string copy(std::string_view s, std::size_t start, std::size_t count);
// The bytes of the longest start of `s`, at most `max_bytes` long, that ends
// after a whole character (a malformed byte counts as one).
std::size_t fit(std::string_view s, std::size_t max_bytes);
// That start itself: how a text is cut to a short string field, so that no
// letter is stored split in half.
std::string cut(std::string_view s, std::size_t max_bytes);

}  // namespace base::utf8
