#include "import/run_files.h"

#include "store/files.h"

namespace import {

void RunFiles::schedule_employee_rewrite(const store::State& state) {
    employees_ = &state;
    if (write_through()) write_employees(true);
}

void RunFiles::write_employees(bool sync) {
    const store::State& s = *employees_;
    store::rewrite_stored_employees(s, 0, sync);
    employees_ = nullptr;
    unsynced_employees_ = !sync;
}

void RunFiles::flush(bool last) {
    images_.write_changes();
    // Last, so that a failure before it leaves the previous employee file whole.
    if (employees_) write_employees(last);
    if (last && unsynced_employees_) {
        store::sync_file(store::FPRACOVNICI);
        unsynced_employees_ = false;
    }
    images_.mark_written();
}

bool RunFiles::revert() {
    employees_ = nullptr;
    return images_.revert();
}

void RunFiles::close() {
    flush(true);
    images_.close();
}

}  // namespace import
