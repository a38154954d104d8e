/*
 * Fills the editing tab's day grid. For each day of the chosen month it writes the weekday and the
 * date, then asks the evaluation layer what is stored for that day: a holiday, an absence,
 * sessions or nothing. Absences are read once into a map up front. One session file reader, opened
 * for the year and month, serves every stored_day call. Sessions after a day's first get rows of
 * their own, so rows and days do not correspond one to one.
 */
#include "editing/day_grid.h"

#include "base/dates.h"
#include "base/texts.h"
#include "evaluation/evaluation.h"
#include "evaluation/grid_texts.h"
#include "evaluation/stored_month.h"
#include "store/files.h"
#include "store/patterns.h"

namespace editing {

namespace {

int append_row(ui::StringGrid& grid) {
    // The new row is always the last one, and its index is returned.
    grid.set_row_count(grid.row_count() + 1);
    return grid.row_count() - 1;
}

void show_session(ui::StringGrid& grid, int row, const store::TSEANCE& s, bool night_work) {
    grid.set_cell(COL_ARRIVAL_CODE, row, evaluation::code_text(s.KODPR));
    grid.set_cell(COL_ARRIVAL, row, base::duration_text(s.CASPR));
    grid.set_cell(COL_DEPARTURE, row, base::duration_text(s.CASOD));
    grid.set_cell(COL_DEPARTURE_CODE, row, evaluation::code_text(s.KODOD));
    // The present time is computed by session_length from the two times and the night-work flag;
    // it is not stored.
    grid.set_cell(COL_PRESENT, row,
                  base::duration_text(evaluation::session_length(s.CASPR, s.CASOD, night_work)));
}

void show_day(ui::StringGrid& grid, int row, const evaluation::StoredDay& day,
              const std::string& date, bool night_work) {
    switch (day.kind) {
        case evaluation::DayKind::Holiday:
            grid.set_cell(COL_ARRIVAL_CODE, row, evaluation::HOLIDAY_LABEL);
            grid.set_cell(COL_ARRIVAL, row, day.NAZEV);
            break;
        case evaluation::DayKind::Absence:
            grid.set_cell(COL_ARRIVAL_CODE, row, evaluation::ABSENCE_LABEL);
            grid.set_cell(COL_ARRIVAL, row, evaluation::absence_text(day.KOD));
            break;
        case evaluation::DayKind::Sessions:
            // Further sessions get rows of their own, with the date but no weekday.
            for (std::size_t i = 0; i < day.sessions.size(); ++i) {
                // The first session shares the day's row with the weekday. Later ones get appended
                // rows that carry only the date, so a click on any of them finds the same day
                // through the date column.
                const int r = i == 0 ? row : append_row(grid);
                grid.set_cell(COL_DATE, r, date);
                show_session(grid, r, day.sessions[i], night_work);
            }
            break;
        case evaluation::DayKind::Empty:
            break;
    }
}

}  // namespace

void fill_day_grid(ui::StringGrid& grid, const forms::Period& p,
                   const std::vector<store::TSVATEK>& svatek, bool night_work) {
    const evaluation::AbsenceMap abszammes = evaluation::absence_map(
        evaluation::absences_of(p.oscis, p.mes, p.rok), p.oscis, p.mes, p.rok);
    evaluation::SessionFileReader sessions(store::session_file_name(p.oscis, p.rok), p.mes);
    // cislodne runs 1..7 and is shifted down by one for the name table, which is indexed from 0.
    int cislodne = evaluation::weekday_from_sunday(p.rok, p.mes, 1);
    const int maxden = base::days_in_month(p.rok, p.mes);
    for (int den = 1; den <= maxden; ++den) {
        const int row = append_row(grid);
        const std::string date = base::date_text(den, p.mes, p.rok);
        grid.set_cell(COL_WEEKDAY, row, base::weekday_name_from_sunday(cislodne - 1));
        grid.set_cell(COL_DATE, row, date);
        show_day(grid, row,
                 evaluation::stored_day(svatek, abszammes, sessions.source(), den, p.mes, p.rok),
                 date, night_work);
        // The weekday is advanced and wrapped from 7 to 1 rather than computed again for each day.
        cislodne = cislodne == 7 ? 1 : cislodne + 1;
    }
}

}  // namespace editing
