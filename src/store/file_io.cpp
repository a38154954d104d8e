/*
 * Wraps the POSIX file calls the store uses. Every failure turns errno into an IoError through
 * message_for and fail. Every call that changes a file first counts the change for the file's name
 * and in the total, and first calls the observer when one is set. Reads and writes loop over
 * partial transfers and EINTR, and descriptors are opened close-on-exec.
 */
#include "store/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "store/io_error.h"

namespace store {

// Codes not listed here get "I/O error: " followed by the system's strerror text.
std::string IoError::message_for(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return "File not found";
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return "Access denied";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Disk full";
        case ENAMETOOLONG:
            return "Invalid file name";
        case EMFILE:
        case ENFILE:
            return "Too many open files";
        default:
            return std::string("I/O error: ") + std::strerror(err);
    }
}

namespace file_io {

// Always throws. Callers rely on this never returning.
void fail(int err, const std::string& name) {
    throw IoError(IoError::message_for(err), name);
}

namespace {

std::unordered_map<std::string, uint64_t>& change_counts() {
    static std::unordered_map<std::string, uint64_t> by_name;
    return by_name;
}

uint64_t changes_in_total = 0;
ChangeObserver change_observer = nullptr;

// The data files are named plainly, relative to the working directory; a name
// with a folder part (an output file chosen in a dialog) that points into the
// working directory counts for the plain name.
std::string change_key(const std::string& name) {
    // Example: "./data.dat" run in /home/x normalizes to /home/x/data.dat, whose parent is the
    // working directory, so the key is "data.dat". Other paths keep their full normalized form.
    if (name.find('/') == std::string::npos) return name;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(name, ec).lexically_normal();
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec && path.parent_path() == here) return path.filename().string();
    return path.string();
}

}  // namespace

uint64_t change_count(const std::string& name) {
    const auto it = change_counts().find(change_key(name));
    return it == change_counts().end() ? 0 : it->second;
}

uint64_t change_total() {
    return changes_in_total;
}

void set_change_observer(ChangeObserver observer) {
    change_observer = observer;
}

void note_change(const std::string& name) {
    // The observer sees the name before the count goes up, so stopping there leaves the write
    // neither done nor counted.
    if (change_observer) change_observer(name);
    ++change_counts()[change_key(name)];
    ++changes_in_total;
}

namespace {

int open_checked(const std::string& name, int flags) {
    // Mode 0644 only matters when O_CREAT actually creates the file.
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) fail(errno, name);
    return fd;
}

// Calls write(bytes, n, done) until all n bytes are written; a write that
// makes no progress is a full disk.
template <typename Write>
void write_whole(const std::string& name, const void* data, std::size_t n, Write write) {
    // The change is counted once per call, before the first byte is written, even when n is 0.
    note_change(name);
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = write(bytes + done, n - done, done);
        // An interrupted call is tried again without moving on.
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) fail(errno, name);
        // A write of zero bytes is reported as ENOSPC, which message_for shows as "Disk full".
        if (w == 0) fail(ENOSPC, name);
        done += static_cast<std::size_t>(w);
    }
}

bool is_directory(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int open_existing(const std::string& name) {
    return open_checked(name, O_RDWR);
}

int open_for_reading(const std::string& name) {
    const int fd = open_checked(name, O_RDONLY);
    // Opening a directory read-only succeeds, so the check comes after the open. The descriptor is
    // closed before the failure is raised.
    if (is_directory(fd)) {
        ::close(fd);
        fail(EISDIR, name);
    }
    return fd;
}

int create(const std::string& name) {
    // The change is counted before the open, so it counts even when the create fails.
    note_change(name);
    return open_checked(name, O_RDWR | O_CREAT | O_TRUNC);
}

int create_for_writing(const std::string& name) {
    note_change(name);
    return open_checked(name, O_WRONLY | O_CREAT | O_TRUNC);
}

int open_or_create(const std::string& name) {
    note_change(name);
    return open_checked(name, O_RDWR | O_CREAT);
}

int create_new(const std::string& name) {
    // O_EXCL makes the create fail with EEXIST whenever the name exists. That case returns -1
    // without raising, and the change is counted only when a file was made.
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        note_change(name);
        return fd;
    }
    if (errno == EEXIST) return -1;
    fail(errno, name);
}

std::size_t size_of(int fd, const std::string& name) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(errno, name);
    if (S_ISDIR(st.st_mode)) fail(EISDIR, name);
    return static_cast<std::size_t>(st.st_size);
}

std::size_t read_at(int fd, const std::string& name, std::size_t offset, void* out, std::size_t n) {
    auto* bytes = static_cast<uint8_t*>(out);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, bytes + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) fail(errno, name);
        if (r == 0) break;  // the file shrank under us: keep what is there
        got += static_cast<std::size_t>(r);
    }
    return got;
}

std::vector<uint8_t> read_all(int fd, const std::string& name) {
    std::vector<uint8_t> data(size_of(fd, name));
    // The buffer is sized from fstat, then cut down to the bytes actually read.
    data.resize(read_at(fd, name, 0, data.data(), data.size()));
    return data;
}

std::vector<uint8_t> read_file(const std::string& name) {
    const int fd = open_for_reading(name);
    std::vector<uint8_t> bytes;
    try {
        bytes = read_all(fd, name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    close(fd, name);
    return bytes;
}

std::size_t read_some(int fd, const std::string& name, char* out, std::size_t n) {
    for (;;) {
        // A single read: a short count comes back as it is, and 0 means the end of the file.
        const ssize_t got = ::read(fd, out, n);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(errno, name);
        return static_cast<std::size_t>(got);
    }
}

void write_at(int fd, const std::string& name, std::size_t offset, const void* data,
              std::size_t n) {
    write_whole(name, data, n, [&](const uint8_t* from, std::size_t left, std::size_t done) {
        // pwrite at offset plus the bytes already done leaves the descriptor's file position
        // unchanged.
        return ::pwrite(fd, from, left, static_cast<off_t>(offset + done));
    });
}

void write_all(int fd, const std::string& name, const void* data, std::size_t n) {
    write_whole(name, data, n, [&](const uint8_t* from, std::size_t left, std::size_t) {
        return ::write(fd, from, left);
    });
}

void truncate(int fd, const std::string& name, std::size_t size) {
    note_change(name);
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) fail(errno, name);
}

void sync(int fd, const std::string& name) {
    if (::fsync(fd) != 0) fail(errno, name);
}

void data_sync(int fd, const std::string& name) {
    if (::fdatasync(fd) != 0) fail(errno, name);
}

namespace {

// The working directory, for a sync of its entries or of its file system.
template <typename Sync>
void sync_working_directory(Sync sync) {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(errno, ".");
    const int result = sync(fd);
    // errno is saved before close, which could overwrite it.
    const int err = errno;
    ::close(fd);
    if (result != 0) fail(err, ".");
}

}  // namespace

void sync_directory() {
    sync_working_directory([](int fd) { return ::fsync(fd); });
}

void sync_file_system() {
    sync_working_directory([](int fd) { return ::syncfs(fd); });
}

void remove(const std::string& name) {
    note_change(name);
    // A name that is already gone is no failure, and it is still counted as a change.
    if (::unlink(name.c_str()) != 0 && errno != ENOENT) fail(errno, name);
}

void close(int fd, const std::string& name) {
    if (::close(fd) != 0) fail(errno, name);
}

}  // namespace file_io
}  // namespace store
