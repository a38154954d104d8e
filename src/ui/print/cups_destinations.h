#pragma once
// The system's printers as libcups lists them, and the sending of a job.
#include <string>
#include <vector>

#include "ui/print/printer.h"

typedef struct cups_dest_s cups_dest_t;

namespace ui::print {

// One listing of the system's destinations (printers and their instances).
class Destinations {
  public:
    // Asks the scheduler. Throws PrintError when it cannot be reached.
    Destinations();
    ~Destinations();
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    // "name" or "name/instance", in the scheduler's order.
    std::vector<std::string> names() const;
    // The default destination (or the first one); nullptr when there is none.
    const cups_dest_t* default_dest() const;
    const cups_dest_t* find(const std::string& name) const;

  private:
    int count_ = 0;
    cups_dest_t* dests_ = nullptr;
};

std::string dest_name(const cups_dest_t& dest);

// The destination's default media, or A4 when it tells none. Portrait.
PageSize default_media(const cups_dest_t& dest);

// Sends a PDF as one job to the destination. Throws PrintError when the
// scheduler refuses it.
void send_pdf(const cups_dest_t& dest, const std::string& title, const std::string& pdf);

}  // namespace ui::print
