#pragma once
// The day editing tab's controls, found once by name: the three lists and the
// grid, the thirteen edit controls (the session editor's six combo boxes and
// three buttons, the absence editor's type and three buttons), the day label
// and the hidden label with the old times; and the states the grid's rows and
// the two "new" buttons put the edit controls in.
#include <string>

#include "editing/session_times.h"
#include "forms/period_lists.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace editing {

// A session row as the session editor loads it.
struct LoadedSession {
    TimeItems arrival, departure;
    int arrival_code = 0, departure_code = 0;  // code list items
    std::string old_times;                     // the hidden label's text
};

class EditControls {
  public:
    explicit EditControls(ui::Window& form1);

    // All thirteen off, the seven combo boxes with nothing selected, the day
    // label empty; the hidden label keeps its text. Also the common start of
    // every row click.
    void rest();
    // A row was clicked: `day` is the day part of its date.
    void holiday_row();
    void absence_row(const std::string& day, int type_item);
    void session_row(const std::string& day, const LoadedSession& s);
    void empty_day_row(const std::string& day);
    // "Nový" and "Nová": a new session or absence on the clicked day.
    void new_session();
    void new_absence();

    void clear_old_times() { editlabelpuvcasy.set_caption(""); }

    forms::PeriodSelection selection() const { return {deditzam, deditmes, deditrok}; }

    ui::TabSheet& TabSheet3;
    ui::ComboBox &deditzam, &deditmes, &deditrok;
    ui::Image& Image6;
    ui::StringGrid& deditgrid1;
    ui::ComboBox &deditprhod, &deditprmin, &deditprkod;
    ui::ComboBox &deditodhod, &deditodmin, &deditodkod;
    ui::Button &deditbtnuloz, &deditbtnsmaz, &deditbtnnovy;
    ui::ComboBox& deditabtyp;
    ui::Button &deditabbtnuloz, &deditabbtnsmaz, &deditabbtnnovy;
    ui::Label& deditLabelDen;
    ui::Label& editlabelpuvcasy;

  private:
    void session_combos(bool on);
    void select_session(const TimeItems& arrival, const TimeItems& departure, int arrival_code,
                        int departure_code);
};

}  // namespace editing
