#pragma once
// Reading the import's text files (the logs and exchange files, "terminal.def")
// line by line, in pieces, so a file of any length is never held whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/field_split.h"

namespace import {

// A line ends at LF, CR or CR LF, and a last line without an end is still a
// line; every other byte (NUL included) belongs to its line.
class LineReader {
  public:
    static constexpr std::size_t PIECE = 64 * 1024;

    // Opens the file for reading; a failure raises store::IoError.
    explicit LineReader(const std::string& name, std::size_t piece = PIECE);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its end, valid until the next call; false at the
    // end of the file. A failed read raises store::IoError.
    bool next(std::string_view& line);
    // The next line without its end, handed to `keeper` in pieces: a line of
    // any length takes no more room than a piece. False at the end of the file.
    bool next(LineKeeper& keeper);
    // How many lines next() would still return, read to the end of the file
    // without splitting them.
    int64_t count_rest();
    // Closes the file, checked.
    void close();

  private:
    // Reads the next piece behind what is left; false at the end of the file.
    bool fill();
    // Drops the LF of a CR LF whose CR ended the last line.
    void skip_lf_after_cr();

    std::string name_;
    int fd_ = -1;
    std::size_t piece_;
    std::vector<char> buf_;
    std::size_t begin_ = 0, end_ = 0;  // the unread part of buf_
    std::size_t scanned_ = 0;          // bytes from begin_ known to hold no line end
    bool at_eof_ = false;
    bool after_cr_ = false;  // a line ended at a CR that was the last byte read
};

}  // namespace import
