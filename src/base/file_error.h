#pragma once
// A failure on a named file. The error dialog shows its message followed by
// the file's name; the store's I/O errors are of this kind.
#include <stdexcept>
#include <string>
#include <utility>

namespace base {

class FileError : public std::runtime_error {
  public:
    FileError(const std::string& message, std::string file)
        : std::runtime_error(message), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};

}  // namespace base
