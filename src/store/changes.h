#pragma once
// Every write the store makes to a file counts as a change of that file's
// name, so code that keeps a file's content in memory across the points where
// other handlers run (the import run) can tell whether anyone wrote the file
// meanwhile. Every writer of this program goes through the store.
#include <cstdint>
#include <string>

namespace store {

// How many store writes `name` has had so far in this process.
uint64_t change_count(const std::string& name);
// How many store writes any file has had so far: unchanged means nothing was written.
uint64_t change_total();
// Counts one change of `name`. Every store write path calls it before it
// writes, creates, truncates, renames over or deletes the file.
void note_change(const std::string& name);

}  // namespace store
