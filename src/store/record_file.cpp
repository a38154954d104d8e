#include "store/record_file.h"

#include <unistd.h>

#include <cstring>

#include "store/file_io.h"

namespace store {

RawRecordFile::~RawRecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RawRecordFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    const int fd = file_io::open_existing(name);
    try {
        data_ = file_io::read_all(fd, name);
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
    fd_ = file_io::create(name);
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
    file_io::write_at(fd_, name_, offset, record, record_size_);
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
    const int fd = fd_;
    fd_ = -1;
    data_.clear();
    data_.shrink_to_fit();
    file_io::close(fd, name_);
}

}  // namespace store
