/*
 * Keeps one record file's bytes in memory and writes each record to disk before copying it into
 * that memory, so after every successful write the two match. A descriptor opened on first use
 * stays open until close(), load(), create_empty() or a failure, and a count of held descriptors
 * shared by every image lets write() close its own once more than MAX_HELD are held. load() and
 * create_empty() also note whether the name is a plain single-link file, which must_drop uses to
 * choose between trusting the directory watch and comparing with the disk. Failures raise
 * store::IoError naming the file.
 */
#include "import/file_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/io_error.h"

namespace import {

namespace {

// Reads errno when it throws, so it must be called right after the failing system call.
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
        // A file that shrank after fstat ends the loop early; the resize below keeps only the
        // bytes actually read.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

// Descriptors held between event points; beyond this many a file is closed
// after each write, so a run never runs out of descriptors.
constexpr int MAX_HELD = 256;
int held = 0;

}  // namespace

FileImage::~FileImage() {
    if (fd_ >= 0) {
        ::close(fd_);
        // The close result is not checked here because a destructor must not throw; held still
        // drops so the count stays in step.
        --held;
    }
}

void FileImage::note_watchable() {
    struct stat link {
    }, file{};
    // A failure of either stat call also makes the image unwatchable.
    watchable_ = ::lstat(name_.c_str(), &link) == 0 && !S_ISLNK(link.st_mode) &&
                 ::fstat(fd_, &file) == 0 && file.st_nlink == 1;
}

void FileImage::open_if_closed() {
    if (fd_ >= 0) return;
    fd_ = open_existing(name_);
    ++held;
}

void FileImage::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    // The descriptor is forgotten and uncounted before the checked close, so a throwing close
    // leaves nothing counted twice or closed again.
    fd_ = -1;
    --held;
    close_checked(fd, name_);
}

void FileImage::load() {
    // Closing first makes the read go through a freshly opened descriptor for whatever file now
    // has this name.
    close();
    open_if_closed();
    std::vector<uint8_t> bytes;
    if (!read_whole(fd_, bytes)) fail_with(errno);
    note_watchable();
    bytes_ = std::move(bytes);
}

void FileImage::create_empty() {
    close();
    fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) fail(name_);
    ++held;
    note_watchable();
    bytes_.clear();
}

void FileImage::write(int64_t k, const uint8_t* record) {
    // Example: with record_size_ 32, record 3 starts at byte 96; if bytes_ holds 100 bytes (three
    // records and a 4-byte piece), writing k = 3 overwrites the piece and grows bytes_ to 128.
    const std::size_t offset = static_cast<std::size_t>(k) * record_size_;
    open_if_closed();
    std::size_t done = 0;
    while (done < record_size_) {
        const ssize_t n =
            ::pwrite(fd_, record + done, record_size_ - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so it is reported as ENOSPC.
        if (n <= 0) fail_with(n == 0 ? ENOSPC : errno);
        done += static_cast<std::size_t>(n);
    }
    if (bytes_.size() < offset + record_size_) bytes_.resize(offset + record_size_);
    std::memcpy(bytes_.data() + offset, record, record_size_);
    if (held > MAX_HELD) close();
}

void FileImage::fail_with(int err) {
    if (fd_ >= 0) {
        ::close(fd_);
        --held;
    }
    fd_ = -1;
    throw store::IoError(store::IoError::message_for(err), name_);
}

bool FileImage::unchanged_on_disk() const {
    // A separate read-only descriptor leaves the held one and the image untouched.
    const int fd = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<uint8_t> now;
    const bool ok = read_whole(fd, now);
    ::close(fd);
    return ok && now == bytes_;
}

bool must_drop(const FileImage& image, bool used, const ChangedFiles& changed) {
    // With changes unknown, an unused image is always dropped and a used one only when its file
    // differs; a named change always drops it; otherwise only an unwatchable image whose file
    // differs is dropped.
    if (changed.all) return !used || !image.unchanged_on_disk();
    if (changed.names.count(image.name()) != 0) return true;
    return !image.watchable() && !image.unchanged_on_disk();
}

}  // namespace import
