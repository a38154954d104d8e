// The program binary, started in an empty directory under Xvfb, found by its
// caption with xdotool and closed the way a window manager closes it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "forms/unit1.h"
#include "gtk_test_support.h"
#include "lsan_suppressions.h"
#include "support/temp_dir.h"

// Last: Xlib defines macros (None, Status) that clash with other headers.
#include "wm_close.h"

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

// The program's window with the main caption, or 0.
unsigned long find_main_window(pid_t pid) {
    std::istringstream ids(
        run("timeout 10 xdotool search --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (unsigned long id; ids >> id;) {
        std::string name =
            run("timeout 10 xdotool getwindowname " + std::to_string(id) + " 2>/dev/null");
        if (!name.empty() && name.back() == '\n') name.pop_back();
        if (name == forms::MAIN_CAPTION) return id;
    }
    return 0;
}

// The environment that gives the program this test program's leak check
// settings: the suppressions in a file beside the chooser settings.
std::vector<std::pair<std::string, std::string>> leak_check_environment() {
    const fs::path file = gtk_testing::scratch_config.path() / "lsan.supp";
    std::ofstream(file) << gtk_testing::LEAK_SUPPRESSIONS;
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {
        {"LSAN_OPTIONS", "suppressions=" + file.string()},
        {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":" + gtk_testing::LEAK_CHECK_OPTIONS}};
}

TEST(Program, StartsInAnEmptyDirectoryAndClosesCleanly) {
    testing_support::TempDir dir;
    const auto environment = leak_check_environment();
    // What GLib and GTK log goes to the program's standard error.
    const fs::path log = gtk_testing::scratch_config.path() / "program-stderr.txt";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        if (!freopen(log.c_str(), "w", stderr)) _exit(126);
        execl(KALVINO_BINARY, KALVINO_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    unsigned long id = 0;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!id && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0)
            << "the program ended before its window was found, status " << status;
        id = find_main_window(pid);
    }
    if (!id) kill(pid, SIGKILL);
    ASSERT_NE(id, 0u) << "no window with the main caption";

    for (const char* name : {"pracovnici", "svatky", "norma", "import", "nepritomnosti"}) {
        EXPECT_TRUE(fs::is_regular_file(name)) << name;
    }
    EXPECT_EQ(fs::file_size("pracovnici"), 66u);
    EXPECT_EQ(fs::file_size("svatky"), 1804u);
    EXPECT_EQ(fs::file_size("norma"), 98u);
    EXPECT_EQ(fs::file_size("nepritomnosti"), 16u);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 6);

    // Through the employees tab with the Tab key, as a user goes.
    run("timeout 10 xdotool windowfocus --sync " + std::to_string(id) +
        " key --delay 30 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab 2>/dev/null");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    gtk_testing::send_delete_window(id);
    pid_t done = 0;
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the program did not end when its window was closed";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // No warning or critical of GLib or GTK: each is a fault in the program.
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.find("WARNING **"), std::string::npos) << line;
        EXPECT_EQ(line.find("CRITICAL **"), std::string::npos) << line;
    }
}

}  // namespace
