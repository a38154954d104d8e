#pragma once
// The day grid of the editing tab: every day of one employee's month with what
// is stored for it, without any evaluation. The editors read the row texts
// back, so they are exactly these.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/period_lists.h"
#include "store/records.h"
#include "ui/controls.h"

namespace editing {

enum Column {
    COL_WEEKDAY = 0,
    COL_DATE,
    COL_ARRIVAL_CODE,  // "Svátek:" or "Absence:" on those rows
    COL_ARRIVAL,       // the holiday's name or the absence type on those rows
    COL_DEPARTURE,
    COL_DEPARTURE_CODE,
    COL_PRESENT,
};

// Appends the month's rows to the grid, which holds just its title row: one
// row per day, one more for each further session of a day. Reads the absence
// file once and the session file of the year for each day that is neither a
// holiday nor an absence day; a failure propagates and leaves the rows filled
// until then.
void fill_day_grid(ui::StringGrid& grid, const forms::Period& period,
                   const std::vector<store::TSVATEK>& svatek, bool night_work);

}  // namespace editing
