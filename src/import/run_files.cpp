#include "import/run_files.h"

#include "store/file_io.h"
#include "store/files.h"
#include "store/io_error.h"

namespace import {

RunFiles::~RunFiles() {
    settle();
}

void RunFiles::schedule_employee_rewrite(const store::State& state) {
    employees_ = &state;
    if (write_through()) write_employees();
}

void RunFiles::write_employees() {
    // The batch's file-system sync puts it on the device.
    store::rewrite_stored_employees(*employees_, 0, false);
    employees_ = nullptr;
}

// The employee file is rewritten whole, so the journal keeps it whole.
store::Journal RunFiles::batch_journal() const {
    store::Journal j = images_.journal();
    if (!employees_) return j;
    store::JournalFile f;
    f.name = store::FPRACOVNICI;
    if (!store::exists(f.name)) {
        f.created = true;
    } else {
        std::vector<uint8_t> old = store::file_io::read_file(f.name);
        f.old_size = old.size();
        if (!old.empty()) f.pieces.emplace_back(0, std::move(old));
    }
    j.files.push_back(std::move(f));
    return j;
}

void RunFiles::flush() {
    if (pending()) {
        batch_ = batch_journal();
        journal_written_ = true;
        store::write_journal(*batch_);
        images_.write_changes();
        // Last, so that a failure before it leaves the previous employee file whole.
        if (employees_) write_employees();
    }
    if (journal_written_) {
        store::commit_journal();
        journal_written_ = false;
    }
    batch_.reset();
    images_.mark_written();
}

// A flush that failed before its journal was made wrote nothing of the
// employee file, so only a journal made tells of it.
bool RunFiles::revert() {
    store::Journal employees;
    if (batch_) employees = *batch_;
    std::erase_if(employees.files, [](const auto& f) { return f.name != store::FPRACOVNICI; });
    employees_ = nullptr;
    batch_.reset();
    bool whole = images_.revert();
    try {
        store::roll_back(employees);
    } catch (const store::IoError&) {
        whole = false;
    }
    keep_journal_ = !whole;
    return whole;
}

void RunFiles::close() {
    flush();
    images_.close();
}

void RunFiles::settle() noexcept {
    if (!journal_written_ || keep_journal_) return;
    try {
        store::commit_journal();
        journal_written_ = false;
    } catch (const store::IoError&) {
    }
}

}  // namespace import
