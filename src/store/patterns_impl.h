#pragma once
// Template bodies of the access patterns; included by patterns.h only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/files.h"
#include "store/record_file.h"

namespace store {

// Writes `bytes` to a temporary file beside `name` and renames it over `name`;
// in place where the folder refuses the temporary file. With sync the new
// content is on the device before the rename.
void replace_file_contents(const std::string& name, const std::vector<uint8_t>& bytes, bool sync);

template <typename T>
std::vector<T> read_all_or_empty(const std::string& name) {
    if (!exists(name)) return {};
    return read_all<T>(name);
}

template <typename T>
void rewrite_whole(const std::string& name, const std::vector<T>& records, bool sync) {
    std::vector<uint8_t> bytes(records.size() * T::size);
    for (std::size_t i = 0; i < records.size(); ++i) records[i].encode(bytes.data() + i * T::size);
    replace_file_contents(name, bytes, sync);
}

template <typename T>
void append(const std::string& name, const T& record, bool create_missing) {
    if (create_missing) ensure_exists(name);
    RecordFile<T> f;
    f.open(name);
    // Writing at the record count overwrites a trailing piece shorter than a record.
    f.seek(f.size());
    f.write(record);
    f.close();
}

template <typename T>
int update_in_place(const std::string& name, const std::function<bool(T&)>& change,
                    bool stop_at_first) {
    RecordFile<T> f;
    f.open(name);
    int changed = 0;
    while (!f.eof()) {
        T r = f.read();
        if (!change(r)) continue;
        f.seek(f.position() - 1);
        f.write(r);
        ++changed;
        if (stop_at_first) break;
    }
    f.close();
    return changed;
}

template <typename T>
int64_t free_slot_insert(const std::string& name, const std::function<bool(T&)>& replace,
                         const T& record) {
    RecordFile<T> f;
    f.open(name);
    while (!f.eof()) {
        T r = f.read();
        if (!replace(r)) continue;
        const int64_t at = f.position() - 1;
        f.seek(at);
        f.write(r);
        f.close();
        return at;
    }
    f.close();

    // Second pass: the first free slot, or the end where the scan stopped.
    f.open(name);
    while (!f.eof()) {
        if (!f.read().is_free()) continue;
        f.seek(f.position() - 1);
        break;
    }
    const int64_t at = f.position();
    f.write(record);
    f.close();
    return at;
}

}  // namespace store
