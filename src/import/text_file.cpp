#include "import/text_file.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "store/file_io.h"

namespace import {

namespace {

// Where the first LF or CR in [from, to) lies, or `to`: eight bytes at a time
// while none of them is one.
std::size_t find_line_end(const char* data, std::size_t from, std::size_t to) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    constexpr uint64_t lf = ones * '\n', cr = ones * '\r';
    std::size_t i = from;
    for (; i + 8 <= to; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        const uint64_t a = word ^ lf, b = word ^ cr;
        if ((((a - ones) & ~a) | ((b - ones) & ~b)) & highs) break;  // a zero byte in a or b
    }
    while (i < to && data[i] != '\n' && data[i] != '\r') ++i;
    return i;
}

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

bool LineReader::next(std::string_view& line) {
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
}  // namespace import
