#pragma once
// Whole-day absences from an exchange file, appended to "nepritomnosti" unless
// the employee already has one on that date. The file is read once per run.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/file_image.h"
#include "store/records.h"

namespace import {

class AbsenceFile {
  public:
    // The file must exist. Returns true when the absence was appended; its code
    // is not compared, so a stored absence keeps its own.
    bool store_exchange(const store::TABSENCE& absence);
    // Called after pending events ran; see PassFiles::after_events.
    void after_events(const ChangedFiles& changed);
    // Closes the file before other handlers may run.
    void close_files() {
        if (image_) image_->file.close();
    }

  private:
    struct Image {
        Image();
        FileImage file;
        // Personal number -> record numbers in file order.
        std::unordered_map<int32_t, std::vector<int64_t>> by_employee;
        std::vector<store::TABSENCE> records;
        bool used = false;
    };
    Image& image();

    std::unique_ptr<Image> image_;
};

}  // namespace import
