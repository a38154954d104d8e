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

// mkstemp(3) replaces these six letters with letters and digits.
const std::string TEMP_SUFFIX = ".XXXXXX";

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool is_master_rewrite_leftover(const std::string& name) {
    for (const std::string* master : {&FPRACOVNICI, &FSVATKY, &FNORMA}) {
        if (name.size() != master->size() + TEMP_SUFFIX.size()) continue;
        if (name.compare(0, master->size(), *master) != 0 || name[master->size()] != '.') continue;
        const std::string_view tail = std::string_view(name).substr(master->size() + 1);
        if (std::all_of(tail.begin(), tail.end(), is_letter_or_digit)) return true;
    }
    return false;
}

void remove_master_rewrite_leftovers() {
    // Only names of exactly that form go: any other name may be the user's.
    for (const std::string* master : {&FPRACOVNICI, &FSVATKY, &FNORMA}) {
        for (const std::string& name : search(*master + ".*")) {
            std::error_code ec;
            const bool regular = std::filesystem::symlink_status(name, ec).type() ==
                                 std::filesystem::file_type::regular;
            if (!ec && regular && is_master_rewrite_leftover(name)) delete_file(name);
        }
    }
}

void replace_file_contents(const std::string& name, const std::vector<uint8_t>& bytes, bool sync) {
    file_io::note_change(name);
    // A file we may not write stays refused, as it would be when written in place.
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        file_io::fail(errno, name);
    // The temporary file lies beside the target, so the rename stays on one file system.
    std::string temp = name + TEMP_SUFFIX;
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
