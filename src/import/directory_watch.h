#pragma once
// Which files of the working directory were written, created, removed or
// renamed while other handlers ran. An import run starts the watch right
// before it lets pending events run and asks afterwards what changed, so its
// own writes cost nothing extra and it drops only what others touched.
#include <string>
#include <vector>

namespace import {

class DirectoryWatch {
  public:
    DirectoryWatch();
    ~DirectoryWatch();
    DirectoryWatch(const DirectoryWatch&) = delete;
    DirectoryWatch& operator=(const DirectoryWatch&) = delete;

    // Starts watching the working directory.
    void start();

    struct Changes {
        bool all = false;  // the watch cannot tell: treat every file as changed
        std::vector<std::string> names;
    };
    // The changes since start(); stops watching.
    Changes stop();

  private:
    // Reads every queued event; false when the queue is no longer trustworthy.
    bool drain(std::vector<std::string>* names);

    int fd_ = -1;
    int wd_ = -1;
};

}  // namespace import
