/*
 * Wraps libcups for printing. Destinations loads the destination list once, owns it and frees it
 * on destruction, and finds entries by their "name/instance" name or by the default flag.
 * default_media() asks for a destination's default paper, converted to portrait device units.
 * send_pdf() creates a job, streams the PDF as its one document and cancels the job when a step
 * fails. Every failure becomes a PrintError with a message a user can read.
 */
#include "ui/print/cups_destinations.h"

#include <cups/cups.h>

#include <cmath>
#include <cstring>

namespace ui::print {

namespace {

// libcups keeps its last error per thread; a status above the "successful"
// range is a failure.
bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// Without a scheduler libcups reports only the socket's error ("Bad file
// descriptor"), which tells a user nothing.
std::string last_error(const std::string& what) {
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        return "The printing system (CUPS) is not running or cannot be reached, so nothing can "
               "be printed.";
    }
    const char* text = cupsLastErrorString();
    return what + ": " + (text && *text ? text : "unknown error");
}

// Hundredths of a millimetre to device units.
int from_hundredths_mm(int v) {
    // Divided by 2540 gives inches: 21000 (210 mm) is about 8.27 in, then times DEVICE_DPI and
    // rounded.
    return static_cast<int>(std::lround(v / 2540.0 * DEVICE_DPI));
}

}  // namespace

Destinations::Destinations() {
    count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_);
    // An empty list is also what an unreachable scheduler gives: only the
    // last error tells them apart. "Not found" just means no printers.
    if (count_ == 0 && failed(cupsLastError()) && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        // A throwing constructor runs no destructor, so the array is freed here.
        cupsFreeDests(count_, dests_);
        dests_ = nullptr;
        throw PrintError(last_error("Cannot list the printers"));
    }
}

Destinations::~Destinations() {
    cupsFreeDests(count_, dests_);
}

std::string dest_name(const cups_dest_t& dest) {
    std::string name = dest.name ? dest.name : "";
    // Example: printer "office" with instance "duplex" gives "office/duplex".
    if (dest.instance) name += std::string("/") + dest.instance;
    return name;
}

std::vector<std::string> Destinations::names() const {
    std::vector<std::string> out;
    for (int i = 0; i < count_; ++i) out.push_back(dest_name(dests_[i]));
    return out;
}

const cups_dest_t* Destinations::default_dest() const {
    for (int i = 0; i < count_; ++i) {
        if (dests_[i].is_default) return &dests_[i];
    }
    // With no destination flagged default the first is used; null only when there are none.
    return count_ > 0 ? &dests_[0] : nullptr;
}

const cups_dest_t* Destinations::find(const std::string& name) const {
    for (int i = 0; i < count_; ++i) {
        if (dest_name(dests_[i]) == name) return &dests_[i];
    }
    return nullptr;
}

PageSize default_media(const cups_dest_t& dest) {
    // libcups takes a non-const destination.
    auto* d = const_cast<cups_dest_t*>(&dest);
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d);
    // A4 stays when the info or its default size cannot be had, or the size is not positive.
    PageSize page = A4_PAGE;
    if (info) {
        cups_size_t size{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
            size.width > 0 && size.length > 0) {
            page = {from_hundredths_mm(size.width), from_hundredths_mm(size.length)};
            // Width and height are swapped so the page is always portrait.
            if (page.width > page.height) std::swap(page.width, page.height);
        }
        cupsFreeDestInfo(info);
    }
    return page;
}

void send_pdf(const cups_dest_t& dest, const std::string& title, const std::string& pdf) {
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, dest.name, title.c_str(), dest.num_options, dest.options);
    if (job == 0) throw PrintError(last_error("The printer refused the job"));
    // The 1 marks this as the job's last document.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, dest.name, job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest.name, job, 0);
        throw PrintError(last_error("The printer refused the document"));
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        // The open request is finished before the job is cancelled.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, dest.name);
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest.name, job, 0);
        throw PrintError(last_error("Cannot send the document"));
    }
    // A failure after the data was sent throws without cancelling the job.
    if (failed(cupsFinishDocument(CUPS_HTTP_DEFAULT, dest.name))) {
        throw PrintError(last_error("The printer did not accept the document"));
    }
}

}  // namespace ui::print
