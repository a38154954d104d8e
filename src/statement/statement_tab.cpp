/*
 * Runs the statement tab. Showing the tab fills the three lists and runs the statement, and any
 * change in the lists runs it again. Each run clears the grid to its title row, stores the
 * selection in the shared state, and feeds the evaluation of the chosen period into a fresh
 * StatementDisplay.
 */
#include "statement/statement_tab.h"

#include "evaluation/stored_month.h"
#include "forms/period_lists.h"
#include "forms/unit1.h"
#include "statement/statement_display.h"

namespace statement {

StatementTab::StatementTab(forms::Context& ctx) : ctx_(ctx), c_(ctx.form1) {
    c_.TabSheet2.on_show = [this] { TabSheet2Show(); };
    c_.selection().on_change([this] { zobrazvypis(); });
}

void StatementTab::TabSheet2Show() {
    c_.selection().fill_and_restore(ctx_.state, ctx_.app.clock().today());
    zobrazvypis();
}

void StatementTab::zobrazvypis() {
    ctx_.app.run_discarding_failures([this] { run(); });
}

void StatementTab::run() {
    ctx_.shell.Label20.set_caption(forms::status_default_text());
    store::State& st = ctx_.state;
    c_.selection().remember(st);
    ctx_.app.set_cursor(ui::Cursor::Busy);
    // The grid is cut back to its title row, which StatementDisplay expects before it starts
    // appending rows.
    c_.prohlGrid.set_row_count(1);
    c_.prohlGrid.set_subject(c_.selection().subject());

    const forms::Period p = c_.selection().period(STATEMENT_ITEM_CUT);

    const ui::DateTime today = ctx_.app.clock().today();
    StatementDisplay display(c_, ctx_.shell, p.mes, p.rok);
    // Today's date is passed to the evaluation as year, month and day.
    evaluation::run_evaluation(p.oscis, p.mes, p.rok, {today.year, today.month, today.day}, st,
                               display);
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

}  // namespace statement
