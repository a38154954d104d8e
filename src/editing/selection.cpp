/*
 * Reads the editing tab's lists and day label as the period and the day number that the editors
 * write to.
 */
#include "editing/selection.h"

#include "base/numbers.h"

namespace editing {

forms::Period selected_period(const EditControls& c) {
    return c.selection().period(EDITING_ITEM_CUT);
}

int day_of_label(const ui::Label& label) {
    int64_t day = 0;
    // A failed parse leaves day at 0.
    base::text_to_int(label.caption(), day);
    return static_cast<int>(day);
}

}  // namespace editing
