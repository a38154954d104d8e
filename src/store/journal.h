#pragma once
// The rollback journal of the import's gathered writes. Before a batch of
// changes touches any data file, the journal records what each file held
// where the batch writes: its length before, the old bytes of every record it
// overwrites in place, or that the batch creates it. The journal ends in a
// check (its length and a checksum) and is on the device before the first
// data write; the data are synced after the batch, then the journal goes. A
// death in between leaves a whole journal, which the next start rolls back,
// so a batch is on disk whole or not at all. A journal that is not whole was
// cut while it was written, before any data file was touched: it is removed.
//
// The run's own revert after a failed write rolls back the same journal,
// from memory (import/run_files.h).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace store {

inline const std::string FJOURNAL = "import.jrn";

// What one file held before the batch.
struct JournalFile {
    std::string name;
    bool created = false;   // the batch creates it: rolling back deletes it
    uint64_t old_size = 0;  // else the length it is cut back to
    // The old bytes at each offset the batch overwrites below old_size.
    std::vector<std::pair<uint64_t, std::vector<uint8_t>>> pieces;
    bool operator==(const JournalFile&) const = default;
};

struct Journal {
    std::vector<JournalFile> files;
    bool empty() const { return files.empty(); }
    bool operator==(const Journal&) const = default;
};

// The journal's bytes: the body, then the check (body length, checksum).
std::vector<uint8_t> encode_journal(const Journal& journal);
// The journal those bytes hold, or nothing when they are not a whole journal
// (cut short, a wrong check, or a name that is not one of the data files).
std::optional<Journal> decode_journal(const std::vector<uint8_t>& bytes);

// Writes the journal file and puts it, with its directory entry, on the device:
// the body first, the check last.
void write_journal(const Journal& journal);
// Puts every data file written since on the device, then removes the journal,
// also from the directory on the device.
void commit_journal();
// Removes the journal without a sync; a failure is not reported.
void discard_journal();

// Puts every file back as the journal says (created files deleted, the others
// cut to their old length and their old bytes written back) and syncs them.
// A failure raises IoError naming the file.
void roll_back(const Journal& journal);

// At start, before anything is loaded: a whole journal is rolled back and
// removed, one that is not whole is removed. When the rollback fails, IoError
// names the file and the journal stays for the next start.
void recover_journal();

}  // namespace store
