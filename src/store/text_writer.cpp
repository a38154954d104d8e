#include "store/text_writer.h"

#include <unistd.h>

#include "store/file_io.h"

namespace store {

namespace {

constexpr std::size_t FLUSH_AT = std::size_t{1} << 20;

}  // namespace

TextWriter::TextWriter(const std::string& name) : name_(name) {
    fd_ = file_io::create_for_writing(name_);
    buffer_.reserve(FLUSH_AT + 4096);
}

TextWriter::~TextWriter() {
    if (fd_ < 0) return;
    try {
        flush();
    } catch (...) {
        // The failure that left the file unclosed is the one the user sees.
    }
    ::close(fd_);
}

void TextWriter::write(std::string_view text) {
    buffer_ += text;
    flush_if_full();
}

void TextWriter::line(std::string_view text) {
    buffer_ += text;
    buffer_ += '\n';
    flush_if_full();
}

void TextWriter::flush_if_full() {
    if (buffer_.size() >= FLUSH_AT) flush();
}

void TextWriter::flush() {
    try {
        file_io::write_all(fd_, name_, buffer_.data(), buffer_.size());
    } catch (...) {
        // What reached the disk stays written; the rest is not tried again.
        buffer_.clear();
        throw;
    }
    buffer_.clear();
}

void TextWriter::close() {
    flush();
    const int fd = fd_;
    fd_ = -1;
    file_io::close(fd, name_);
}

}  // namespace store
