#include "store/data_file_path.h"

#include <filesystem>

#include "store/files.h"

namespace store {

namespace fs = std::filesystem;

namespace {

// Far more links than a path needs; a loop of links ends here.
constexpr int MAX_LINKS = 40;

// The path that writing to `path` creates or opens: symbolic links of its last
// part followed, so a dangling link names the file it would create.
fs::path written_path(fs::path path) {
    std::error_code ec;
    for (int i = 0; i < MAX_LINKS; ++i) {
        if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

bool is_working_directory(const fs::path& dir) {
    std::error_code ec;
    return fs::equivalent(dir.empty() ? fs::path(".") : dir, ".", ec);
}

// The data file that `path` names in the working directory by the rule.
std::optional<std::string> data_file_named(const fs::path& path) {
    const std::string name = path.filename().string();
    if (is_data_file_name(name) && is_working_directory(path.parent_path())) return name;
    return std::nullopt;
}

// A data file of the working directory that is the same file as `path`. By
// now its name and its links are known to lead elsewhere, so only a second
// hard link can make it one: a file with a single link needs no search.
std::optional<std::string> same_file_as(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (fs::hard_link_count(path, ec) <= 1 && !ec) return std::nullopt;
    for (const std::string& name : search("*")) {
        if (is_data_file_name(name) && fs::equivalent(path, name, ec)) return name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> data_file_reached(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // A data file that is itself a link is caught by its own name.
    if (auto name = data_file_named(path)) return name;
    const fs::path written = written_path(path);
    if (auto name = data_file_named(written)) return name;
    return same_file_as(written);
}

}  // namespace store
