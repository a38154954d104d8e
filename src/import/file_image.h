#pragma once
// The bytes of one record file as this import run last read or wrote them.
//
// An import reads the same month's pass file and the same session files again
// and again; scanning them from disk for every line would make a run grow with
// the square of its log. A run instead reads each file once, keeps its bytes
// here and writes every change through to the file at once, so disk and image
// stay equal. Between lines only the points where pending events run can let
// other code write these files, and there the run checks each image against
// the disk (FileImage::unchanged_on_disk) and drops what differs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace import {

class FileImage {
  public:
    FileImage(std::string name, std::size_t record_size)
        : name_(std::move(name)), record_size_(record_size) {}

    const std::string& name() const { return name_; }
    // Reads the existing file whole; a failure raises store::IoError.
    void load();
    // Creates the file empty, or truncates an existing one.
    void create_empty();

    // Whole records; a trailing piece shorter than one record is none.
    int64_t records() const { return static_cast<int64_t>(bytes_.size() / record_size_); }
    const uint8_t* record(int64_t k) const { return bytes_.data() + k * record_size_; }
    // Writes record k (k = records() appends, over any trailing piece): to the
    // file at once, then here.
    void write(int64_t k, const uint8_t* record);
    // Whether the file still holds exactly these bytes (false when it cannot be read).
    bool unchanged_on_disk() const;

  private:
    std::string name_;
    std::size_t record_size_;
    std::vector<uint8_t> bytes_;
};

}  // namespace import
