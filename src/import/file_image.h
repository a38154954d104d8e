#pragma once
// The bytes of one record file as this import run last read or wrote them.
//
// An import reads the same month's pass file and the same session files again
// and again; scanning them from disk for every line would make a run grow with
// the square of its log. A run instead reads each file once, keeps its bytes
// here and writes every change through to the file at once, so disk and image
// stay equal. Between lines only the points where pending events run can let
// other code write these files; there the run drops every image whose file
// the directory watch saw written (see RunFiles).
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace import {

class FileImage {
  public:
    FileImage(std::string name, std::size_t record_size)
        : name_(std::move(name)), record_size_(record_size) {}
    ~FileImage();
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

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
    // The file stays open from its first use until this is called; the run
    // closes every file before it lets other handlers run.
    void close();
    // Whether the file still holds exactly these bytes (false when it cannot be read).
    bool unchanged_on_disk() const;
    // A symbolic link or a file with several names can be written under a name
    // the directory watch does not report.
    bool watchable() const { return watchable_; }

  private:
    void note_watchable();
    void open_if_closed();
    [[noreturn]] void fail_with(int err);

    std::string name_;
    std::size_t record_size_;
    std::vector<uint8_t> bytes_;
    bool watchable_ = true;
    int fd_ = -1;
};

// What other handlers may have written while events ran.
struct ChangedFiles {
    bool all = false;  // unknown: check every image
    std::unordered_set<std::string> names;
};

// Whether an image must be dropped after events ran. With the changes unknown,
// an image used since the last check is kept when its file is unchanged, and
// one not used is dropped rather than read again.
bool must_drop(const FileImage& image, bool used, const ChangedFiles& changed);

}  // namespace import
