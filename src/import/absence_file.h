#pragma once
// Whole-day absences from an exchange file, appended to "nepritomnosti" unless
// the employee already has one on that date. The file is kept in the run's
// record images with an index by personal number.
#include "store/record_image.h"
#include "store/records.h"

namespace import {

class AbsenceFile {
  public:
    explicit AbsenceFile(store::RecordImages& images) : images_(images) {}

    // The file must exist. Returns true when the absence was appended; its code
    // is not compared, so a stored absence keeps its own.
    bool store_exchange(const store::TABSENCE& absence);

  private:
    class Index;
    Index& file();

    store::RecordImages& images_;
};

}  // namespace import
