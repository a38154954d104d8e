#pragma once
// The checked file calls under every reader and writer of the store: a failure
// raises IoError with the run-time style message for its errno, and every
// call that changes a file counts as a change of its name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace store::file_io {

[[noreturn]] void fail(int err, const std::string& name);

// The change count. Every write this program makes goes through the store, so
// code that keeps a file's content in memory across the points where other
// handlers run (the import run) can tell from it whether anyone wrote the file
// meanwhile.
//
// How many store writes `name` has had so far in this process.
uint64_t change_count(const std::string& name);
// How many store writes any file has had so far: unchanged means nothing was written.
uint64_t change_total();
// Counts one change of `name`. Every store write path calls it before it
// writes, creates, truncates, renames over or deletes the file; the calls
// below do so themselves.
void note_change(const std::string& name);
// Called with the name right before every change that note_change counts, so
// a test can stop the process at an exact write; none by default.
using ChangeObserver = void (*)(const std::string& name);
void set_change_observer(ChangeObserver observer);

// An existing file, for reading and writing.
int open_existing(const std::string& name);
// An existing file, for reading only; a directory is refused.
int open_for_reading(const std::string& name);
// Creates the file, or truncates an existing one; for reading and writing.
int create(const std::string& name);
// The same, for writing only.
int create_for_writing(const std::string& name);
// An existing file, or a new empty one, for reading and writing.
int open_or_create(const std::string& name);
// Creates the file only where nothing of that name exists (a dangling link
// counts as something); -1 where something does.
int create_new(const std::string& name);

// The whole content behind fd, in as few calls as its size allows; a
// directory is refused.
std::vector<uint8_t> read_all(int fd, const std::string& name);
// The whole content of an existing file, opened for reading and closed again.
std::vector<uint8_t> read_file(const std::string& name);
// The size of the file behind fd in bytes; a directory is refused.
std::size_t size_of(int fd, const std::string& name);
// Up to n bytes from offset, fewer only at the end of the file.
std::size_t read_at(int fd, const std::string& name, std::size_t offset, void* out, std::size_t n);
// Up to n bytes from the current position; 0 at the end of the file.
std::size_t read_some(int fd, const std::string& name, char* out, std::size_t n);

// Writes n bytes at offset; a write that makes no progress is a full disk.
void write_at(int fd, const std::string& name, std::size_t offset, const void* data, std::size_t n);
// Writes n bytes at the current position.
void write_all(int fd, const std::string& name, const void* data, std::size_t n);
// Cuts or extends the file to size bytes.
void truncate(int fd, const std::string& name, std::size_t size);
// Puts what the file holds on the device.
void sync(int fd, const std::string& name);
// The same for its data and length only (not its times).
void data_sync(int fd, const std::string& name);
// Puts the working directory's entries (new, renamed, removed names) on the device.
void sync_directory();
// Puts everything written to the working directory's file system on the device.
void sync_file_system();
// Removes a file; a name that does not exist is no failure.
void remove(const std::string& name);
void close(int fd, const std::string& name);

}  // namespace store::file_io
