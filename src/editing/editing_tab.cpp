#include "editing/editing_tab.h"

#include <string>
#include <vector>

#include "editing/day_grid.h"
#include "evaluation/period_lists.h"
#include "evaluation/statement_texts.h"
#include "store/files.h"
#include "store/text.h"

namespace editing {

namespace {

// The day part of a date text ("05" of "05.03.2015").
std::string day_part(const std::string& date) {
    return date.substr(0, date.find('.'));
}

}  // namespace

EditingTab::EditingTab(forms::Context& ctx)
    : ctx_(ctx),
      lists_(ctx.form1),
      controls_(ctx.form1),
      deditgrid1_(ctx.form1.find<ui::StringGrid>("deditgrid1")),
      sessions_(controls_, lists_, [this] { zobrazedit(); }),
      absences_(controls_, lists_, [this] { zobrazedit(); }) {
    ctx.form1.find<ui::TabSheet>("TabSheet3").on_show = [this] { TabSheet3Show(); };
    lists_.deditzam.on_change = [this] { zobrazedit(); };
    lists_.deditmes.on_change = [this] { zobrazedit(); };
    lists_.deditrok.on_change = [this] { zobrazedit(); };
    ctx.form1.find<ui::Image>("Image6").on_click = [this] { Image6Click(); };
    deditgrid1_.on_click = [this] { deditgrid1Click(); };
    deditgrid1_.on_enter = [this] { deditgrid1Click(); };
}

void EditingTab::TabSheet3Show() {
    fill_lists();
    if (ctx_.state.VYBRANYZAM != -1) restore_remembered();
    zobrazedit();
    controls_.rest();
    controls_.clear_old_times();
}

// The month list keeps the items of the layout.
void EditingTab::fill_lists() {
    lists_.deditzam.clear();
    lists_.deditrok.clear();
    const ui::DateTime today = ctx_.app.clock().today();
    lists_.deditmes.select(today.month - 1);
    lists_.deditrok.set_items(evaluation::year_items(today.year));
    lists_.deditrok.select(evaluation::CURRENT_YEAR_ITEM);
    std::vector<std::string> employees;
    for (const store::TZAM& z : ctx_.state.ZAM) employees.push_back(store::employee_item(z));
    lists_.deditzam.set_items(std::move(employees));
    lists_.deditzam.select(0);
}

void EditingTab::restore_remembered() {
    evaluation::select_remembered(lists_.deditrok, ctx_.state.VYBRANYROK);
    evaluation::select_remembered(lists_.deditmes, ctx_.state.VYBRANYMES);
    evaluation::select_remembered(lists_.deditzam, ctx_.state.VYBRANYZAM);
}

void EditingTab::zobrazedit() {
    // Whatever fails is dropped and the grid keeps the rows filled so far. The
    // busy cursor goes back to normal: nothing else would ever reset it.
    try {
        build();
    } catch (...) {
        ctx_.app.discard_failure();
        ctx_.app.set_cursor(ui::Cursor::Normal);
    }
}

void EditingTab::build() {
    const bool night_work = store::exists(store::FNOCNI);
    store::State& st = ctx_.state;
    st.VYBRANYZAM = lists_.deditzam.item_index();
    st.VYBRANYMES = lists_.deditmes.item_index();
    st.VYBRANYROK = lists_.deditrok.item_index();
    ctx_.app.set_cursor(ui::Cursor::Busy);
    deditgrid1_.set_row_count(1);
    deditgrid1_.set_subject(lists_.deditzam.text() + '\n' + lists_.deditmes.text() + '\n' +
                            lists_.deditrok.text());
    fill_day_grid(deditgrid1_, lists_.period(), st.SVATEK, night_work);
    controls_.rest();
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void EditingTab::Image6Click() {
    lists_.deditmes.select(ctx_.app.clock().today().month - 1);
    lists_.deditrok.select(evaluation::CURRENT_YEAR_ITEM);
    lists_.deditzam.select(0);
    zobrazedit();
}

void EditingTab::deditgrid1Click() {
    // The title row is no day: a click there, or while the grid holds nothing
    // else, leaves everything as it is.
    const int row = deditgrid1_.row();
    if (row < deditgrid1_.fixed_rows() || row >= deditgrid1_.row_count()) return;
    const std::string day = day_part(deditgrid1_.cell(COL_DATE, row));
    const std::string& kind = deditgrid1_.cell(COL_ARRIVAL_CODE, row);
    if (kind == evaluation::HOLIDAY_LABEL) {
        controls_.holiday_row();
    } else if (kind == evaluation::ABSENCE_LABEL) {
        absences_.load_row(day, deditgrid1_.cell(COL_ARRIVAL, row));
    } else {
        sessions_.load_row(day, deditgrid1_, row);
    }
}

}  // namespace editing
