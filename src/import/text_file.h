#pragma once
// Text files of the import: the logs and exchange files it reads, and
// "terminal.def". Each is read whole in one go.
#include <string>
#include <string_view>

namespace import {

// The whole content of a text file; a failure raises store::IoError.
std::string read_text_file(const std::string& name);
// Creates (or truncates) the file and writes the text; a failure raises store::IoError.
void write_text_file(const std::string& name, std::string_view text);

// Walks the lines of a text: a line ends at LF, CR or CR LF, and a last line
// without an end is still a line.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    bool at_end() const { return pos_ >= text_.size(); }
    // The next line without its end; call only when not at_end().
    std::string_view next();

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace import
