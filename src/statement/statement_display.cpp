/*
 * Fills the statement grid while the evaluation reports each day. day_begins opens a row with the
 * weekday and date. day_done fills that row and adds one row for each further session. month_done
 * sets the two summary labels. pocet_ holds the last row used and radeksum_ the current day's
 * first row, so each day's day_begins must come before its day_done.
 */
#include "statement/statement_display.h"

#include "base/dates.h"
#include "base/texts.h"
#include "evaluation/grid_texts.h"

namespace statement {

namespace {

// Grid column indices in display order, from COL_DAY at 0 to COL_BREAKS at 8, matching the nine
// text-file widths.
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

StatementDisplay::StatementDisplay(const StatementControls& controls,
                                   const forms::ShellControls& shell, uint16_t mes, uint16_t rok)
    : c_(controls), shell_(shell), mes_(mes), rok_(rok) {
    // Row 0 is the title row, so a grid holding only the title (row count 1) starts at pocet_ 0.
    pocet_ = c_.prohlGrid.row_count() - 1;
}

int StatementDisplay::append_row() {
    ++pocet_;
    // The grid grows by one row, and the new row's index is returned. For example, pocet_ 3
    // becomes 4 and the row count becomes 5.
    c_.prohlGrid.set_row_count(pocet_ + 1);
    return pocet_;
}

// A time of 00:00 is shown marked, and the status line says why.
std::string StatementDisplay::shown_time(int32_t minutes) {
    // Nothing here clears the warning again, so it stays on the status line after later times are
    // shown.
    if (minutes == 0) shell_.Label20.set_caption(evaluation::ZERO_TIME_WARNING);
    return evaluation::time_text(minutes);
}

void StatementDisplay::show_session(int row, const store::TSEANCE& s) {
    c_.prohlGrid.set_cell(COL_ARRIVAL, row, shown_time(s.CASPR));
    c_.prohlGrid.set_cell(COL_ARRIVAL_CODE, row, evaluation::code_text(s.KODPR));
    c_.prohlGrid.set_cell(COL_DEPARTURE, row, shown_time(s.CASOD));
    c_.prohlGrid.set_cell(COL_DEPARTURE_CODE, row, evaluation::code_text(s.KODOD));
}

void StatementDisplay::day_begins(int den, int cislodne) {
    // This row becomes the day's summary row, where day_done writes the totals.
    radeksum_ = append_row();
    c_.prohlGrid.set_cell(COL_DAY, radeksum_, base::weekday_name_from_sunday(cislodne - 1));
    c_.prohlGrid.set_cell(COL_DATE, radeksum_, base::date_text(den, mes_, rok_));
}

void StatementDisplay::day_done(const evaluation::DayResult& day) {
    switch (day.kind) {
        case evaluation::DayKind::Holiday:
            c_.prohlGrid.set_cell(COL_ARRIVAL, radeksum_, evaluation::HOLIDAY_LABEL);
            c_.prohlGrid.set_cell(COL_ARRIVAL_CODE, radeksum_, day.NAZEV);
            break;
        case evaluation::DayKind::Absence:
            c_.prohlGrid.set_cell(COL_ARRIVAL, radeksum_, evaluation::ABSENCE_LABEL);
            c_.prohlGrid.set_cell(COL_ARRIVAL_CODE, radeksum_, evaluation::absence_text(day.KOD));
            break;
        case evaluation::DayKind::Sessions:
            for (std::size_t i = 0; i < day.sessions.size(); ++i) {
                // The first session shares the day's row. Each later session gets a row of its own
                // below, which holds only times and codes.
                show_session(i == 0 ? radeksum_ : append_row(), day.sessions[i]);
            }
            break;
        case evaluation::DayKind::Empty:
            break;
    }
    // These three totals are written for every day kind, Empty included, always on the day's first
    // row.
    c_.prohlGrid.set_cell(COL_BREAKS, radeksum_, evaluation::breaks_text(day.PRESTAVEK));
    c_.prohlGrid.set_cell(COL_RECOGNISED, radeksum_,
                          evaluation::recognised_text(day.ODPRAC, day.FOND));
    c_.prohlGrid.set_cell(COL_BALANCE, radeksum_, evaluation::day_balance_text(day.BALANC));
}

void StatementDisplay::month_done(const evaluation::MonthResult& month) {
    c_.prohlsumar.set_caption(evaluation::month_summary_text(month));
    c_.prohlsumar2.set_caption(evaluation::weekend_night_text(month));
    // Once either part has been shown the label stays purple.
    if (month.VIKEND > 0 || month.NOCNI > 0) {
        // Only the colour changes: the label's current boldness and size are passed back
        // unchanged.
        c_.prohlsumar2.set_font(ui::colour::purple, c_.prohlsumar2.font_bold(),
                                c_.prohlsumar2.font_size());
    }
}

}  // namespace statement
