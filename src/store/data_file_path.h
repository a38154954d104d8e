#pragma once
// Which of the program's own data files a path chosen for an output reaches,
// so that an output never writes over the data it was made from.
#include <optional>
#include <string>

namespace store {

// The name in the working directory of the data file that writing to `path`
// would replace or create, or nothing. A path reaches a data file when it is
// one by identity (device and inode, whatever the way: "./", "..", an absolute
// path, a symbolic or a hard link), or when it names, in the working
// directory, a file that follows the data-file rule, present or not.
std::optional<std::string> data_file_reached(const std::string& path);

}  // namespace store
