#include "store/patterns.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

void replace_file_contents(const std::string& name, const std::vector<uint8_t>& bytes, bool sync) {
    file_io::note_change(name);
    // A file we may not write stays refused, as it would be when written in place.
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        file_io::fail(errno, name);
    // The temporary file lies beside the target, so the rename stays on one file system.
    std::string temp = name + ".XXXXXX";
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
