#include "store/changes.h"

#include <filesystem>
#include <unordered_map>

namespace store {

namespace {

std::unordered_map<std::string, uint64_t>& counts() {
    static std::unordered_map<std::string, uint64_t> by_name;
    return by_name;
}

uint64_t total = 0;

// The data files are named plainly, relative to the working directory; a name
// with a folder part (an output file chosen in a dialog) that points into the
// working directory counts for the plain name.
std::string key_of(const std::string& name) {
    if (name.find('/') == std::string::npos) return name;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(name, ec).lexically_normal();
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec && path.parent_path() == here) return path.filename().string();
    return path.string();
}

}  // namespace

uint64_t change_count(const std::string& name) {
    const auto it = counts().find(key_of(name));
    return it == counts().end() ? 0 : it->second;
}

uint64_t change_total() {
    return total;
}

void note_change(const std::string& name) {
    ++counts()[key_of(name)];
    ++total;
}

}  // namespace store
