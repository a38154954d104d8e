#include "import/absence_file.h"

#include "store/files.h"

namespace import {

AbsenceFile::Image::Image() : file(store::FABSENCE, store::TABSENCE::size) {}

AbsenceFile::Image& AbsenceFile::image() {
    if (!image_) {
        auto im = std::make_unique<Image>();
        im->file.load();
        for (int64_t k = 0; k < im->file.records(); ++k) {
            im->records.push_back(store::TABSENCE::decode(im->file.record(k)));
            im->by_employee[im->records.back().OSCIS].push_back(k);
        }
        image_ = std::move(im);
    }
    image_->used = true;
    return *image_;
}

bool AbsenceFile::store_exchange(const store::TABSENCE& a) {
    Image& im = image();
    if (const auto it = im.by_employee.find(a.OSCIS); it != im.by_employee.end()) {
        for (int64_t k : it->second) {
            const store::TABSENCE& s = im.records[static_cast<std::size_t>(k)];
            if (s.DEN == a.DEN && s.MES == a.MES && s.ROK == a.ROK) return false;
        }
    }
    uint8_t bytes[store::TABSENCE::size];
    a.encode(bytes);
    const int64_t k = im.file.records();
    im.file.write(k, bytes);
    im.records.push_back(a);
    im.by_employee[a.OSCIS].push_back(k);
    return true;
}

void AbsenceFile::after_events(const ChangedFiles& changed) {
    if (!image_) return;
    if (must_drop(image_->file, image_->used, changed)) {
        image_.reset();
    } else {
        image_->used = false;
    }
}

}  // namespace import
