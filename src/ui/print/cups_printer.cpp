/*
 * Implements Printer on the system's print scheduler. A selection takes a fresh Destinations
 * listing and keeps it in listing_, because selected_ points into that listing and must not
 * outlive it. begin_doc creates a PdfDocument that the job's text_out and new_page calls draw
 * into, and end_doc finishes it and sends the PDF to the selected destination. Calls go select or
 * select_default, then begin_doc, drawing, and end_doc. The portrait page size is cached per
 * selection in media_; while a job runs it comes from the document, so it cannot change mid-job.
 */
#include "ui/print/cups_printer.h"

#include "ui/print/cups_destinations.h"

namespace ui::print {

CupsPrinter::CupsPrinter() = default;
CupsPrinter::~CupsPrinter() = default;

std::vector<std::string> CupsPrinter::printers() {
    // A scheduler out of reach lists no printers: the window opens with an
    // empty list, and the printout fails with the scheduler's error when it
    // selects the printer.
    try {
        return Destinations().names();
    } catch (const PrintError&) {
        return {};
    }
}

void CupsPrinter::select_default() {
    auto listing = std::make_unique<Destinations>();
    const cups_dest_t* dest = listing->default_dest();
    if (!dest) throw PrintError("No printers found");
    // The listing is replaced only after the lookup succeeds, so a failed selection leaves the
    // previous one and its pointer valid; media_ is cleared because its size belonged to the old
    // destination.
    listing_ = std::move(listing);
    selected_ = dest;
    media_.reset();
}

void CupsPrinter::select(const std::string& name) {
    if (name.empty()) return;
    auto listing = std::make_unique<Destinations>();
    const cups_dest_t* dest = listing->find(name);
    if (!dest) throw PrintError("Unknown printer: " + name);
    listing_ = std::move(listing);
    selected_ = dest;
    media_.reset();
}

std::string CupsPrinter::selected() const {
    return selected_ ? dest_name(*selected_) : "";
}

const cups_dest_t& CupsPrinter::selected_dest() const {
    if (!selected_) throw PrintError("No printer selected");
    return *selected_;
}

PageSize CupsPrinter::page_size() {
    if (doc_) return doc_->page_size();
    if (!selected_) return oriented(A4_PAGE);
    if (!media_) media_ = default_media(*selected_);
    return oriented(*media_);
}

void CupsPrinter::begin_doc(const std::string& title) {
    if (doc_) throw PrintError("The printer is already printing");
    // Called only for its throw, so a job cannot begin without a selected destination.
    selected_dest();
    const PageSize page = page_size();
    doc_ = std::make_unique<PdfDocument>(typesetter_, page, title);
    title_ = title;
}

void CupsPrinter::new_page() {
    if (!doc_) throw PrintError("The printer is not printing");
    doc_->new_page();
}

void CupsPrinter::end_doc() {
    if (!doc_) throw PrintError("The printer is not printing");
    // The job is over whether or not it can be sent.
    std::unique_ptr<PdfDocument> doc = std::move(doc_);
    // doc_ is already empty here, so if finish or send_pdf throws, printing() reports false and a
    // new job can begin.
    const std::string pdf = doc->finish();
    send_pdf(selected_dest(), title_, pdf);
}

int CupsPrinter::text_height(const std::string& text) {
    return typesetter_.text_height(text, font());
}

void CupsPrinter::text_out(int x, int y, const std::string& text) {
    if (!doc_) throw PrintError("The printer is not printing");
    doc_->text_out(x, y, text, font());
}

}  // namespace ui::print
