#include "store/patterns.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include "store/file_io.h"
#include "store/files.h"

namespace store {

void ensure_exists(const std::string& name) {
    if (exists(name)) return;
    RawRecordFile f(1);
    f.create(name);
    f.close();
}

namespace {

// Truncates the file and writes it anew: a failure midway leaves the records
// written so far.
void rewrite_in_place(const std::string& name, const std::vector<uint8_t>& bytes) {
    const int fd = file_io::create_for_writing(name);
    try {
        file_io::write_all(fd, name, bytes.data(), bytes.size());
        file_io::sync(fd, name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    file_io::close(fd, name);
}

// The temporary file of a rewrite: the target's name, a mark no name of the
// program has, and six letters or digits that mkstemp(3) picks.
const std::string TEMP_MARK = ".tmp-";
const std::string TEMP_PICKED = "XXXXXX";

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool is_rewrite_leftover(const std::string& name) {
    const std::size_t mark = name.rfind(TEMP_MARK);
    if (mark == std::string::npos || name.size() != mark + TEMP_MARK.size() + TEMP_PICKED.size())
        return false;
    const std::string_view picked = std::string_view(name).substr(mark + TEMP_MARK.size());
    return std::all_of(picked.begin(), picked.end(), is_letter_or_digit) &&
           is_data_file_name(name.substr(0, mark));
}

void remove_rewrite_leftovers() {
    // Only names of exactly that form go: any other name may be the user's.
    for (const std::string& name : search("*" + TEMP_MARK + "*")) {
        std::error_code ec;
        const bool regular =
            std::filesystem::symlink_status(name, ec).type() == std::filesystem::file_type::regular;
        if (!ec && regular && is_rewrite_leftover(name)) delete_file(name);
    }
}

void replace_file_contents(const std::string& name, const std::vector<uint8_t>& bytes, bool sync) {
    file_io::note_change(name);
    // A file we may not write stays refused, as it would be when written in place.
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        file_io::fail(errno, name);
    // The temporary file lies beside the target, so the rename stays on one file system.
    std::string temp = name + TEMP_MARK + TEMP_PICKED;
    int fd = ::mkstemp(temp.data());
    // A folder that refuses new files may still let us write the file itself.
    if (fd < 0 && (errno == EACCES || errno == EPERM)) return rewrite_in_place(name, bytes);
    if (fd < 0) file_io::fail(errno, name);
    try {
        if (::fchmod(fd, 0644) != 0) file_io::fail(errno, name);
        file_io::write_all(fd, name, bytes.data(), bytes.size());
        if (sync) file_io::sync(fd, name);
        file_io::close(std::exchange(fd, -1), name);
        if (::rename(temp.c_str(), name.c_str()) != 0) file_io::fail(errno, name);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
}

}  // namespace store
