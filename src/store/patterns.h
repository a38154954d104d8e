#pragma once
// The access patterns every user of a record file follows. Each opens the file,
// does its work and closes it; failures raise IoError.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/record_file.h"

namespace store {

// Read all: every whole record of the file, in file order.
template <typename T>
std::vector<T> read_all(const std::string& name) {
    RecordFile<T> f;
    f.open(name);
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(f.size()));
    while (!f.eof()) out.push_back(f.read());
    f.close();
    return out;
}

// The first `limit` whole records of the file, in file order, and how many whole
// records the file holds; only the records kept are read.
template <typename T>
struct FirstRecords {
    std::vector<T> records;
    int64_t held = 0;
};
template <typename T>
FirstRecords<T> read_first(const std::string& name, std::size_t limit) {
    RecordFile<T> f;
    f.open(name);
    FirstRecords<T> out;
    out.held = f.size();
    out.records.reserve(std::min(limit, static_cast<std::size_t>(out.held)));
    while (out.records.size() < limit && !f.eof()) out.records.push_back(f.read());
    f.close();
    return out;
}

// Read all, a missing file counting as empty.
template <typename T>
std::vector<T> read_all_or_empty(const std::string& name);

// Rewrite whole (master files): writes the records to a temporary file beside
// the target and renames it over the target, so a failed rewrite leaves the
// previous file whole. Where the folder refuses the temporary file, the target
// is rewritten in place. A target we may not write is refused ("Access denied").
// With sync (the default) the new content reaches the device before the rename;
// a long run that rewrites a file many times syncs only its last rewrite.
template <typename T>
void rewrite_whole(const std::string& name, const std::vector<T>& records, bool sync = true);

// Whether a name is the temporary file of a whole rewrite (a master file or a
// default written at start: the data file's name, ".tmp-" and six letters or
// digits), which a rewrite cut short (the program killed) leaves behind.
bool is_rewrite_leftover(const std::string& name);
// Deletes the regular files of such names from the working directory; nothing
// else, and the outcome of each delete is not used.
void remove_rewrite_leftovers();

// Creates an empty file when none exists.
void ensure_exists(const std::string& name);

// Append one record at the end; with create_missing, a missing file is created
// empty first.
template <typename T>
void append(const std::string& name, const T& record, bool create_missing = false);

// Update in place: reads from the first record; for each record `change`
// returns true after changing it, and it is written back over itself. With
// stop_at_first the scan ends after the first change. Returns the number of
// records changed.
template <typename T>
int update_in_place(const std::string& name, const std::function<bool(T&)>& change,
                    bool stop_at_first);

// Free-slot insert (editing tab): first pass as update_in_place(replace, first);
// when nothing matched, the first free slot (is_free) gets `record`; when there
// is none, `record` is appended (over a trailing piece, if any). Returns where it
// went: the record number. T needs is_free(); the file must exist (a caller that
// may have to create it calls ensure_exists first).
template <typename T>
int64_t free_slot_insert(const std::string& name, const std::function<bool(T&)>& replace,
                         const T& record);

}  // namespace store

#include "store/patterns_impl.h"
