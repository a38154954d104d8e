/*
 * Implements Printer without a device, for tests. Each job begun is appended to jobs, lines go to
 * the last page of the last job, and font changes during a job are logged in its fonts. The public
 * names, default_name, media and height_of_text decide what the printer answers. fault is called
 * at the start of each operation, so a test can make any of them throw. printing_ enforces the
 * order: begin_doc, then new_page and text_out, then end_doc.
 */
#include "ui/print/recording_printer.h"

#include <algorithm>

namespace ui::print {

std::vector<std::string> RecordedJob::texts() const {
    std::vector<std::string> out;
    for (const RecordedPage& page : pages) {
        for (const RecordedLine& line : page.lines) out.push_back(line.text);
    }
    return out;
}

RecordingPrinter::RecordingPrinter(std::vector<std::string> names_, std::string default_name_)
    : names(std::move(names_)), default_name(std::move(default_name_)) {}

void RecordingPrinter::check(const std::string& operation) {
    if (fault) fault(operation);
}

RecordedJob& RecordingPrinter::current() {
    // Refuses drawing outside a job; while printing_ is true, jobs is not empty, so back() is the
    // open job.
    if (!printing_) throw PrintError("The printer is not printing");
    return jobs.back();
}

std::vector<std::string> RecordingPrinter::printers() {
    check("printers");
    return names;
}

void RecordingPrinter::select_default() {
    check("select_default");
    if (names.empty()) throw PrintError("No printers found");
    // With names {"A", "B"} and an empty default_name, "A" is selected; a non-empty default_name
    // is taken as given.
    selected_ = default_name.empty() ? names.front() : default_name;
}

void RecordingPrinter::select(const std::string& name) {
    check("select");
    if (name.empty()) return;
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        throw PrintError("Unknown printer: " + name);
    }
    selected_ = name;
}

void RecordingPrinter::begin_doc(const std::string& title) {
    // As in every operation, fault runs first, so a throwing fault leaves no trace in the recorded
    // state.
    check("begin_doc");
    if (printing_) throw PrintError("The printer is already printing");
    if (selected_.empty()) throw PrintError("No printer selected");
    RecordedJob job;
    job.printer = selected_;
    job.title = title;
    job.orientation = orientation();
    // The page is recorded in the job's orientation, so landscape A4 is 3508 by 2480.
    job.page = page_size();
    job.pages.emplace_back();
    jobs.push_back(std::move(job));
    printing_ = true;
}

void RecordingPrinter::new_page() {
    check("new_page");
    current().pages.emplace_back();
}

void RecordingPrinter::end_doc() {
    // The job is over whether or not it can be sent, as with a real printer.
    RecordedJob& job = current();
    // printing_ is cleared before fault runs, so a throwing fault still ends the job but leaves
    // sent false.
    printing_ = false;
    check("end_doc");
    job.sent = true;
}

int RecordingPrinter::text_height(const std::string&) {
    check("text_height");
    return height_of_text;
}

void RecordingPrinter::text_out(int x, int y, const std::string& text) {
    check("text_out");
    current().pages.back().lines.push_back({x, y, text, font()});
}

void RecordingPrinter::font_changed() {
    // Fonts set between jobs are not logged; each recorded line still carries the font current
    // when it was drawn.
    if (printing_) jobs.back().fonts.push_back(font());
}

}  // namespace ui::print
