#include "import/file_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/io_error.h"

namespace import {

namespace {

[[noreturn]] void fail(const std::string& name) {
    throw store::IoError(store::IoError::message_for(errno), name);
}

// Every record file is opened for reading and writing, also to be read.
int open_existing(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) fail(name);
    return fd;
}

void close_checked(int fd, const std::string& name) {
    if (::close(fd) != 0) fail(name);
}

// The whole content behind fd; false (errno set) on a failed read.
bool read_whole(int fd, std::vector<uint8_t>& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

}  // namespace

void FileImage::load() {
    const int fd = open_existing(name_);
    std::vector<uint8_t> bytes;
    if (!read_whole(fd, bytes)) {
        const int err = errno;
        ::close(fd);
        throw store::IoError(store::IoError::message_for(err), name_);
    }
    close_checked(fd, name_);
    bytes_ = std::move(bytes);
}

void FileImage::create_empty() {
    const int fd = ::open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail(name_);
    close_checked(fd, name_);
    bytes_.clear();
}

void FileImage::write(int64_t k, const uint8_t* record) {
    const std::size_t offset = static_cast<std::size_t>(k) * record_size_;
    const int fd = open_existing(name_);
    std::size_t done = 0;
    while (done < record_size_) {
        const ssize_t n =
            ::pwrite(fd, record + done, record_size_ - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n == 0 ? ENOSPC : errno;
            ::close(fd);
            throw store::IoError(store::IoError::message_for(err), name_);
        }
        done += static_cast<std::size_t>(n);
    }
    close_checked(fd, name_);
    if (bytes_.size() < offset + record_size_) bytes_.resize(offset + record_size_);
    std::memcpy(bytes_.data() + offset, record, record_size_);
}

bool FileImage::unchanged_on_disk() const {
    const int fd = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<uint8_t> now;
    const bool ok = read_whole(fd, now);
    ::close(fd);
    return ok && now == bytes_;
}

}  // namespace import
