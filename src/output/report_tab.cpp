/*
 * Builds the monthly report by driving the statement tab. For each employee slot it selects the
 * period and the employee in the statement's lists and runs the statement. It then reads the
 * totals that run left in the shared state, writes them as one grid row and adds them to 32-bit
 * grand totals that wrap on overflow. The start button's tag is the running flag. Because pending
 * events run between employees, a second click or a list change re-enters sestavastartClick, drops
 * the flag and makes the loop skip the remaining employees.
 */
#include "output/report_tab.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "base/texts.h"
#include "forms/period_lists.h"
#include "output/progress.h"
#include "statement/statement_tab.h"
#include "store/employee_item.h"
#include "ui/window.h"

namespace output {

namespace {

constexpr int RUNNING = 1;
constexpr int IDLE = 0;

// Grand totals are 32-bit and wrap like the totals they add up.
void add_to(int32_t& sum, int32_t value) {
    // The addition is done in unsigned arithmetic, so overflow wraps without signed-overflow
    // behaviour. For example, INT32_MAX + 1 becomes INT32_MIN.
    sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(value));
}

}  // namespace

std::string balance_text(int64_t minutes) {
    if (minutes >= 0) return base::duration_text(minutes);
    // For example, -90 minutes becomes "-" followed by the duration text for 90.
    std::string text = base::duration_text(-minutes);
    text.insert(text.begin(), '-');
    return text;
}

std::string report_summary_text(int32_t worked, int32_t fund, int32_t balance) {
    return "Celkem odpracovali: " + base::duration_text(worked) +
           ", Fond: " + base::duration_text(fund) + ", Balanc: " + balance_text(balance);
}

std::string report_summary2_text(int32_t weekend, int32_t night) {
    std::string text;
    // Zero or negative parts are left out, so both being zero gives an empty line.
    if (weekend > 0) text += "Víkend: " + base::duration_text(weekend);
    if (night > 0) {
        if (weekend > 0) text += ", ";
        text += "Noční: " + base::duration_text(night);
    }
    return text;
}

ReportTab::ReportTab(forms::Context& ctx, statement::StatementTab& statement)
    : ctx_(ctx), statement_(statement), c_(ctx.form1), prohl_(statement.controls()) {
    c_.TabSheet8.on_show = [this] { TabSheet8Show(); };
    c_.sestavastart.on_click = [this] { sestavastartClick(); };
    // Both list changes go through the toggle, so a change during a run stops it instead of
    // starting a second one.
    c_.sestboxmes.on_change = [this] { sestavastartClick(); };
    c_.sestboxrok.on_change = [this] { sestavastartClick(); };
}

void ReportTab::set_icons_visible(bool on) {
    c_.sestexportcsv.set_visible(on);
    c_.PrintBtn.set_visible(on);
}

void ReportTab::TabSheet8Show() {
    c_.sestavaProgressBar.set_position(0);
    c_.sestavaProgressBar.set_visible(false);
    set_icons_visible(false);

    forms::fill_period_lists(c_.sestboxmes, c_.sestboxrok, ctx_.app.clock().today());

    const store::State& s = ctx_.state;
    // The remembered period is applied only when VYBRANYZAM is not -1. Otherwise the lists keep
    // what fill_period_lists chose around today.
    if (s.VYBRANYZAM != -1) {
        c_.sestboxrok.select(s.VYBRANYROK);
        c_.sestboxmes.select(s.VYBRANYMES);
    }

    c_.sestGrid.set_row_count(1);
    c_.sestavasumar.set_caption("Tlačítkem Zobraz spustíte výpočet.");
    c_.sestavasumar2.set_caption("");

    ctx_.app.process_messages();
    // Pending events run before the statement tab's show handler fills its lists.
    statement_.TabSheet2Show();
}

void ReportTab::sestavastartClick() {
    if (c_.sestavastart.tag() == IDLE) {
        c_.sestavastart.set_tag(RUNNING);
        c_.sestavastart.set_caption("Stop");
        set_icons_visible(false);
        zobrazsestavu();
        set_icons_visible(true);
        // If no stop arrived, the tag is still RUNNING and the caption returns to "Zobraz". A stop
        // click set the tag to IDLE, so the caption becomes "Stopnuto". Either way the tag ends as
        // IDLE.
        c_.sestavastart.set_caption(c_.sestavastart.tag() == RUNNING ? "Zobraz" : "Stopnuto");
        c_.sestavastart.set_tag(IDLE);
    } else {
        // Entered again while running: the loop notices before its next employee.
        c_.sestavastart.set_tag(IDLE);
        c_.sestavastart.set_caption("Zastavuji");
        set_icons_visible(false);
    }
}

void ReportTab::zobrazsestavu() {
    try {
        ctx_.app.set_cursor(ui::Cursor::Busy);
        c_.sestGrid.set_row_count(1);
        c_.sestGrid.set_subject(c_.sestboxmes.text() + '\n' + c_.sestboxrok.text());
        ctx_.state.totals = {};
        GrandTotals sums;

        // The statement's period lists mirror the report's, so each statement run computes the
        // report's month.
        prohl_.prohlboxrok.select(c_.sestboxrok.item_index());
        prohl_.prohlboxmes.select(c_.sestboxmes.item_index());

        c_.sestavasumar.set_caption("Probíhá výpočet...");
        c_.sestavasumar2.set_caption("");
        c_.sestavaProgressBar.set_position(0);
        c_.sestavaProgressBar.set_visible(true);

        // The count is taken once; employees deleted meanwhile leave empty rows.
        const int count = ctx_.state.POCZAM();
        for (int i = 1; i <= count; ++i) {
            // The loop keeps running up to `count` but does no work once the flag drops.
            if (c_.sestavastart.tag() != RUNNING) continue;
            // A slot "Nový" made and no save stored is no employee yet.
            if (ctx_.state.is_placeholder(i)) continue;
            evaluate_employee(i, count, sums);
        }

        show_summary(sums);
        ctx_.app.set_cursor(ui::Cursor::Normal);
    } catch (...) {
        // The report discards its failures; the rows filled so far stay.
        ctx_.app.discard_failure();
    }
    ctx_.app.set_cursor(ui::Cursor::Normal);
    // VYBRANYZAM is no longer -1 after a run, so the next TabSheet8Show restores the remembered
    // period.
    ctx_.state.VYBRANYZAM = 0;
}

void ReportTab::evaluate_employee(int i, int count, GrandTotals& sums) {
    const store::StatementTotals& t = ctx_.state.totals;
    ctx_.state.totals = {};
    c_.sestavaProgressBar.set_position(progress_position(i, count));
    // A stop seen here still lets this employee complete.
    ctx_.app.process_messages();
    // Slot i is entry i - 1 of the employee list.
    prohl_.prohlboxzam.select(i - 1);
    statement_.zobrazvypis();

    add_to(sums.SUMFOND, t.SESTFOND);
    add_to(sums.SUMBALANC, t.SESTBALANC);
    add_to(sums.SUMODPRAC, t.SESTUZNANO);
    add_to(sums.SUMVIKEND, t.SESTVIKEND);
    add_to(sums.SUMNOCNI, t.SESTNOCNI);

    fill_row(i);
}

// Adds the row of slot i. Placeholder slots have no row, so the rows follow
// each other in table order.
void ReportTab::fill_row(int i) {
    const store::State& s = ctx_.state;
    const store::StatementTotals& t = s.totals;
    // Row 0 holds the header kept by set_row_count(1). Slot 5, with one placeholder among slots
    // 1..5, lands in row 4.
    const int row = i - s.placeholders_up_to(i);
    c_.sestGrid.set_row_count(row + 1);
    // A slot beyond the current count, left by an employee deleted during the run, gets an empty
    // name but still gets its totals.
    const std::string name = i <= s.POCZAM() ? store::employee_item(s.employee(i)) : "";
    const std::string cells[] = {name,
                                 base::duration_text(t.SESTUZNANO),
                                 balance_text(t.SESTBALANC),
                                 base::duration_text(t.SESTFOND),
                                 std::to_string(t.SESTPRESTAVEK),
                                 std::to_string(t.SESTPRACDNI),
                                 std::to_string(t.SESTABSENCI),
                                 base::duration_text(t.SESTVIKEND),
                                 base::duration_text(t.SESTNOCNI)};
    // Only as many cells are written as the grid has columns.
    const int cols = std::min<int>(c_.sestGrid.col_count(), std::size(cells));
    for (int c = 0; c < cols; ++c) c_.sestGrid.set_cell(c, row, cells[c]);
}

void ReportTab::show_summary(const GrandTotals& sums) {
    const std::string summary = report_summary_text(sums.SUMODPRAC, sums.SUMFOND, sums.SUMBALANC);
    c_.sestavaProgressBar.set_visible(false);
    c_.sestavasumar.set_caption(summary);
    c_.sestavasumar2.set_caption(report_summary2_text(sums.SUMVIKEND, sums.SUMNOCNI));
    c_.sestavasumar2.set_font(ui::colour::purple);
}

}  // namespace output
