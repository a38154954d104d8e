/*
 * Binds the editing tab's controls by name once, then puts them into the state each grid click or
 * "new" button needs. rest is the common base: it clears the seven combo boxes, disables every
 * edit control and empties the day label. Each row method calls it first and then enables only
 * what that kind of row allows. new_session and new_absence instead set each of the seven buttons
 * and the type list from whatever state is showing, and both clear the hidden old-times label.
 */
#include "editing/edit_controls.h"

namespace editing {

namespace {

constexpr int NO_ITEM = -1;
constexpr int RECOGNISED_ITEM = 0;  // "Uznávaná", the first absence type
constexpr int NO_CODE_ITEM = 0;     // "Žádná"
// "Nový" proposes 06:00 to 14:00.
constexpr TimeItems NEW_ARRIVAL = {6, 0};
constexpr TimeItems NEW_DEPARTURE = {14, 0};

}  // namespace

EditControls::EditControls(ui::Window& f)
    : TabSheet3(f.find<ui::TabSheet>("TabSheet3")),
      deditzam(f.find<ui::ComboBox>("deditzam")),
      deditmes(f.find<ui::ComboBox>("deditmes")),
      deditrok(f.find<ui::ComboBox>("deditrok")),
      Image6(f.find<ui::Image>("Image6")),
      deditgrid1(f.find<ui::StringGrid>("deditgrid1")),
      deditprhod(f.find<ui::ComboBox>("deditprhod")),
      deditprmin(f.find<ui::ComboBox>("deditprmin")),
      deditprkod(f.find<ui::ComboBox>("deditprkod")),
      deditodhod(f.find<ui::ComboBox>("deditodhod")),
      deditodmin(f.find<ui::ComboBox>("deditodmin")),
      deditodkod(f.find<ui::ComboBox>("deditodkod")),
      deditbtnuloz(f.find<ui::Button>("deditbtnuloz")),
      deditbtnsmaz(f.find<ui::Button>("deditbtnsmaz")),
      deditbtnnovy(f.find<ui::Button>("deditbtnnovy")),
      deditabtyp(f.find<ui::ComboBox>("deditabtyp")),
      deditabbtnuloz(f.find<ui::Button>("deditabbtnuloz")),
      deditabbtnsmaz(f.find<ui::Button>("deditabbtnsmaz")),
      deditabbtnnovy(f.find<ui::Button>("deditabbtnnovy")),
      deditLabelDen(f.find<ui::Label>("deditLabelDen")),
      editlabelpuvcasy(f.find<ui::Label>("editlabelpuvcasy")) {}

// The six time and code combo boxes switch together; the absence type list is handled on its own.
void EditControls::session_combos(bool on) {
    for (ui::ComboBox* c :
         {&deditprhod, &deditprmin, &deditprkod, &deditodhod, &deditodmin, &deditodkod}) {
        c->set_enabled(on);
    }
}

void EditControls::select_session(const TimeItems& arrival, const TimeItems& departure,
                                  int arrival_code, int departure_code) {
    deditprhod.select(arrival.hour);
    deditprmin.select(arrival.minute);
    deditprkod.select(arrival_code);
    deditodhod.select(departure.hour);
    deditodmin.select(departure.minute);
    deditodkod.select(departure_code);
}

void EditControls::rest() {
    select_session({NO_ITEM, NO_ITEM}, {NO_ITEM, NO_ITEM}, NO_ITEM, NO_ITEM);
    deditabtyp.select(NO_ITEM);
    session_combos(false);
    // The list mixes buttons and a combo box, so the element type must be named for the braced
    // list to deduce.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &deditbtnuloz, &deditbtnsmaz, &deditbtnnovy, &deditabtyp, &deditabbtnuloz,
             &deditabbtnsmaz, &deditabbtnnovy}) {
        c->set_enabled(false);
    }
    // The hidden old-times label keeps its text here; callers that want it empty call
    // clear_old_times.
    deditLabelDen.set_caption("");
}

void EditControls::holiday_row() {
    rest();
    // A holiday row shows "X" with everything disabled, so nothing can be saved or deleted on it.
    deditLabelDen.set_caption("X");
}

void EditControls::absence_row(const std::string& day, int type_item) {
    rest();
    deditLabelDen.set_caption(day);
    deditabtyp.select(type_item);
    deditabtyp.set_enabled(true);
    deditabbtnuloz.set_enabled(true);
    // An absence row enables its type, save and delete, but neither "new" button.
    deditabbtnsmaz.set_enabled(true);
}

void EditControls::session_row(const std::string& day, const LoadedSession& s) {
    rest();
    deditLabelDen.set_caption(day);
    select_session(s.arrival, s.departure, s.arrival_code, s.departure_code);
    session_combos(true);
    deditbtnuloz.set_enabled(true);
    deditbtnsmaz.set_enabled(true);
    // "Nový" stays enabled on a session row, so a further session can be added to the same day;
    // the absence buttons stay off.
    deditbtnnovy.set_enabled(true);
    editlabelpuvcasy.set_caption(s.old_times);
}

void EditControls::empty_day_row(const std::string& day) {
    rest();
    deditLabelDen.set_caption(day);
    deditbtnnovy.set_enabled(true);
    // An empty day has nothing to save or delete, so only the two "new" buttons are enabled.
    deditabbtnnovy.set_enabled(true);
    clear_old_times();
}

void EditControls::new_session() {
    session_combos(true);
    deditbtnuloz.set_enabled(true);
    // Delete and both "new" buttons go off because the session does not exist yet; only its save
    // is possible.
    deditbtnsmaz.set_enabled(false);
    deditbtnnovy.set_enabled(false);
    deditabtyp.set_enabled(false);
    deditabbtnuloz.set_enabled(false);
    deditabbtnsmaz.set_enabled(false);
    deditabbtnnovy.set_enabled(false);
    select_session(NEW_ARRIVAL, NEW_DEPARTURE, NO_CODE_ITEM, NO_CODE_ITEM);
    // The type list loses its selection, so no absence type lingers next to the new session.
    deditabtyp.select(NO_ITEM);
    clear_old_times();
}

void EditControls::new_absence() {
    deditabtyp.select(RECOGNISED_ITEM);
    session_combos(false);
    deditbtnuloz.set_enabled(false);
    deditbtnsmaz.set_enabled(false);
    deditbtnnovy.set_enabled(false);
    deditabtyp.set_enabled(true);
    deditabbtnuloz.set_enabled(true);
    deditabbtnsmaz.set_enabled(false);
    deditabbtnnovy.set_enabled(false);
    clear_old_times();
    // The time combo boxes are cleared after being disabled, so a session loaded earlier shows no
    // times.
    select_session({NO_ITEM, NO_ITEM}, {NO_ITEM, NO_ITEM}, NO_ITEM, NO_ITEM);
}

}  // namespace editing
