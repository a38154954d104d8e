#pragma once
#include <string>

#include "base/file_error.h"

namespace store {

// Every failed file operation raises this: what() is the run-time style message
// ("File not found", "Access denied", "Read past end of file", "Disk full", ...),
// file() the name of the file it happened on.
class IoError : public base::FileError {
  public:
    IoError(const std::string& message, std::string file)
        : base::FileError(message, std::move(file)) {}

    // The message for an errno value, in the run-time library's wording.
    static std::string message_for(int err);
};

}  // namespace store
