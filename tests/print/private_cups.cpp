/*
 * Runs a throwaway CUPS scheduler for tests. start() makes a fresh directory under /tmp and writes
 * cupsd.conf and cups-files.conf so that every path cupsd uses lies inside it. It then forks cupsd
 * in the foreground on a socket in that directory and polls lpstat until the scheduler answers.
 * The queue methods shell out to lpadmin and cupsreject through run(), and those commands reach
 * the private scheduler because start() set CUPS_SERVER in the environment. The other methods
 * assume start() returned true; the destructor stops cupsd and deletes the directory and any
 * cups-pdf config file written under /etc/cups.
 */
#include "private_cups.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace print_test {

namespace fs = std::filesystem;

namespace {

const char* const CUPSD = "/usr/sbin/cupsd";
const char* const GENERIC_PDF_PPD = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // The stream state is checked after writing, so a file that cannot be opened and a write that
    // fails both throw.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Filters run as user lp: every directory on the way must be open to it.
void make_dir(const std::string& path, fs::perms perms) {
    fs::create_directories(path);
    // The mode is set after creation so it is exact whatever the process umask; create_directories
    // alone would leave default permissions.
    fs::permissions(path, perms);
}

void checked(const std::string& command) {
    int status = 0;
    // stderr is merged into the captured output, which is then dropped; only the exit status
    // decides whether this throws.
    run(command + " 2>&1", &status);
    if (status != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    const int rc = pclose(pipe);
    // A command that did not exit normally, such as one killed by a signal, reports -1 instead of
    // an exit code.
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

PrivateCups::~PrivateCups() {
    // cupsd is stopped first, so it no longer writes into the directory removed below.
    stop();
    // Errors go into ec, so a missing or busy path never makes the destructor throw.
    std::error_code ec;
    if (!cups_pdf_conf_.empty()) fs::remove(cups_pdf_conf_, ec);
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

void PrivateCups::write_configuration() const {
    // PreserveJobFiles keeps each submitted document in the spool, which submitted_documents()
    // reads. The allow-all Location and Policy blocks admit every request arriving on the socket.
    write_file(dir_ + "/cupsd.conf",
               "Listen " + socket() +
                   "\n"
                   "LogLevel warn\n"
                   "WebInterface No\n"
                   "Browsing No\n"
                   "PreserveJobFiles Yes\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                   "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                   "    Allow all\n  </Limit>\n</Policy>\n");
    write_file(dir_ + "/cups-files.conf",
               "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n"
               "ServerRoot " +
                   dir_ + "\nCacheDir " + dir_ + "/cache\nStateDir " + dir_ +
                   "/state\nRequestRoot " + dir_ + "/spool\nTempDir " + dir_ +
                   "/spool/tmp\nErrorLog " + dir_ + "/log/error_log\nAccessLog " + dir_ +
                   "/log/access_log\nPageLog " + dir_ + "/log/page_log\n");
}

bool PrivateCups::start(std::string& why) {
    if (geteuid() != 0) {
        why = "the private CUPS scheduler needs root";
        return false;
    }
    if (!fs::exists(CUPSD) || !fs::exists(GENERIC_PDF_PPD)) {
        why = "cupsd or the generic PDF driver is not installed";
        return false;
    }
    // mkdtemp replaces the XXXXXX in place, which needs the string's own writable buffer.
    std::string tmpl = "/tmp/kalvino-cups-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        why = "cannot make a directory";
        return false;
    }
    dir_ = tmpl;
    // mkdtemp creates the directory owner-only; read and execute for group and others let filters
    // running as lp reach the subdirectories.
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir_, open);
    for (const char* sub : {"cache", "state", "spool", "log", "ppd"})
        make_dir(dir_ + "/" + sub, open);
    // Like /tmp, this spool temp directory is world-writable, and the sticky bit stops users
    // deleting each other's files.
    make_dir(dir_ + "/spool/tmp", fs::perms::all | fs::perms::sticky_bit);
    make_dir(dir_ + "/out", fs::perms::all);
    make_dir(pdf_dir(), fs::perms::all);
    // The cups-pdf spool is owner-only, unlike the world-writable output directories above it.
    make_dir(dir_ + "/pdf-spool", fs::perms::owner_all);
    write_configuration();

    // Without these variables, the default destination comes from the private scheduler rather
    // than the caller's environment.
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    // The environment variable reaches the commands run through popen; cupsSetServer redirects
    // this process's own libcups.
    setenv("CUPS_SERVER", socket().c_str(), 1);
    cupsSetServer(socket().c_str());

    const std::string conf = dir_ + "/cupsd.conf", files = dir_ + "/cups-files.conf";
    // -f keeps cupsd in the foreground, so the forked pid is cupsd itself and kill and waitpid
    // reach it. argv is built before fork, so the child only calls exec.
    const char* argv[] = {CUPSD, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    pid_ = fork();
    if (pid_ < 0) {
        why = "cannot start cupsd";
        return false;
    }
    if (pid_ == 0) {
        // The scheduler ends with the test, even when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execv(CUPSD, const_cast<char**>(argv));
        // If exec fails, the child exits with 127, and the polling loop below sees that as an
        // early end.
        _exit(127);
    }
    // 100 tries 50 ms apart give the 5 seconds named in the failure message.
    for (int i = 0; i < 100; ++i) {
        if (run("lpstat -r 2>/dev/null").find("scheduler is running") != std::string::npos)
            return true;
        int status = 0;
        // A non-blocking reap detects a cupsd that exited on its configuration without waiting out
        // the whole timeout.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            why = "cupsd ended at once; see " + dir_ + "/log/error_log";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    why = "cupsd did not answer within 5 seconds";
    return false;
}

void PrivateCups::stop() {
    // pid_ is -1 when start failed or never ran, and again after a stop, so calling this from the
    // destructor is harmless.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

void PrivateCups::add_file_queue(const std::string& name) {
    // For a queue named A, jobs are written to dir_/out/A.pdf.
    checked("lpadmin -p " + name + " -E -v file://" + output(name) + " -P " + GENERIC_PDF_PPD);
}

void PrivateCups::add_pdf_queue(const std::string& name) {
    // The process id in the instance name keeps concurrent test processes from sharing one config
    // file under /etc/cups.
    const std::string instance = "kalvino" + std::to_string(getpid());
    cups_pdf_conf_ = "/etc/cups/cups-pdf-" + instance + ".conf";
    write_file(cups_pdf_conf_, "Out " + pdf_dir() + "\nAnonDirName " + pdf_dir() + "\nSpool " +
                                   dir_ + "/pdf-spool\nLog " + dir_ + "/log\n");
    // The device URI names the same instance as the config file written above, so this queue uses
    // those directories.
    checked("lpadmin -p " + name + " -E -v cups-pdf:/" + instance +
            " -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o TitlePref=1");
}

void PrivateCups::set_default(const std::string& name) {
    checked("lpadmin -d " + name);
}

void PrivateCups::reject_jobs(const std::string& name) {
    checked("cupsreject " + name);
}

bool PrivateCups::wait_for_jobs(double seconds) {
    // The deadline is fixed once; a non-positive timeout returns false without querying.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (run("lpstat -W not-completed -o 2>/dev/null").empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

std::vector<std::string> PrivateCups::submitted_documents() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_ + "/spool")) {
        const std::string name = e.path().filename().string();
        // Only names starting with 'd' are collected; sorting by name follows job order only while
        // the job numbers in the names have the same width.
        if (name.size() > 1 && name[0] == 'd') out.push_back(e.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace print_test
