#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and queues in a
// fresh directory, listening on a private socket, so the system's scheduler
// and printers are never touched. It needs root, as CUPS filters and the
// cups-pdf backend do.
#include <sys/types.h>
#include <string>
#include <vector>

namespace print_test {

class PrivateCups {
  public:
    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts the scheduler and points this process's libcups (and the tools it
    // runs) at it. Returns false with the reason when it cannot start.
    bool start(std::string& why);

    // A queue that writes each job, as the PDF filters leave it, to `output()`.
    void add_file_queue(const std::string& name);
    // The cups-pdf virtual printer, writing its PDFs into `pdf_dir()`.
    void add_pdf_queue(const std::string& name);
    void set_default(const std::string& name);
    // The queue stays, but refuses every new job.
    void reject_jobs(const std::string& name);

    // Waits until every job has been processed; false after the timeout.
    bool wait_for_jobs(double seconds);

    const std::string& dir() const { return dir_; }
    std::string socket() const { return dir_ + "/cups.sock"; }
    std::string output(const std::string& queue) const { return dir_ + "/out/" + queue + ".pdf"; }
    std::string pdf_dir() const { return dir_ + "/pdf"; }
    // The documents as submitted, one per job, in job order (kept in the spool).
    std::vector<std::string> submitted_documents() const;

  private:
    void write_configuration() const;
    void stop();

    std::string dir_;
    std::string cups_pdf_conf_;  // its directory is fixed by cups-pdf
    pid_t pid_ = -1;
};

// Runs a command through the shell and returns what it printed on stdout.
std::string run(const std::string& command, int* status = nullptr);

}  // namespace print_test
