#pragma once
// The session editor: a session row of the day grid loaded into six combo
// boxes, a new session on the clicked day, its save and its delete.
#include <functional>

#include "editing/edit_controls.h"
#include "editing/selection.h"
#include "ui/controls.h"

namespace editing {

class SessionEditor {
  public:
    // `rebuild` builds the day grid again after a write.
    SessionEditor(EditControls& controls, std::function<void()> rebuild);

    // A clicked row of the session kind on `day`: a stored session loads;
    // one whose times both read 0 (a day with nothing stored) is an empty day.
    void load_row(const std::string& day, const ui::StringGrid& grid, int row);

    void deditbtnnovyClick();
    void deditbtnulozClick();
    void deditbtnsmazClick();

  private:
    EditControls& c_;
    std::function<void()> rebuild_;
};

}  // namespace editing
