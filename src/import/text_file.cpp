#include "import/text_file.h"

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "store/file_io.h"

namespace import {

namespace {

constexpr uint64_t ONES = 0x0101010101010101ull;

uint64_t load_word(const char* at) {
    uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of every byte of x that is zero, and no other bit.
uint64_t zero_bytes(uint64_t x) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((x & low7) + low7) | x | low7);
}

// The high bit of every byte of word that is c.
uint64_t bytes_of(uint64_t word, char c) {
    return zero_bytes(word ^ (ONES * static_cast<uint8_t>(c)));
}

// How many bytes zero_bytes() marked.
int marked(uint64_t high_bits) {
    return static_cast<int>(((high_bits >> 7) * ONES) >> 56);
}

// Where the first LF or CR in [from, to) lies, or `to`: eight bytes at a time
// while none of them is one.
std::size_t find_line_end(const char* data, std::size_t from, std::size_t to) {
    std::size_t i = from;
    for (; i + 8 <= to; i += 8) {
        const uint64_t word = load_word(data + i);
        if (bytes_of(word, '\n') | bytes_of(word, '\r')) break;
    }
    while (i < to && data[i] != '\n' && data[i] != '\r') ++i;
    return i;
}

// Line ends in a run of bytes read piece by piece: every CR, and every LF that
// does not follow a CR.
class LineEndCounter {
  public:
    void add(const char* data, std::size_t n) {
        if (n == 0) return;
        std::size_t i = 0;
        if constexpr (std::endian::native == std::endian::little) {
            for (; i + 8 <= n; i += 8) {
                const uint64_t word = load_word(data + i);
                const uint64_t lf = bytes_of(word, '\n');
                const uint64_t cr = bytes_of(word, '\r');
                // An LF right after a CR, in this word or at the end of the last one.
                const uint64_t crlf = lf & ((cr << 8) | (after_cr_ ? 0x80u : 0u));
                ends_ += marked(cr) + marked(lf) - marked(crlf);
                after_cr_ = (cr >> 63) != 0;
            }
        }
        for (; i < n; ++i) {
            if (data[i] == '\r' || (data[i] == '\n' && !after_cr_)) ++ends_;
            after_cr_ = data[i] == '\r';
        }
        ends_with_line_end_ = data[n - 1] == '\r' || data[n - 1] == '\n';
        empty_ = false;
    }
    // A last line without an end counts too.
    int64_t lines() const { return ends_ + (!empty_ && !ends_with_line_end_ ? 1 : 0); }

  private:
    int64_t ends_ = 0;
    bool after_cr_ = false;
    bool ends_with_line_end_ = false;
    bool empty_ = true;
};

}  // namespace

LineReader::LineReader(const std::string& name, std::size_t piece)
    : name_(name), fd_(store::file_io::open_for_reading(name)), piece_(piece) {}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

void LineReader::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    store::file_io::close(fd, name_);
}

bool LineReader::fill() {
    if (at_eof_ || fd_ < 0) return false;
    // What is left moves to the front; a line longer than a piece grows the buffer.
    if (begin_ > 0) {
        std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (buf_.size() < end_ + piece_) buf_.resize(end_ + piece_);
    const std::size_t got = store::file_io::read_some(fd_, name_, buf_.data() + end_, piece_);
    if (got == 0) {
        at_eof_ = true;
        return false;
    }
    end_ += got;
    return true;
}

void LineReader::skip_lf_after_cr() {
    if (!after_cr_) return;
    after_cr_ = false;
    if (begin_ == end_ && !fill()) return;
    if (buf_[begin_] == '\n') ++begin_;
}

bool LineReader::next(LineKeeper& keeper) {
    skip_lf_after_cr();
    keeper.begin();
    bool any = false;
    scanned_ = 0;
    for (;;) {
        if (begin_ == end_ && !fill()) return any;
        const char* data = buf_.data();
        const std::size_t i = find_line_end(data, begin_, end_);
        keeper.add(std::string_view(data + begin_, i - begin_));
        if (i == end_) {
            // The line goes on in the next piece; the buffer keeps its size.
            begin_ = end_;
            any = true;
            continue;
        }
        begin_ = i + 1;
        if (data[i] == '\r') {
            if (begin_ < end_) {
                if (data[begin_] == '\n') ++begin_;
            } else {
                after_cr_ = true;
            }
        }
        return true;
    }
}

bool LineReader::next(std::string_view& line) {
    skip_lf_after_cr();
    for (;;) {
        const char* data = buf_.data();
        std::size_t i = find_line_end(data, begin_ + scanned_, end_);
        scanned_ = i - begin_;
        // A CR at the end of what was read may be the first half of a CR LF.
        const bool need_more = i == end_ || (data[i] == '\r' && i + 1 == end_ && !at_eof_);
        if (need_more && fill()) continue;
        // fill() may have moved what is left to the front.
        data = buf_.data();
        i = begin_ + scanned_;
        if (i == end_) {
            if (begin_ == end_) return false;
            line = std::string_view(data + begin_, end_ - begin_);  // the last line has no end
            begin_ = end_;
            scanned_ = 0;
            return true;
        }
        line = std::string_view(data + begin_, i - begin_);
        std::size_t after = i + 1;
        if (data[i] == '\r' && after < end_ && data[after] == '\n') ++after;
        begin_ = after;
        scanned_ = 0;
        return true;
    }
}

int64_t LineReader::count_rest() {
    // next() never stops between the CR and the LF of a CR LF, so the bytes
    // left start at the beginning of a line.
    skip_lf_after_cr();
    LineEndCounter counter;
    do {
        counter.add(buf_.data() + begin_, end_ - begin_);
        begin_ = end_;
        scanned_ = 0;
    } while (fill());
    return counter.lines();
}

}  // namespace import
