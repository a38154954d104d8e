#include "store/patterns.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/changes.h"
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

// Writes the whole buffer; false (errno set) on failure.
bool write_all(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

[[noreturn]] void fail_closing(int fd, const std::string& name) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    throw IoError(IoError::message_for(err), name);
}

[[noreturn]] void fail_and_remove(const std::string& temp, int fd, const std::string& name) {
    const int err = errno;
    ::unlink(temp.c_str());
    errno = err;
    fail_closing(fd, name);
}

// Truncates the file and writes it anew: a failure midway leaves the records
// written so far.
void rewrite_in_place(const std::string& name, const std::vector<uint8_t>& bytes) {
    const int fd = file_io::create_for_writing(name);
    if (!write_all(fd, bytes) || ::fsync(fd) != 0) fail_closing(fd, name);
    file_io::close(fd, name);
}

}  // namespace

void replace_file_contents(const std::string& name, const std::vector<uint8_t>& bytes, bool sync) {
    note_change(name);
    // A file we may not write stays refused, as it would be when written in place.
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        throw IoError(IoError::message_for(errno), name);
    // The temporary file lies beside the target, so the rename stays on one file system.
    std::string temp = name + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    // A folder that refuses new files may still let us write the file itself.
    if (fd < 0 && (errno == EACCES || errno == EPERM)) return rewrite_in_place(name, bytes);
    if (fd < 0) fail_closing(-1, name);
    if (::fchmod(fd, 0644) != 0) fail_and_remove(temp, fd, name);
    if (!write_all(fd, bytes)) fail_and_remove(temp, fd, name);
    if (sync && ::fsync(fd) != 0) fail_and_remove(temp, fd, name);
    if (::close(fd) != 0) fail_and_remove(temp, -1, name);
    if (::rename(temp.c_str(), name.c_str()) != 0) fail_and_remove(temp, -1, name);
}

}  // namespace store
