/*
 * Writes one month's evaluation into the statement grid and its two summary labels. The evaluation
 * calls day_begins, then day_done, for each day, and month_done at the end. pocet_ tracks the last
 * filled grid row. radeksum_ is the current day's first row, where its date, totals and first
 * session go. Rows are added one at a time, so the grid grows as the days arrive.
 */
#include "evaluation/statement_display.h"

#include "base/dates.h"
#include "base/texts.h"
#include "evaluation/statement_texts.h"

namespace evaluation {

namespace {

// Grid column order; the values are the column indexes passed to set_cell.
enum Column {
    COL_DAY = 0,
    COL_DATE,
    COL_ARRIVAL,
    COL_ARRIVAL_CODE,
    COL_DEPARTURE,
    COL_DEPARTURE_CODE,
    COL_RECOGNISED,
    COL_BALANCE,
    COL_BREAKS,
};

}  // namespace

StatementDisplay::StatementDisplay(const StatementControls& controls, ui::Label& Label20,
                                   uint16_t mes, uint16_t rok)
    : c_(controls), Label20_(Label20), mes_(mes), rok_(rok) {
    // Row 0 is the title row, so a grid cut back to one row starts with pocet_ 0.
    pocet_ = c_.prohlGrid.row_count() - 1;
}

// Grows the grid by one row and returns that row's index: with pocet_ 3, the grid gets 5 rows and
// row 4 is returned.
int StatementDisplay::append_row() {
    ++pocet_;
    c_.prohlGrid.set_row_count(pocet_ + 1);
    return pocet_;
}

// A time of 00:00 is shown marked, and the status line says why.
std::string StatementDisplay::shown_time(int32_t minutes) {
    if (minutes == 0) Label20_.set_caption(ZERO_TIME_WARNING);
    return time_text(minutes);
}

void StatementDisplay::show_session(int row, const store::TSEANCE& s) {
    c_.prohlGrid.set_cell(COL_ARRIVAL, row, shown_time(s.CASPR));
    c_.prohlGrid.set_cell(COL_ARRIVAL_CODE, row, code_text(s.KODPR));
    c_.prohlGrid.set_cell(COL_DEPARTURE, row, shown_time(s.CASOD));
    c_.prohlGrid.set_cell(COL_DEPARTURE_CODE, row, code_text(s.KODOD));
}

void StatementDisplay::day_begins(int den, int cislodne) {
    radeksum_ = append_row();
    // cislodne is shifted down by one before the lookup.
    c_.prohlGrid.set_cell(COL_DAY, radeksum_, base::weekday_name_from_sunday(cislodne - 1));
    c_.prohlGrid.set_cell(COL_DATE, radeksum_, base::date_text(den, mes_, rok_));
}

void StatementDisplay::day_done(const DayResult& day) {
    switch (day.kind) {
        case DayKind::Holiday:
            c_.prohlGrid.set_cell(COL_ARRIVAL, radeksum_, HOLIDAY_LABEL);
            c_.prohlGrid.set_cell(COL_ARRIVAL_CODE, radeksum_, day.NAZEV);
            break;
        case DayKind::Absence:
            c_.prohlGrid.set_cell(COL_ARRIVAL, radeksum_, ABSENCE_LABEL);
            c_.prohlGrid.set_cell(COL_ARRIVAL_CODE, radeksum_, absence_text(day.KOD));
            break;
        case DayKind::Sessions:
            for (std::size_t i = 0; i < day.sessions.size(); ++i) {
                // The first session shares the day's row; each later session gets a new row. The
                // breaks, recognised and balance cells below stay on the day's first row.
                show_session(i == 0 ? radeksum_ : append_row(), day.sessions[i]);
            }
            break;
        case DayKind::Empty:
            break;
    }
    // These three cells are written for every kind, Empty included.
    c_.prohlGrid.set_cell(COL_BREAKS, radeksum_, breaks_text(day.PRESTAVEK));
    c_.prohlGrid.set_cell(COL_RECOGNISED, radeksum_, recognised_text(day.ODPRAC, day.FOND));
    c_.prohlGrid.set_cell(COL_BALANCE, radeksum_, day_balance_text(day.BALANC));
}

void StatementDisplay::month_done(const MonthResult& month) {
    c_.prohlsumar.set_caption(month_summary_text(month));
    c_.prohlsumar2.set_caption(weekend_night_text(month));
    // Once either part has been shown the label stays purple.
    if (month.VIKEND > 0 || month.NOCNI > 0) {
        // Only the colour changes; the label's current bold flag and size are passed back
        // unchanged.
        c_.prohlsumar2.set_font(ui::colour::purple, c_.prohlsumar2.font_bold(),
                                c_.prohlsumar2.font_size());
    }
}

}  // namespace evaluation
