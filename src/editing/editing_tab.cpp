/*
 * Runs the day editing tab. Showing the tab, or changing the employee, month or year, rebuilds the
 * day grid. A grid click routes the row to the holiday, absence or session state according to the
 * text in the arrival-code column. Both editors get zobrazedit as their rebuild callback, so every
 * save or delete redraws the grid and resets the edit controls through rest.
 */
#include "editing/editing_tab.h"

#include <string>
#include <vector>

#include "editing/day_grid.h"
#include "editing/selection.h"
#include "evaluation/grid_texts.h"
#include "forms/period_lists.h"
#include "store/files.h"

namespace editing {

namespace {

// The day part of a date text ("05" of "05.03.2015").
std::string day_part(const std::string& date) {
    // Without a '.', find returns npos and the whole text is returned; an empty cell gives "".
    return date.substr(0, date.find('.'));
}

}  // namespace

EditingTab::EditingTab(forms::Context& ctx)
    : ctx_(ctx),
      c_(ctx.form1),
      sessions_(c_, [this] { zobrazedit(); }),
      absences_(c_, [this] { zobrazedit(); }) {
    c_.TabSheet3.on_show = [this] { TabSheet3Show(); };
    c_.selection().on_change([this] { zobrazedit(); });
    c_.Image6.on_click = [this] { Image6Click(); };
    c_.deditgrid1.on_click = [this] { deditgrid1Click(); };
    c_.deditgrid1.on_enter = [this] { deditgrid1Click(); };
}

void EditingTab::TabSheet3Show() {
    // The lists are filled and the remembered period restored before the first build, so the grid
    // shows that period.
    c_.selection().fill_and_restore(ctx_.state, ctx_.app.clock().today());
    zobrazedit();
    // rest runs here as well because a failed build is discarded before its own rest is reached.
    c_.rest();
    c_.clear_old_times();
}

void EditingTab::zobrazedit() {
    ctx_.app.run_discarding_failures([this] { build(); });
}

void EditingTab::build() {
    // The night-work flag is taken from whether the FNOCNI file exists, checked on every build.
    const bool night_work = store::exists(store::FNOCNI);
    store::State& st = ctx_.state;
    c_.selection().remember(st);
    ctx_.app.set_cursor(ui::Cursor::Busy);
    // Only the title row is kept. fill_day_grid appends, so without this the rows of earlier
    // builds would accumulate.
    c_.deditgrid1.set_row_count(1);
    c_.deditgrid1.set_subject(c_.selection().subject());
    fill_day_grid(c_.deditgrid1, selected_period(c_), st.SVATEK, night_work);
    c_.rest();
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void EditingTab::Image6Click() {
    // The month list's items are 0-based, hence month - 1; employee item 0 is the list's first.
    c_.deditmes.select(ctx_.app.clock().today().month - 1);
    c_.deditrok.select(forms::CURRENT_YEAR_ITEM);
    c_.deditzam.select(0);
    zobrazedit();
}

void EditingTab::deditgrid1Click() {
    // The title row is no day: a click there, or while the grid holds nothing
    // else, leaves everything as it is.
    const int row = c_.deditgrid1.row();
    if (row < c_.deditgrid1.fixed_rows() || row >= c_.deditgrid1.row_count()) return;
    const std::string day = day_part(c_.deditgrid1.cell(COL_DATE, row));
    const std::string& kind = c_.deditgrid1.cell(COL_ARRIVAL_CODE, row);
    if (kind == evaluation::HOLIDAY_LABEL) {
        c_.holiday_row();
    } else if (kind == evaluation::ABSENCE_LABEL) {
        absences_.load_row(day, c_.deditgrid1.cell(COL_ARRIVAL, row));
    } else {
        sessions_.load_row(day, c_.deditgrid1, row);
    }
}

}  // namespace editing
