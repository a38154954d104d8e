/*
 * Connects the session editor's three buttons to handlers. On save or delete, the handler reads
 * the six combo boxes and the hidden old-times label, writes through record_edits, and then calls
 * the rebuild callback so the grid shows the write. load_row runs the other way: it turns a grid
 * row's texts into item indexes via session_times and hands them to EditControls. The old times
 * that load_row leaves in the hidden label are what save and delete later match the stored record
 * against.
 */
#include "editing/session_editor.h"

#include "editing/day_grid.h"
#include "editing/record_edits.h"
#include "editing/session_times.h"
#include "store/files.h"

namespace editing {

namespace {

// The hour item index is the hour itself; the minute index counts 5-minute steps.
TimeItems selected(const ui::ComboBox& hour, const ui::ComboBox& minute) {
    return {hour.item_index(), minute.item_index()};
}

}  // namespace

SessionEditor::SessionEditor(EditControls& controls, std::function<void()> rebuild)
    : c_(controls), rebuild_(std::move(rebuild)) {
    c_.deditbtnnovy.on_click = [this] { deditbtnnovyClick(); };
    c_.deditbtnuloz.on_click = [this] { deditbtnulozClick(); };
    c_.deditbtnsmaz.on_click = [this] { deditbtnsmazClick(); };
    // "Nový" goes on in the arrival hour; a save or a delete rebuilds the
    // grid, where the next day is chosen.
    c_.deditbtnnovy.set_work_goes_on(c_.deditprhod);
    c_.deditbtnuloz.set_work_goes_on(c_.deditgrid1);
    c_.deditbtnsmaz.set_work_goes_on(c_.deditgrid1);
}

void SessionEditor::load_row(const std::string& day, const ui::StringGrid& grid, int row) {
    const GridTime arrival = grid_time(grid.cell(COL_ARRIVAL, row));
    const GridTime departure = grid_time(grid.cell(COL_DEPARTURE, row));
    if (arrival.total() == 0 && departure.total() == 0) {
        c_.empty_day_row(day);
        return;
    }
    LoadedSession s;
    s.arrival = time_items(arrival, LAST_ARRIVAL_HOUR);
    s.departure = time_items(departure, LAST_DEPARTURE_HOUR);
    s.arrival_code = code_item(grid.cell(COL_ARRIVAL_CODE, row));
    s.departure_code = code_item(grid.cell(COL_DEPARTURE_CODE, row));
    // Old times come from the grid cells, not from the rounded items. A session shown as 08:07
    // keeps 487 here while its combo boxes show 08:05, so a save still finds it.
    s.old_times = old_times_text(arrival.total(), departure.total());
    c_.session_row(day, s);
}

void SessionEditor::deditbtnnovyClick() {
    c_.new_session();
}

void SessionEditor::deditbtnulozClick() {
    // The night-work marker is checked on every save, so switching it on or off applies at once.
    const bool night_work = store::exists(store::FNOCNI);
    const forms::Period p = selected_period(c_);
    store::TSEANCE fresh;
    fresh.DEN = static_cast<uint16_t>(day_of_label(c_.deditLabelDen));
    fresh.MES = p.mes;
    fresh.CASPR = arrival_minutes(selected(c_.deditprhod, c_.deditprmin), night_work);
    // The code item index is stored as the code: "Žádná" (item 0) gives 0, and items 1 and 2 give
    // codes 1 and 2, mirroring code_item.
    fresh.KODPR = static_cast<uint16_t>(c_.deditprkod.item_index());
    fresh.CASOD = departure_minutes(selected(c_.deditodhod, c_.deditodmin));
    fresh.KODOD = static_cast<uint16_t>(c_.deditodkod.item_index());
    // A label without a comma gives old times 0 and 0.
    save_session(store::session_file_name(p.oscis, p.rok), old_times(c_.editlabelpuvcasy.caption()),
                 fresh);
    rebuild_();
}

void SessionEditor::deditbtnsmazClick() {
    const forms::Period p = selected_period(c_);
    delete_session(store::session_file_name(p.oscis, p.rok),
                   static_cast<uint16_t>(day_of_label(c_.deditLabelDen)), p.mes,
                   old_times(c_.editlabelpuvcasy.caption()));
    rebuild_();
}

}  // namespace editing
