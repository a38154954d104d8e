/*
 * Records which names in the working directory changed between start() and stop() by reading an
 * inotify queue opened without blocking. start() adds a watch on "." only once per stop(). stop()
 * reads every queued event, then removes the watch and discards the event that removal causes.
 * drain() reports a lost result when the queue overflowed, the directory itself went away or a
 * read failed, and stop() turns that into Changes::all. A failed inotify_init1 or
 * inotify_add_watch leaves a descriptor at -1, which also yields all.
 */
#include "import/directory_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace import {

namespace {

// These are the events that change a directory entry or a file's content or attributes, plus the
// directory's own deletion or move.
constexpr uint32_t WATCHED = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                             IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// Events that leave the watch itself unable to tell what changed.
constexpr uint32_t LOST = IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

}  // namespace

DirectoryWatch::DirectoryWatch() {
    // On failure inotify_init1 returns -1, so start() does nothing and stop() reports all.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

DirectoryWatch::~DirectoryWatch() {
    if (fd_ >= 0) ::close(fd_);
}

void DirectoryWatch::start() {
    // Calling start() again while a watch is active keeps the existing watch and its queued
    // events.
    if (fd_ < 0 || wd_ >= 0) return;
    wd_ = ::inotify_add_watch(fd_, ".", WATCHED);
}

DirectoryWatch::Changes DirectoryWatch::stop() {
    Changes out;
    // Without an active watch nothing was seen, so every file must count as changed.
    if (fd_ < 0 || wd_ < 0) {
        out.all = true;
        return out;
    }
    // The names are gathered before the watch is removed, while their events are still in the
    // queue.
    out.all = !drain(&out.names);
    ::inotify_rm_watch(fd_, wd_);
    wd_ = -1;
    // Removing a watch queues IN_IGNORED. Reading it now keeps it from marking the next run's
    // changes as all.
    drain(nullptr);  // the removal's own event
    return out;
}

bool DirectoryWatch::drain(std::vector<std::string>* names) {
    bool trustworthy = true;
    // The buffer is aligned for inotify_event and large enough to take many events per read.
    alignas(inotify_event) char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A zero read or EAGAIN means the queue is empty, so the result depends on the events
        // seen. Any other error makes the result false.
        if (n <= 0) return trustworthy && (n == 0 || errno == EAGAIN);
        for (ssize_t at = 0; at < n;) {
            inotify_event ev;
            // The header is copied out of the buffer. The event's name, if any, follows it in the
            // buffer.
            std::memcpy(&ev, buf + at, sizeof ev);
            if (ev.mask & LOST) trustworthy = false;
            // ev.len includes the name's null padding, and the string stops at the first null.
            // Events on the directory itself have len 0 and add no name.
            if (names && ev.len > 0) names->emplace_back(buf + at + sizeof ev);
            // The next event starts right after this event's header and name bytes.
            at += static_cast<ssize_t>(sizeof ev + ev.len);
        }
    }
}

}  // namespace import
