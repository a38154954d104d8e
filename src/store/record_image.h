#pragma once
// Record files kept in memory for a long run that reads and changes the same
// files again and again (the import): each file is read whole once, and its
// changes are gathered and reach the file together, one write per file, when
// the run flushes (before other handlers may run, and at its end). Whether
// anyone else wrote a file meanwhile is told by the store's change count
// (store/file_io.h).
//
// This is the program's second write path beside RecordFile; one import run
// (import/import_run.cpp, over import/run_files.h) takes it like this:
//
// - Start: the run's RecordImages stop writing through (set_write_through
//   false) and the run sets its mark: the counts, the memo, the progress bar
//   and the size of the employee table as they are while the files are whole
//   on disk. Every line read from then on is kept beside the mark.
// - Each line: the pass, session and absence files are taken from the images
//   (get: read whole on first use, a missing one created), each with the index
//   its user builds over the records on first use (index(), kept in
//   import/record_chains.h). A change is RecordImage::write: the bytes change
//   in memory, the first change of a record since the last flush keeps what the
//   file holds there, and the file joins the pending ones. An employee the line
//   adds waits as a rewrite of the employee file.
// - Where events may run: the run hands its flush to the application as the
//   handler guard's preparation (ui::Application::process_messages_if_pending),
//   so the changes reach the files right before the first other handler
//   starts, and not at all when none starts; every 50,000 lines they are
//   written anyway. A flush is write_changes() (one write per pending file over
//   the bytes changed), then the employee file's rewrite, then mark_written():
//   what is on disk now is the point a revert returns to. before_events() then
//   trims the images to the memory budget and notes the change total;
//   after_events() forgets every image whose file another handler wrote, so it
//   is read anew when next used. The run sets its mark again.
// - A failed flush (IoError): revert() rolls back what the flush's journal
//   (store/journal.h) records: every pending file as it was at the last flush
//   (cut to its size then, the kept records written back, a file created since
//   deleted); then it forgets every image. The run puts its counts, memo, bar
//   and employee table back to the mark and handles the lines since the mark
//   again, writing through, so that the first change that fails again ends
//   the run where a run writing every change at once would have ended; then it
//   flushes.
// - End: the last flush (which also syncs the employee file) and close().
//
// Descriptors stay open between writes, at most the budget of them: beyond it
// the least recently used is closed and opened again when next written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/journal.h"

namespace store {

// What a user keeps beside an image, such as an index of its records; it goes
// when the image goes.
class ImageIndex {
  public:
    virtual ~ImageIndex() = default;
    virtual std::size_t memory() const = 0;
};

class RecordImages;

// The bytes of one record file as the run last read or wrote them.
class RecordImage {
  public:
    ~RecordImage();
    RecordImage(const RecordImage&) = delete;
    RecordImage& operator=(const RecordImage&) = delete;

    const std::string& name() const { return name_; }
    // Whole records; a trailing piece shorter than one record is none.
    int64_t records() const { return static_cast<int64_t>(bytes_.size() / record_size_); }
    const uint8_t* record(int64_t k) const {
        return bytes_.data() + static_cast<std::size_t>(k) * record_size_;
    }
    // Changes record k here; k = records() appends, over any trailing piece.
    // The file follows at the next flush, or at once when the set writes through.
    void write(int64_t k, const uint8_t* record);
    // The same for a record of the file's type, encoded.
    template <typename T>
    void put(int64_t k, const T& record) {
        uint8_t bytes[T::size];
        record.encode(bytes);
        write(k, bytes);
    }
    // Appends the record; returns its record number.
    template <typename T>
    int64_t append(const T& record) {
        const int64_t k = records();
        put(k, record);
        return k;
    }

    // The index its user keeps beside the image, built over the records on
    // first use (I is constructed from the image); always of the same type.
    template <typename I>
    I& index() {
        if (!index_) index_ = std::make_unique<I>(*this);
        return static_cast<I&>(*index_);
    }

  private:
    friend class RecordImages;
    RecordImage(RecordImages& owner, std::string name, std::size_t record_size);

    bool dirty() const { return dirty_from_ < dirty_to_; }
    void keep_original(std::size_t at);
    void write_changes(int fd);
    void mark_written();
    JournalFile journal() const;
    std::size_t memory() const;

    RecordImages& owner_;
    std::string name_;
    std::size_t record_size_;
    std::vector<uint8_t> bytes_;
    std::unique_ptr<ImageIndex> index_;
    int fd_ = -1;
    uint64_t last_use_ = 0;
    uint64_t seen_changes_ = 0;  // the file's change count when it last matched the image
    bool stale_ = false;         // a write through failed: the file may differ from the image
    bool pending_ = false;       // changed or created since the last flush
    // What the file held at the last flush, to put it back when a flush fails.
    std::size_t disk_size_ = 0;
    bool created_ = false;                       // the run created the file after its last flush
    decltype(JournalFile::pieces) originals_;    // at each offset, what the file held
    std::size_t dirty_from_ = 0, dirty_to_ = 0;  // the bytes changed since the last flush
};

// The images one run keeps, with the budgets that bound them: open descriptors
// (beyond the budget the least recently used file is closed and opened again
// when it is next written) and memory (checked where events run).
class RecordImages {
  public:
    explicit RecordImages(std::size_t max_open = descriptor_budget(),
                          std::size_t max_memory = 32u << 20);
    ~RecordImages();
    RecordImages(const RecordImages&) = delete;
    RecordImages& operator=(const RecordImages&) = delete;

    // Half the process's descriptor limit, at most 1024.
    static std::size_t descriptor_budget();

    // The image of `name`, read whole on first use (a new image has no index
    // yet); with create_missing a file that does not exist is created empty.
    RecordImage& get(const std::string& name, std::size_t record_size, bool create_missing);

    // At once (the default: every write reaches its file before write()
    // returns) or gathered until flush. Switched only when nothing is pending.
    void set_write_through(bool on) { write_through_ = on; }
    bool write_through() const { return write_through_; }

    // Flushing in two steps, so that a caller can add writes of its own between
    // them: write_changes() writes every gathered change, one write per file;
    // once every write succeeded, mark_written() makes them the new state to
    // which revert() returns.
    void write_changes();
    void mark_written();
    void flush() {
        write_changes();
        mark_written();
    }
    // Whether any change or new file waits for the next flush.
    bool pending() const { return !pending_.empty(); }
    // What the pending files held at the last flush: the journal to write
    // before the next flush writes anything.
    Journal journal() const;
    // After a failed flush: rolls that journal back, so every file is as it was
    // at the last flush (a file created since is deleted), and forgets every
    // image. False when that failed too.
    bool revert();

    // Where other handlers may run: call after a flush. Trims the images to the
    // memory budget and notes the change counts.
    void before_events();
    // Forgets every image whose file someone else wrote meanwhile.
    void after_events();
    // Flushes, closes every file and forgets every image; the closes are checked.
    void close();

    // Changes whenever an image is forgotten: an image a caller keeps a
    // pointer to stays valid while this stays the same.
    uint64_t generation() const { return generation_; }
    // A use of an image the caller kept, as get() counts one.
    void touch(RecordImage& image) { image.last_use_ = ++use_clock_; }

  private:
    friend class RecordImage;
    void load(RecordImage& image, bool create_missing);
    int descriptor_of(RecordImage& image);
    void close_descriptor(RecordImage& image);
    void close_least_recent_descriptor();
    void write_now(RecordImage& image);
    void trim_memory();
    void forget(const std::string& name);

    std::unordered_map<std::string, std::unique_ptr<RecordImage>> images_;
    std::vector<RecordImage*> pending_;  // changed or created since the last flush
    std::size_t max_open_;
    std::size_t max_memory_;
    std::size_t open_ = 0;
    uint64_t use_clock_ = 0;
    uint64_t use_at_last_trim_ = 0;
    uint64_t generation_ = 0;
    uint64_t changes_at_events_ = 0;
    bool write_through_ = true;
};

}  // namespace store
