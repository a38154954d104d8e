#pragma once
// Cutting a line into fields the way both readers do: the field before the
// separator and a rest of limited length, both trimmed; and keeping of a line
// of any length only what the readers and the memo take from it.
#include <cstddef>
#include <string>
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

// The limit of the rest behind a line's first field, in every reader: nothing
// further of a line is ever read.
constexpr std::size_t LINE_REST_LIMIT = 400;
// The field separators of the terminal logs and of the exchange files.
constexpr char TERMINAL_SEPARATOR = '\t';
constexpr char EXCHANGE_SEPARATOR = ';';

// A line as the import takes it: trimmed, and of a long line only what is
// read and shown. Every view stays valid until the keeper takes the next line.
struct KeptLine {
    std::string_view memo;      // the trimmed line; of a long one its first LONG_LINE bytes
    std::string_view terminal;  // reads in the terminal reader as the trimmed line does
    std::string_view exchange;  // reads in the exchange reader as the trimmed line does
};

// Takes one line in pieces (of any length) and keeps a bounded part of it.
// A trimmed line of at most LONG_LINE bytes is kept whole. Of a longer one the
// memo gets its first LONG_LINE bytes (the memo shows fewer, cut with an
// ellipsis), and each reader a short line that it reads the same way: the
// first field in a form of the same worth (a number's leading zeros pressed
// to one, a long text replaced by its first byte and "?", which is no number
// and no kind), the separator, and the rest the reader takes behind it.
class LineKeeper {
  public:
    static constexpr std::size_t LONG_LINE = 4096;

    // A bound below the readers' rest limit is raised to it.
    explicit LineKeeper(std::size_t long_line = LONG_LINE)
        : long_line_(long_line < LINE_REST_LIMIT ? LINE_REST_LIMIT : long_line) {}
    // Starts a new line.
    void begin();
    // The next bytes of the line (no line end among them).
    void add(std::string_view piece);
    // The line taken since begin().
    KeptLine line();

  private:
    // The first field and the rest behind one separator, taken byte by byte.
    class FirstField {
      public:
        explicit FirstField(char separator) : separator_(separator) {}
        void begin();
        void add(std::string_view piece);
        // The short line it stands for; `head` is the line's start, and its
        // text ends at `text_end` (the blanks behind are trimmed away).
        std::string_view line(std::string_view head, std::size_t text_end);

      private:
        void add_blanks(std::string_view blanks);
        void add_to_field(char c);
        char separator_;
        bool found_ = false;
        bool too_long_ = false;
        enum class Lead { Start, Sign, Zeros, Body } lead_ = Lead::Start;
        std::string field_, blanks_;  // the field so far; blanks after it, not yet its own
        std::size_t blank_count_ = 0;
        std::string out_;               // the field, the separator and the rest
        std::size_t rest_at_ = 0;       // where the rest begins in out_
        std::size_t fed_ = 0;           // the bytes taken so far
        std::size_t separator_at_ = 0;  // where the separator was found
    };
    void add_long(std::string_view piece);

    std::size_t long_line_;
    bool leading_ = true;       // still in the blanks before the line's text
    std::string head_;          // the first long_line_ bytes from the text on
    std::size_t size_ = 0;      // bytes from the text on
    std::size_t text_end_ = 0;  // one past the last byte above 32 of them
    FirstField terminal_{TERMINAL_SEPARATOR}, exchange_{EXCHANGE_SEPARATOR};
};

}  // namespace import
