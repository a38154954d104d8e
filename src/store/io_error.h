#pragma once
#include <stdexcept>
#include <string>

namespace store {

// Every failed file operation raises this: what() is the run-time style message
// ("File not found", "Access denied", "Read past end of file", "Disk full", ...),
// file() the name of the file it happened on.
class IoError : public std::runtime_error {
  public:
    IoError(const std::string& message, std::string file)
        : std::runtime_error(message), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

    // The message for an errno value, in the run-time library's wording.
    static std::string message_for(int err);

  private:
    std::string file_;
};

}  // namespace store
