#include "import/run_files.h"

#include "store/files.h"

namespace import {

void RunFiles::rewrite_employees(const store::State& state) {
    employees_ = &state;
    if (write_through()) write_employees(true);
}

void RunFiles::write_employees(bool sync) {
    const store::State& s = *employees_;
    store::rewrite_employees_if(
        s,
        [&s](int slot) { return store::is_placeholder(s.ZAM[static_cast<std::size_t>(slot - 1)]); },
        sync);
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
