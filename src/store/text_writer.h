#pragma once
// A text file written from the start: created (or emptied), its text gathered
// in memory and written in large pieces, so a long file costs few system calls.
// Failures raise IoError.
#include <string>
#include <string_view>

namespace store {

class TextWriter {
  public:
    // Creates the file, or empties an existing one.
    explicit TextWriter(const std::string& name);
    // A writer left without close() (a failure ended the work) still writes
    // what it gathered, so the file keeps everything before the failure.
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void write(std::string_view text);
    // The text and a line end (LF).
    void line(std::string_view text);
    // The buffer, appended to directly by line writers; flushed as it grows.
    std::string& buffer() { return buffer_; }
    // Writes what is gathered once it has grown large.
    void flush_if_full();
    void flush();
    void close();

  private:
    std::string name_;
    int fd_ = -1;
    std::string buffer_;
};

}  // namespace store
