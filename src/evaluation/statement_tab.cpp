/*
 * Drives the statement tab. When the tab is shown, it fills the employee, month and year lists and
 * restores the remembered picks. It then redraws, and any later change in a list redraws too. A
 * redraw first stores the three item indexes in the shared state and clears the grid to its title
 * row. It then parses the picks and runs the evaluation into a StatementDisplay over the tab's
 * controls. Any exception ends the redraw with the cursor set back to normal.
 */
#include "evaluation/statement_tab.h"

#include <limits>
#include <stdexcept>

#include "base/numbers.h"
#include "base/texts.h"
#include "evaluation/period_lists.h"
#include "evaluation/statement_display.h"
#include "evaluation/statement_evaluation.h"
#include "forms/unit1.h"
#include "store/text.h"

namespace evaluation {

// Takes the text between the first '(' and the next ')', trimmed, as the number: "Name (42)" gives
// 42. checked_number is called with the full int32 range.
int32_t statement_employee_number(const std::string& item) {
    const auto open = item.find('(');
    // A missing '(' carries npos into close, so the one check below covers both missing brackets.
    const auto close = open == std::string::npos ? open : item.find(')', open + 1);
    if (close == std::string::npos) throw std::invalid_argument("no personal number in " + item);
    const std::string inner = base::trim(std::string_view(item).substr(open + 1, close - open - 1));
    return static_cast<int32_t>(base::checked_number(inner, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

StatementTab::StatementTab(forms::Context& ctx)
    : ctx_(ctx),
      prohlboxzam_(ctx.form1.find<ui::ComboBox>("prohlboxzam")),
      prohlboxmes_(ctx.form1.find<ui::ComboBox>("prohlboxmes")),
      prohlboxrok_(ctx.form1.find<ui::ComboBox>("prohlboxrok")),
      prohlGrid_(ctx.form1.find<ui::StringGrid>("prohlGrid")),
      prohlsumar_(ctx.form1.find<ui::Label>("prohlsumar")),
      prohlsumar2_(ctx.form1.find<ui::Label>("prohlsumar2")),
      status_(ctx.form1.find<ui::Label>("Label20")) {
    // The tab's show handler and all three lists' change handlers end in zobrazvypis.
    ctx.form1.find<ui::TabSheet>("TabSheet2").on_show = [this] { TabSheet2Show(); };
    prohlboxzam_.on_change = [this] { zobrazvypis(); };
    prohlboxmes_.on_change = [this] { zobrazvypis(); };
    prohlboxrok_.on_change = [this] { zobrazvypis(); };
}

void StatementTab::TabSheet2Show() {
    fill_lists();
    // VYBRANYZAM of -1 means nothing is remembered, so the fresh selections from fill_lists stay.
    if (ctx_.state.VYBRANYZAM != -1) restore_remembered();
    zobrazvypis();
}

void StatementTab::fill_lists() {
    prohlboxzam_.clear();
    fill_period_lists(prohlboxmes_, prohlboxrok_, ctx_.app.clock().today());

    std::vector<std::string> employees;
    for (const store::TZAM& z : ctx_.state.ZAM) employees.push_back(store::employee_item(z));
    prohlboxzam_.set_items(std::move(employees));
    prohlboxzam_.select(0);
}

void StatementTab::restore_remembered() {
    // The year, then the month, then the employee, each kept only if its index fits the freshly
    // filled list.
    select_remembered(prohlboxrok_, ctx_.state.VYBRANYROK);
    select_remembered(prohlboxmes_, ctx_.state.VYBRANYMES);
    select_remembered(prohlboxzam_, ctx_.state.VYBRANYZAM);
}

void StatementTab::zobrazvypis() {
    // Whatever fails is dropped and the grid keeps the rows filled so far. The
    // busy cursor goes back to normal: nothing else would ever reset it.
    try {
        run();
    } catch (...) {
        ctx_.app.discard_failure();
        ctx_.app.set_cursor(ui::Cursor::Normal);
    }
}

void StatementTab::run() {
    status_.set_caption(forms::status_default_text());
    store::State& st = ctx_.state;
    // The indexes are stored before any parsing, so they are remembered even when the run then
    // throws.
    st.VYBRANYZAM = prohlboxzam_.item_index();
    st.VYBRANYMES = prohlboxmes_.item_index();
    st.VYBRANYROK = prohlboxrok_.item_index();
    // The busy cursor is undone at the end of run, or in zobrazvypis when run throws.
    ctx_.app.set_cursor(ui::Cursor::Busy);
    // Back to the title row alone: StatementDisplay takes its starting row from the row count.
    prohlGrid_.set_row_count(1);
    prohlGrid_.set_subject(prohlboxzam_.text() + '\n' + prohlboxmes_.text() + '\n' +
                           prohlboxrok_.text());

    const auto mes =
        static_cast<uint16_t>(base::checked_number(prohlboxmes_.text(), 0, UINT16_MAX));
    const auto rok =
        static_cast<uint16_t>(base::checked_number(prohlboxrok_.text(), 0, UINT16_MAX));
    // A missing or unreadable number throws here, before any row is written.
    const int32_t oscis = statement_employee_number(prohlboxzam_.text());

    const ui::DateTime today = ctx_.app.clock().today();
    StatementDisplay display({prohlGrid_, status_, prohlsumar_, prohlsumar2_}, mes, rok);
    run_evaluation(oscis, mes, rok, {today.year, today.month, today.day}, st, display);
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

}  // namespace evaluation
