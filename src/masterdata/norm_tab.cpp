#include "masterdata/norm_tab.h"

#include <string>
#include <vector>

#include "masterdata/statistics.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"

namespace masterdata {

namespace {

const std::string NO_WEEKDAY = "...";
const std::string NO_WEEKDAY_NAME = "Den";

// An index the list has no item for leaves the list's selection as it was.
void select_if_present(ui::ComboBox& combo, int index) {
    if (index >= 0 && index < static_cast<int>(combo.items().size())) combo.select(index);
}

// A marker applies when its file exists; the outcome of a delete is not used.
void set_marker(const std::string& name, bool present) {
    if (present) {
        store::create_marker(name);
    } else if (store::exists(name)) {
        store::delete_file(name);
    }
}

}  // namespace

NormTab::NormTab(forms::Context& ctx) : ctx_(ctx), st_(ctx.state), c_(ctx.form1) {
    c_.TabSheet4.on_show = [this] { TabSheet4Show(); };
    c_.normaGrid1.on_click = [this] { normaGrid1Click(); };
    c_.normaGrid1.on_enter = [this] { normaGrid1Click(); };
    c_.btnnormauloz.on_click = [this] { btnnormaulozClick(); };
    // A save ends the editing; the next weekday is chosen in the grid.
    c_.btnnormauloz.set_work_goes_on(c_.normaGrid1);
}

void NormTab::fill_grid() {
    for (int i = 1; i <= 7; ++i) {
        const store::TNORMA& n = st_.NORMA[static_cast<std::size_t>(i - 1)];
        c_.normaGrid1.set_cell(1, i, norm_time_text(n.ZACHOD, n.ZACMIN));
        c_.normaGrid1.set_cell(2, i, norm_time_text(n.KONHOD, n.KONMIN));
        c_.normaGrid1.set_cell(3, i, norm_time_text(n.FONDHOD, n.FONDMIN));
    }
}

void NormTab::fill_statistics() {
    c_.Memostatistika.clear();
    statistics_lines(st_.POCZAM(),
                     [this](const std::string& line) { c_.Memostatistika.append(line); });
}

void NormTab::enable_editor(bool on) {
    for (ui::ComboBox* c : c_.editor_combos()) c->set_enabled(on);
    c_.cfgprestavky.set_enabled(on);
    c_.cfgnocni.set_enabled(on);
    c_.btnnormauloz.set_enabled(on);
}

// A failure on the way (a short "norma", a missing count file) ends the
// handler; the guard restores the normal cursor.
void NormTab::TabSheet4Show() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    store::load_norm(st_);
    fill_grid();
    c_.labelnormajmdne.set_caption(NO_WEEKDAY_NAME);
    c_.labelnorma.set_caption(NO_WEEKDAY);
    for (ui::ComboBox* c : c_.editor_combos()) c->select(0);
    enable_editor(false);
    c_.cfgprestavky.set_checked(!store::exists(store::FDISPRES));
    c_.cfgnocni.set_checked(store::exists(store::FNOCNI));
    fill_statistics();
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void NormTab::normaGrid1Click() {
    const int day = c_.normaGrid1.row();
    if (day < 1 || day > 7) return;
    c_.labelnorma.set_caption(std::to_string(day));
    c_.labelnormajmdne.set_caption(c_.normaGrid1.cell(0, day));
    const store::TNORMA& n = st_.NORMA[static_cast<std::size_t>(day - 1)];
    select_if_present(c_.editnorzachod, n.ZACHOD);
    select_if_present(c_.editnorzacmin, minute_item(n.ZACMIN));
    select_if_present(c_.editnorkonhod, n.KONHOD);
    select_if_present(c_.editnorkonmin, minute_item(n.KONMIN));
    select_if_present(c_.editnorfondhod, n.FONDHOD);
    select_if_present(c_.editnorfondmin, minute_item(n.FONDMIN));
    enable_editor(true);
}

NormItems NormTab::editor_items() const {
    return {c_.editnorzachod.item_index(),  c_.editnorzacmin.item_index(),
            c_.editnorkonhod.item_index(),  c_.editnorkonmin.item_index(),
            c_.editnorfondhod.item_index(), c_.editnorfondmin.item_index()};
}

void NormTab::save_options() {
    set_marker(store::FDISPRES, !c_.cfgprestavky.checked());
    set_marker(store::FNOCNI, c_.cfgnocni.checked());
}

void NormTab::btnnormaulozClick() {
    const int day = weekday_of(c_.labelnorma.caption());
    if (day == 0) return;
    const NormCheck check =
        check_norm(st_.NORMA[static_cast<std::size_t>(day - 1)], editor_items());
    for (const std::string& refusal : check.refusals) ctx_.app.message_box(refusal);
    if (check.refusals.empty()) {
        // Written from a copy: the reload below takes the table from the file,
        // so refused values, or a failed rewrite, never stay in memory.
        std::vector<store::TNORMA> week(st_.NORMA.begin(), st_.NORMA.end());
        week[static_cast<std::size_t>(day - 1)] = check.record;
        store::rewrite_whole(store::FNORMA, week);
    }
    save_options();
    TabSheet4Show();
}

}  // namespace masterdata
