/*
 * Serializes a Journal to bytes, checks those bytes when read back, and applies a journal's
 * rollback to the data files. The layout is little-endian: a magic header, the file count, one
 * entry per file (name, created flag, old size, old-byte pieces), then the body's length and an
 * FNV-1a checksum of the body. decode_journal checks the length, the checksum and the magic before
 * it parses. It turns down any entry whose name is not a data file or whose pieces reach past
 * old_size. write_journal, commit_journal and recover_journal sync the journal and its directory
 * at each step.
 */
#include "store/journal.h"

#include <unistd.h>

#include <cstring>
#include <exception>

#include "store/file_io.h"
#include "store/files.h"
#include "store/io_error.h"

namespace store {

namespace {

constexpr char MAGIC[8] = {'K', 'A', 'L', 'V', 'J', 'R', 'N', '1'};
// Two 8-byte numbers: the body length and then the checksum, read back from the last 16 bytes.
constexpr std::size_t CHECK_SIZE = 16;  // the body's length and its checksum

// FNV-1a, 64 bits: enough to tell a journal cut or spoilt by chance.
uint64_t checksum(const uint8_t* data, std::size_t n) {
    uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
    void number(uint64_t value, int bytes) {
        // Little-endian: value 0x0102 with bytes 2 appends 0x02, then 0x01.
        for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }

  private:
    std::vector<uint8_t>& out_;
};

// Reads the body; every read past its end fails the whole journal.
class Reader {
  public:
    Reader(const uint8_t* data, std::size_t n) : data_(data), n_(n) {}
    bool number(uint64_t& value, int bytes) {
        // at_ never exceeds n_, so the subtraction cannot wrap; a short body makes every later
        // read fail too.
        if (n_ - at_ < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(data_[at_ + i]) << (8 * i);
        at_ += static_cast<std::size_t>(bytes);
        return true;
    }
    bool bytes(std::size_t n, const uint8_t*& out) {
        if (n_ - at_ < n) return false;
        out = data_ + at_;
        at_ += n;
        return true;
    }
    bool at_end() const { return at_ == n_; }

  private:
    const uint8_t* data_;
    std::size_t n_;
    std::size_t at_ = 0;
};

void encode_file(Writer& w, const JournalFile& f) {
    w.number(f.name.size(), 2);
    w.bytes(f.name.data(), f.name.size());
    w.number(f.created ? 1 : 0, 1);
    w.number(f.old_size, 8);
    w.number(f.pieces.size(), 4);
    for (const auto& [offset, old] : f.pieces) {
        w.number(offset, 8);
        w.number(old.size(), 4);
        w.bytes(old.data(), old.size());
    }
}

// Only the program's own data files, by their plain names, may be named: a
// journal never makes the rollback touch anything else.
bool acceptable_name(const std::string& name) {
    // The journal file itself is excluded, so a rollback never deletes or rewrites the journal it
    // comes from.
    return name != FJOURNAL && is_data_file_name(name);
}

bool decode_piece(Reader& r, JournalFile& f) {
    uint64_t offset = 0, length = 0;
    const uint8_t* old = nullptr;
    if (!r.number(offset, 8) || !r.number(length, 4) || !r.bytes(length, old)) return false;
    // Written as a subtraction so offset + length cannot overflow: offset 90, length 20 and
    // old_size 100 give 20 > 10, so the piece is refused.
    if (offset > f.old_size || length > f.old_size - offset) return false;
    f.pieces.emplace_back(offset, std::vector<uint8_t>(old, old + length));
    return true;
}

bool decode_file(Reader& r, JournalFile& f) {
    uint64_t length = 0, created = 0, pieces = 0;
    const uint8_t* name = nullptr;
    if (!r.number(length, 2) || !r.bytes(length, name)) return false;
    f.name.assign(reinterpret_cast<const char*>(name), length);
    if (!acceptable_name(f.name)) return false;
    if (!r.number(created, 1) || created > 1 || !r.number(f.old_size, 8)) return false;
    f.created = created == 1;
    // A created file is deleted on rollback, so an entry carrying pieces or a nonzero old size is
    // treated as damage.
    if (!r.number(pieces, 4) || (f.created && (pieces > 0 || f.old_size > 0))) return false;
    for (uint64_t i = 0; i < pieces; ++i) {
        if (!decode_piece(r, f)) return false;
    }
    return true;
}

void write_all(int fd, const std::vector<uint8_t>& bytes, std::size_t from, std::size_t to) {
    file_io::write_all(fd, FJOURNAL, bytes.data() + from, to - from);
}

void roll_back_file(const JournalFile& f) {
    if (f.created) {
        file_io::remove(f.name);
        return;
    }
    const int fd = file_io::open_or_create(f.name);
    try {
        // Cutting to old_size first drops whatever the batch appended; the pieces then restore the
        // bytes it overwrote below that length.
        file_io::truncate(fd, f.name, f.old_size);
        for (const auto& [offset, old] : f.pieces) {
            file_io::write_at(fd, f.name, offset, old.data(), old.size());
        }
        file_io::data_sync(fd, f.name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    file_io::close(fd, f.name);
}

}  // namespace

std::vector<uint8_t> encode_journal(const Journal& journal) {
    std::vector<uint8_t> out;
    Writer w(out);
    w.bytes(MAGIC, sizeof MAGIC);
    w.number(journal.files.size(), 4);
    for (const JournalFile& f : journal.files) encode_file(w, f);
    const uint64_t body = out.size();
    w.number(body, 8);
    w.number(checksum(out.data(), body), 8);
    return out;
}

std::optional<Journal> decode_journal(const std::vector<uint8_t>& bytes) {
    // The smallest whole journal is 24 bytes: the magic and the check, with a body holding no file
    // count. That too fails later on the missing count.
    if (bytes.size() < sizeof MAGIC + CHECK_SIZE) return std::nullopt;
    const std::size_t body = bytes.size() - CHECK_SIZE;
    Reader check(bytes.data() + body, CHECK_SIZE);
    uint64_t length = 0, sum = 0;
    check.number(length, 8);
    check.number(sum, 8);
    // The checksum covers the whole body, magic included, so the magic comparison after it only
    // catches a valid-looking check over foreign bytes.
    if (length != body || sum != checksum(bytes.data(), body)) return std::nullopt;
    if (std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) return std::nullopt;

    Reader r(bytes.data() + sizeof MAGIC, body - sizeof MAGIC);
    uint64_t files = 0;
    if (!r.number(files, 4)) return std::nullopt;
    Journal journal;
    for (uint64_t i = 0; i < files; ++i) {
        JournalFile f;
        if (!decode_file(r, f)) return std::nullopt;
        journal.files.push_back(std::move(f));
    }
    // Trailing bytes after the last declared file also make the journal not whole.
    if (!r.at_end()) return std::nullopt;
    return journal;
}

void write_journal(const Journal& journal) {
    const std::vector<uint8_t> bytes = encode_journal(journal);
    const std::size_t body = bytes.size() - CHECK_SIZE;
    const int fd = file_io::create(FJOURNAL);
    try {
        // The body and the check are written separately, so a write cut short leaves a file
        // without a matching check, which decode_journal refuses.
        write_all(fd, bytes, 0, body);
        write_all(fd, bytes, body, bytes.size());
        file_io::data_sync(fd, FJOURNAL);
    } catch (...) {
        ::close(fd);
        throw;
    }
    file_io::close(fd, FJOURNAL);
    // The directory sync puts the new journal's entry on the device, so the journal survives a
    // crash along with its contents.
    file_io::sync_directory();
}

void commit_journal() {
    // Data must be on the device before the journal goes. Removing the journal first would leave a
    // window where a crash finds half-written data and nothing to roll back.
    file_io::sync_file_system();
    file_io::remove(FJOURNAL);
    file_io::sync_directory();
}

void discard_journal() {
    delete_file(FJOURNAL);
}

void roll_back(const Journal& journal) {
    // Every file that can be put back is, also after one that cannot.
    std::exception_ptr first_failure;
    for (const JournalFile& f : journal.files) {
        try {
            roll_back_file(f);
        } catch (const IoError&) {
            // Only IoError is gathered; any other exception leaves the loop at once and skips the
            // remaining files.
            if (!first_failure) first_failure = std::current_exception();
        }
    }
    if (first_failure) std::rethrow_exception(first_failure);
    // Reached only when every file was put back, since a failure is rethrown above.
    file_io::sync_directory();
}

void recover_journal() {
    if (!exists(FJOURNAL)) return;
    if (const std::optional<Journal> journal = decode_journal(file_io::read_file(FJOURNAL))) {
        // When the rollback throws, the removal below is skipped, so the journal stays for the
        // next start. An undecodable journal is removed without any rollback.
        roll_back(*journal);
    }
    file_io::remove(FJOURNAL);
    file_io::sync_directory();
}

}  // namespace store
