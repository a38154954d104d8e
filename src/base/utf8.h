#pragma once
// UTF-8 helpers: character counts and cuts for edit limits, short string
// fields and fixed-width lines, the case folding used by grid sorting, and the
// repair of malformed text for a toolkit that only draws well-formed UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base::utf8 {

// How a byte sequence that is no well-formed character is read.
enum class Rule {
    // Only well-formed UTF-8 is a character: no overlong forms, no surrogates,
    // nothing past U+10FFFF. What the screen and the grid sorting see.
    strict,
    // Any lead byte 0xC0..0xF7 followed by the continuation bytes it announces
    // is one character. How the stored texts, the printed lines and the text
    // files have always been cut, so their bytes stay as they are.
    lenient,
};

// The one decoder: the byte length of the character starting at text[i] under
// `rule`, its code point in `cp`; 0 when no character starts there.
std::size_t sequence_length(std::string_view text, std::size_t i, char32_t& cp, Rule rule);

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

// Counts and cuts by characters under `rule`; a byte that starts no character
// counts as one.

// Characters of `s`, and a copy of `count` characters from character index
// `start` (0-based).
std::size_t length(std::string_view s, Rule rule);
std::string copy(std::string_view s, std::size_t start, std::size_t count, Rule rule);
// The bytes of the longest start of `s`, at most `max_bytes` long, that ends
// after a whole character.
std::size_t fit(std::string_view s, std::size_t max_bytes, Rule rule);
// That start itself: how a text is cut to a short string field, so that no
// letter is stored split in half.
std::string cut(std::string_view s, std::size_t max_bytes, Rule rule);

}  // namespace base::utf8
