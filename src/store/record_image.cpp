/*
 * Keeps each record file's bytes in memory and sends every change either straight to the file or
 * into a pending list that a later flush writes. RecordImage::write edits the bytes, widens one
 * changed byte range and saves a copy of what each record held before its first change since the
 * last flush. RecordImages owns the images by name, bounds open descriptors by closing the least
 * recently used one, and turns a failed flush into a rollback built from those copies.
 * before_events flushes and trims memory; after_events forgets each image whose file's change
 * count moved, and any forget ends a caller's kept RecordImage pointer.
 */
#include "store/record_image.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "store/file_io.h"
#include "store/files.h"
#include "store/io_error.h"

namespace store {

RecordImage::RecordImage(RecordImages& owner, std::string name, std::size_t record_size)
    : owner_(owner), name_(std::move(name)), record_size_(record_size) {}

RecordImage::~RecordImage() {
    if (fd_ >= 0) ::close(fd_);
}

// Record k starts at byte k times the record size: with 20-byte records, k = 3 covers bytes 60 to
// 79.
void RecordImage::write(int64_t k, const uint8_t* record) {
    const std::size_t at = static_cast<std::size_t>(k) * record_size_;
    // keep_original reads the old bytes from bytes_, so it must run before the memcpy below
    // overwrites them; the pending_ flag keeps the image from entering the owner's list twice.
    if (!owner_.write_through()) {
        keep_original(at);
        if (!pending_) {
            pending_ = true;
            owner_.pending_.push_back(this);
        }
    }
    if (bytes_.size() < at + record_size_) {
        // Room for a quarter more records than now, not twice as many.
        if (bytes_.capacity() < at + record_size_) {
            // Growth is a quarter of the current size, at least 16 records: with 4000 bytes and
            // 20-byte records, writing at 4000 reserves 4020 + 1000 = 5020 bytes.
            bytes_.reserve(at + record_size_ + std::max(bytes_.size() / 4, 16 * record_size_));
        }
        bytes_.resize(at + record_size_);
    }
    std::memcpy(bytes_.data() + at, record, record_size_);
    // The changed bytes form one span from the lowest to the highest byte written, so records 2
    // and 5 of 20 bytes give bytes 40 to 120 and one write that also covers the unchanged records
    // between them.
    if (!dirty()) {
        dirty_from_ = at;
        dirty_to_ = at + record_size_;
    } else {
        dirty_from_ = std::min(dirty_from_, at);
        dirty_to_ = std::max(dirty_to_, at + record_size_);
    }
    // The write goes out only after memory is updated; write_now marks the image stale if it
    // fails.
    if (owner_.write_through()) owner_.write_now(*this);
}

// The first change of a record since the last flush keeps what the file holds
// there, so a failed flush can put the file back.
void RecordImage::keep_original(std::size_t at) {
    // Bytes past the size on disk were not in the file, and cutting the file back to that size
    // undoes them, so nothing is kept.
    if (at >= disk_size_) return;
    // Only the first copy since the flush counts; a later write to the same record would copy
    // bytes already changed.
    for (const auto& kept : originals_) {
        if (kept.first == at) return;
    }
    // A record that straddles the old end keeps only the part that existed: with 50 bytes on disk
    // and 20-byte records, the record at 40 keeps bytes 40 to 50.
    const std::size_t end = std::min(at + record_size_, disk_size_);
    originals_.emplace_back(at, std::vector<uint8_t>(bytes_.begin() + static_cast<long>(at),
                                                     bytes_.begin() + static_cast<long>(end)));
}

void RecordImage::write_changes(int fd) {
    if (dirty())
        file_io::write_at(fd, name_, dirty_from_, bytes_.data() + dirty_from_,
                          dirty_to_ - dirty_from_);
}

// Runs only after the bytes reached the file: the disk size, created flag and copies now describe
// the file as written, and seen_changes_ takes the file's current count, which after_events
// compares with.
void RecordImage::mark_written() {
    disk_size_ = bytes_.size();
    created_ = false;
    pending_ = false;
    originals_.clear();
    dirty_from_ = dirty_to_ = 0;
    seen_changes_ = file_io::change_count(name_);
}

// A file created since the last flush needs no size or pieces, as rolling it back deletes it.
JournalFile RecordImage::journal() const {
    JournalFile f;
    f.name = name_;
    f.created = created_;
    if (created_) return f;
    f.old_size = disk_size_;
    f.pieces = originals_;
    return f;
}

// Counts capacities, not sizes, plus the index, since those are what the image holds in memory.
std::size_t RecordImage::memory() const {
    std::size_t total = sizeof *this + name_.capacity() + bytes_.capacity();
    for (const auto& kept : originals_) total += kept.second.capacity();
    return total + (index_ ? index_->memory() : 0);
}

// At least one descriptor, so closing the least recent one always makes room.
RecordImages::RecordImages(std::size_t max_open, std::size_t max_memory)
    : max_open_(std::max<std::size_t>(max_open, 1)), max_memory_(max_memory) {}

RecordImages::~RecordImages() = default;

// With a limit of 4096 the budget is 1024 (2048 clamped); with 10 it is 8; an unlimited limit
// gives 1024, and a failed getrlimit gives 512.
std::size_t RecordImages::descriptor_budget() {
    rlimit limit{};
    std::size_t n = 1024;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        n = limit.rlim_cur == RLIM_INFINITY ? 2048 : static_cast<std::size_t>(limit.rlim_cur);
    }
    return std::clamp<std::size_t>(n / 2, 8, 1024);
}

RecordImage& RecordImages::get(const std::string& name, std::size_t record_size,
                               bool create_missing) {
    auto it = images_.find(name);
    // An image whose write through failed may differ from its file, so it is dropped and read
    // again.
    if (it != images_.end() && it->second->stale_) {
        forget(name);
        it = images_.end();
    }
    if (it == images_.end()) {
        std::unique_ptr<RecordImage> image(new RecordImage(*this, name, record_size));
        // Loading happens before the map takes the image, so a failed read leaves no entry and the
        // unique_ptr frees it.
        load(*image, create_missing);
        it = images_.emplace(name, std::move(image)).first;
    }
    RecordImage& image = *it->second;
    if (image.record_size_ != record_size) {
        throw std::logic_error("record file " + name + " used with two record sizes");
    }
    image.last_use_ = ++use_clock_;
    return image;
}

void RecordImages::load(RecordImage& image, bool create_missing) {
    if (open_ >= max_open_) close_least_recent_descriptor();
    // When create_new gives no descriptor, the file is opened as existing and read whole.
    const int created = create_missing ? file_io::create_new(image.name_) : -1;
    if (created >= 0) {
        image.fd_ = created;
        ++open_;
        image.created_ = true;
        // A created file is pending even with no writes, so the journal lists it and a revert
        // deletes it.
        if (!write_through_) {
            image.pending_ = true;
            pending_.push_back(&image);
        }
    } else {
        const int fd = file_io::open_existing(image.name_);
        // On a failed read the descriptor is closed before rethrowing, so open_ does not count it
        // and it does not leak.
        try {
            image.bytes_ = file_io::read_all(fd, image.name_);
        } catch (...) {
            ::close(fd);
            throw;
        }
        image.fd_ = fd;
        ++open_;
    }
    image.disk_size_ = image.bytes_.size();
    image.seen_changes_ = file_io::change_count(image.name_);
}

// Opens again an image whose descriptor was closed to stay within the budget.
int RecordImages::descriptor_of(RecordImage& image) {
    if (image.fd_ < 0) {
        if (open_ >= max_open_) close_least_recent_descriptor();
        image.fd_ = file_io::open_existing(image.name_);
        ++open_;
    }
    return image.fd_;
}

void RecordImages::close_descriptor(RecordImage& image) {
    if (image.fd_ < 0) return;
    const int fd = image.fd_;
    // fd_ and open_ change before the close, so a close that throws still leaves the count right.
    image.fd_ = -1;
    --open_;
    file_io::close(fd, image.name_);
}

void RecordImages::close_least_recent_descriptor() {
    RecordImage* oldest = nullptr;
    for (auto& [name, image] : images_) {
        if (image->fd_ >= 0 && (!oldest || image->last_use_ < oldest->last_use_)) {
            oldest = image.get();
        }
    }
    if (oldest) close_descriptor(*oldest);
}

// After a failed write through, the stale image is read anew by the next get.
void RecordImages::write_now(RecordImage& image) {
    try {
        image.write_changes(descriptor_of(image));
    } catch (...) {
        image.stale_ = true;
        throw;
    }
    image.mark_written();
}

// Nothing is marked here, so a caller can still add its own writes before mark_written;
// descriptor_of may close another pending file's descriptor, which is opened again when that
// file's turn comes.
void RecordImages::write_changes() {
    for (RecordImage* image : pending_) {
        if (image->dirty()) image->write_changes(descriptor_of(*image));
    }
}

void RecordImages::mark_written() {
    for (RecordImage* image : pending_) image->mark_written();
    pending_.clear();
}

Journal RecordImages::journal() const {
    Journal j;
    for (const RecordImage* image : pending_) j.files.push_back(image->journal());
    return j;
}

bool RecordImages::revert() {
    // The journal is taken before pending_ is cleared, since it is built from that list.
    const Journal j = journal();
    bool whole = true;
    pending_.clear();
    for (auto& [name, image] : images_) {
        try {
            close_descriptor(*image);
        } catch (const IoError&) {
            whole = false;
        }
    }
    images_.clear();
    // All images are gone, so pointers kept by callers must be seen as invalid.
    ++generation_;
    try {
        // The rollback runs only after every descriptor is closed; close errors only make the
        // result false.
        roll_back(j);
    } catch (const IoError&) {
        whole = false;
    }
    return whole;
}

void RecordImages::before_events() {
    // Flushing first matters because forget drops an image from pending_, which would lose its
    // unflushed changes.
    if (!pending_.empty()) flush();
    trim_memory();
    changes_at_events_ = file_io::change_total();
}

void RecordImages::after_events() {
    // An unchanged total means no file was written, so the per-file checks are skipped.
    if (file_io::change_total() == changes_at_events_) return;
    std::vector<std::string> written;
    for (const auto& [name, image] : images_) {
        if (file_io::change_count(name) != image->seen_changes_) written.push_back(name);
    }
    // Names are collected first, since forget erases from images_ and would break the loop over
    // it.
    for (const std::string& name : written) forget(name);
}

// Beyond the budget the images not used since the last trim go first, the
// least recently used first, down to three quarters of the budget so the next
// trims have room to spare; the images in use go only when those are not
// enough, and only down to the budget.
void RecordImages::trim_memory() {
    // An image with last_use_ at or below the clock of the previous trim has not been used since.
    const uint64_t idle_before = use_at_last_trim_;
    use_at_last_trim_ = use_clock_;
    std::size_t total = 0;
    for (const auto& [name, image] : images_) total += image->memory();
    if (total <= max_memory_) return;
    std::vector<std::pair<uint64_t, const std::string*>> by_use;
    by_use.reserve(images_.size());
    for (const auto& [name, image] : images_) by_use.emplace_back(image->last_use_, &name);
    std::sort(by_use.begin(), by_use.end());
    std::vector<std::string> old;
    for (const auto& [use, name] : by_use) {
        const bool idle = use <= idle_before;
        // Idle images sort first, as their uses are older; with a 32 MiB budget they go until the
        // total is at most 24 MiB, and once an image in use is reached the loop stops at 32 MiB.
        if (total <= (idle ? max_memory_ / 4 * 3 : max_memory_)) break;
        total -= images_.at(*name)->memory();
        old.push_back(*name);
    }
    for (const std::string& name : old) forget(name);
}

// The image leaves the map before its descriptor is closed, so a close that throws still leaves it
// forgotten and freed.
void RecordImages::forget(const std::string& name) {
    const auto it = images_.find(name);
    if (it == images_.end()) return;
    std::unique_ptr<RecordImage> image = std::move(it->second);
    images_.erase(it);
    ++generation_;
    std::erase(pending_, image.get());
    close_descriptor(*image);
}

void RecordImages::close() {
    if (!pending_.empty()) flush();
    while (!images_.empty()) forget(images_.begin()->first);
}

}  // namespace store
