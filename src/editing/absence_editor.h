#pragma once
// The whole-day absence editor: an absence row of the day grid loaded, a new
// absence on the clicked day, its save and its delete.
#include <functional>
#include <string>

#include "editing/edit_controls.h"
#include "editing/selection.h"

namespace editing {

class AbsenceEditor {
  public:
    // `rebuild` builds the day grid again after a write.
    AbsenceEditor(EditControls& controls, std::function<void()> rebuild);

    // A clicked absence row on `day`, whose type cell holds `type`.
    void load_row(const std::string& day, const std::string& type);

    void deditabbtnnovyClick();
    void deditabbtnulozClick();
    void deditabbtnsmazClick();

  private:
    EditControls& c_;
    std::function<void()> rebuild_;
};

}  // namespace editing
