#include "store/text_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/io_error.h"

namespace store {

namespace {

constexpr std::size_t FLUSH_AT = std::size_t{1} << 20;

[[noreturn]] void fail(const std::string& name, int err) {
    throw IoError(IoError::message_for(err), name);
}

}  // namespace

TextWriter::TextWriter(const std::string& name) : name_(name) {
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) fail(name_, errno);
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
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n == 0 ? ENOSPC : errno;
            // What reached the disk stays written; the rest is not tried again.
            buffer_.clear();
            fail(name_, err);
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void TextWriter::close() {
    flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(name_, errno);
}

}  // namespace store
