#include "import/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/io_error.h"
#include "store/text_writer.h"

namespace import {

namespace {

[[noreturn]] void fail(const std::string& name, int err) {
    throw store::IoError(store::IoError::message_for(err), name);
}

}  // namespace

std::string read_text_file(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(name, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        fail(name, err);
    }
    std::string text;
    char buf[1 << 16];
    // Read to the end rather than trusting the size: a pipe or a growing file.
    text.reserve(static_cast<std::size_t>(st.st_size));
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            fail(name, err);
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) fail(name, errno);
    return text;
}

void write_text_file(const std::string& name, std::string_view text) {
    store::TextWriter out(name);
    out.write(text);
    out.close();
}

std::string_view LineCursor::next() {
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    pos_ = end;
    if (pos_ < text_.size()) {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    return text_.substr(start, end - start);
}

}  // namespace import
