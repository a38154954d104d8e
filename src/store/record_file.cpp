/*
 * Reads and writes fixed-size records by record number through a file descriptor, buffering reads
 * in a window of up to about 64 KiB of records. open sets the record count from the file size, so
 * a trailing piece shorter than a record is not counted. pos_ is the next record number. Reads
 * come from the window, refilled at pos_ when it leaves it. Writes go straight to the file and
 * into the window copy, and can move the record count past its old end.
 */
#include "store/record_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "store/file_io.h"

namespace store {

RawRecordFile::~RawRecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {

// About 64 KiB of records per read.
constexpr std::size_t WINDOW_BYTES = std::size_t{1} << 16;

}  // namespace

void RawRecordFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    // The new descriptor is stored only after size_of succeeds, so a failed open leaves the object
    // closed.
    const int fd = file_io::open_existing(name);
    std::size_t bytes = 0;
    try {
        bytes = file_io::size_of(fd, name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    name_ = name;
    records_ = static_cast<int64_t>(bytes / record_size_);
    window_.clear();
    window_first_ = window_count_ = 0;
    pos_ = 0;
}

void RawRecordFile::create(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = file_io::create(name);
    name_ = name;
    window_.clear();
    window_first_ = window_count_ = 0;
    records_ = 0;
    pos_ = 0;
}

void RawRecordFile::require_open() const {
    if (fd_ < 0) throw IoError("File not open", name_);
}

void RawRecordFile::fill_window() {
    // A record larger than the window still gets one per read; with 100-byte records, 655 fit.
    const std::size_t per_window = std::max<std::size_t>(1, WINDOW_BYTES / record_size_);
    const auto wanted = std::min<int64_t>(static_cast<int64_t>(per_window), records_ - pos_);
    window_.resize(static_cast<std::size_t>(wanted) * record_size_);
    const std::size_t got = file_io::read_at(
        fd_, name_, static_cast<std::size_t>(pos_) * record_size_, window_.data(), window_.size());
    window_first_ = pos_;
    window_count_ = static_cast<int64_t>(got / record_size_);
    // A short read means the file shrank since open; the count is cut to the records actually
    // read.
    if (window_count_ < wanted) records_ = pos_ + window_count_;
}

void RawRecordFile::read(uint8_t* record) {
    require_open();
    if (pos_ < records_ && !in_window(pos_)) fill_window();
    if (pos_ >= records_) throw IoError("Read past end of file", name_);
    std::memcpy(record, window_.data() + (pos_ - window_first_) * record_size_, record_size_);
    ++pos_;
}

void RawRecordFile::write(const uint8_t* record) {
    require_open();
    const std::size_t offset = static_cast<std::size_t>(pos_) * record_size_;
    file_io::write_at(fd_, name_, offset, record, record_size_);
    // Keeping the buffered copy current lets a later read of the same record see the new bytes
    // without a refill.
    if (in_window(pos_)) {
        std::memcpy(window_.data() + (pos_ - window_first_) * record_size_, record, record_size_);
    }
    ++pos_;
    if (pos_ > records_) records_ = pos_;
}

void RawRecordFile::seek(int64_t k) {
    require_open();
    // k may equal records_, the append position just past the last record.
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
    const int fd = fd_;
    // fd_ is cleared before the close that can throw, so a failed close still leaves the object
    // closed and the destructor does not close again.
    fd_ = -1;
    window_.clear();
    window_.shrink_to_fit();
    window_first_ = window_count_ = 0;
    file_io::close(fd, name_);
}

}  // namespace store
