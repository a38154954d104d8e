#include "statement/statement_tab.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "base/numbers.h"
#include "evaluation/stored_month.h"
#include "forms/period_lists.h"
#include "forms/unit1.h"
#include "statement/statement_display.h"
#include "store/employee_item.h"

namespace statement {

int32_t statement_employee_number(const std::string& item) {
    // The whole item after the "(" may hold the ")".
    const std::optional<std::string> text = store::employee_item_number_text(item, {});
    if (!text) throw std::invalid_argument("no personal number in " + item);
    return static_cast<int32_t>(base::checked_number(*text, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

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
    c_.prohlGrid.set_row_count(1);
    c_.prohlGrid.set_subject(c_.selection().subject());

    const auto mes =
        static_cast<uint16_t>(base::checked_number(c_.prohlboxmes.text(), 0, UINT16_MAX));
    const auto rok =
        static_cast<uint16_t>(base::checked_number(c_.prohlboxrok.text(), 0, UINT16_MAX));
    const int32_t oscis = statement_employee_number(c_.prohlboxzam.text());

    const ui::DateTime today = ctx_.app.clock().today();
    StatementDisplay display(c_, ctx_.shell, mes, rok);
    evaluation::run_evaluation(oscis, mes, rok, {today.year, today.month, today.day}, st, display);
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

}  // namespace statement
