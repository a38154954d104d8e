#pragma once
// A file of fixed-size records of one type, opened and closed around each
// operation. Reading goes through a window of a few dozen kilobytes (one system
// call per window, not one per record), so a file of any size costs the same
// memory; every write goes to the file at once.
#include <cstdint>
#include <string>
#include <vector>

#include "store/io_error.h"

namespace store {

// The untyped core: records of `record_size` bytes.
class RawRecordFile {
  public:
    explicit RawRecordFile(std::size_t record_size) : record_size_(record_size) {}
    ~RawRecordFile();
    RawRecordFile(const RawRecordFile&) = delete;
    RawRecordFile& operator=(const RawRecordFile&) = delete;

    // Opens an existing file for reading and writing at record 0.
    void open(const std::string& name);
    // Creates the file, or truncates an existing one, and opens it.
    void create(const std::string& name);
    void read(uint8_t* record);
    void write(const uint8_t* record);
    void seek(int64_t k);
    int64_t position() const;
    int64_t size() const;
    bool eof() const;
    void close();
    const std::string& name() const { return name_; }

  private:
    void require_open() const;
    bool in_window(int64_t k) const {
        return k >= window_first_ && k < window_first_ + window_count_;
    }
    // Reads the window that starts at record pos_; a file that shrank under us ends there.
    void fill_window();
    std::size_t record_size_;
    int fd_ = -1;
    std::string name_;
    std::vector<uint8_t> window_;  // records window_first_.. of the file, kept in step with writes
    int64_t window_first_ = 0;
    int64_t window_count_ = 0;
    int64_t records_ = 0;  // whole records in the file
    int64_t pos_ = 0;
};

template <typename T>
class RecordFile {
  public:
    RecordFile() : raw_(T::size) {}
    void open(const std::string& name) { raw_.open(name); }
    void create(const std::string& name) { raw_.create(name); }
    T read() {
        uint8_t buf[T::size];
        raw_.read(buf);
        return T::decode(buf);
    }
    void write(const T& rec) {
        uint8_t buf[T::size];
        rec.encode(buf);
        raw_.write(buf);
    }
    void seek(int64_t k) { raw_.seek(k); }
    int64_t position() const { return raw_.position(); }
    int64_t size() const { return raw_.size(); }
    bool eof() const { return raw_.eof(); }
    void close() { raw_.close(); }

  private:
    RawRecordFile raw_;
};

}  // namespace store
