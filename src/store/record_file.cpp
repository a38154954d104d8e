#include "store/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace store {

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

namespace {

[[noreturn]] void fail_errno(const std::string& name) {
    throw IoError(IoError::message_for(errno), name);
}

// Reads the whole file behind fd in as few calls as its size allows.
std::vector<uint8_t> slurp(int fd, const std::string& name) {
    struct stat st {};
    if (fstat(fd, &st) != 0) fail_errno(name);
    if (S_ISDIR(st.st_mode)) throw IoError("Access denied", name);
    std::vector<uint8_t> data(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::pread(fd, data.data() + got, data.size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail_errno(name);
        }
        if (n == 0) break;  // the file shrank under us: keep what is there
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    return data;
}

}  // namespace

RawRecordFile::~RawRecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RawRecordFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) fail_errno(name);
    try {
        data_ = slurp(fd, name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    name_ = name;
    records_ = static_cast<int64_t>(data_.size() / record_size_);
    pos_ = 0;
}

void RawRecordFile::create(const std::string& name) {
    if (fd_ >= 0) close();
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail_errno(name);
    fd_ = fd;
    name_ = name;
    data_.clear();
    records_ = 0;
    pos_ = 0;
}

void RawRecordFile::require_open() const {
    if (fd_ < 0) throw IoError("File not open", name_);
}

void RawRecordFile::read(uint8_t* record) {
    require_open();
    if (pos_ >= records_) throw IoError("Read past end of file", name_);
    std::memcpy(record, data_.data() + pos_ * record_size_, record_size_);
    ++pos_;
}

void RawRecordFile::write(const uint8_t* record) {
    require_open();
    const std::size_t offset = static_cast<std::size_t>(pos_) * record_size_;
    std::size_t done = 0;
    while (done < record_size_) {
        ssize_t n =
            ::pwrite(fd_, record + done, record_size_ - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail_errno(name_);
        }
        if (n == 0) throw IoError("Disk full", name_);
        done += static_cast<std::size_t>(n);
    }
    if (data_.size() < offset + record_size_) data_.resize(offset + record_size_);
    std::memcpy(data_.data() + offset, record, record_size_);
    ++pos_;
    if (pos_ > records_) records_ = pos_;
}

void RawRecordFile::seek(int64_t k) {
    require_open();
    if (k < 0 || k > records_) throw IoError("Seek past end of file", name_);
    pos_ = k;
}

int64_t RawRecordFile::position() const {
    require_open();
    return pos_;
}

int64_t RawRecordFile::size() const {
    require_open();
    return records_;
}

bool RawRecordFile::eof() const {
    require_open();
    return pos_ >= records_;
}

void RawRecordFile::close() {
    require_open();
    int fd = fd_;
    fd_ = -1;
    data_.clear();
    data_.shrink_to_fit();
    if (::close(fd) != 0) fail_errno(name_);
}

}  // namespace store
