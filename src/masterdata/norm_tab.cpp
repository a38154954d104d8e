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

NormTab::NormTab(forms::Context& ctx)
    : ctx_(ctx),
      st_(ctx.state),
      TabSheet4(ctx.form1.find<ui::TabSheet>("TabSheet4")),
      normaGrid1(ctx.form1.find<ui::StringGrid>("normaGrid1")),
      labelnorma(ctx.form1.find<ui::Label>("labelnorma")),
      labelnormajmdne(ctx.form1.find<ui::Label>("labelnormajmdne")),
      editnorzachod(ctx.form1.find<ui::ComboBox>("editnorzachod")),
      editnorzacmin(ctx.form1.find<ui::ComboBox>("editnorzacmin")),
      editnorkonhod(ctx.form1.find<ui::ComboBox>("editnorkonhod")),
      editnorkonmin(ctx.form1.find<ui::ComboBox>("editnorkonmin")),
      editnorfondhod(ctx.form1.find<ui::ComboBox>("editnorfondhod")),
      editnorfondmin(ctx.form1.find<ui::ComboBox>("editnorfondmin")),
      cfgprestavky(ctx.form1.find<ui::CheckBox>("cfgprestavky")),
      cfgnocni(ctx.form1.find<ui::CheckBox>("cfgnocni")),
      btnnormauloz(ctx.form1.find<ui::Button>("btnnormauloz")),
      Memostatistika(ctx.form1.find<ui::Memo>("Memostatistika")),
      combos_{&editnorzachod, &editnorzacmin,  &editnorkonhod,
              &editnorkonmin, &editnorfondhod, &editnorfondmin} {
    TabSheet4.on_show = [this] { TabSheet4Show(); };
    normaGrid1.on_click = [this] { normaGrid1Click(); };
    normaGrid1.on_enter = [this] { normaGrid1Click(); };
    btnnormauloz.on_click = [this] { btnnormaulozClick(); };
}

void NormTab::fill_grid() {
    for (int i = 1; i <= 7; ++i) {
        const store::TNORMA& n = st_.NORMA[static_cast<std::size_t>(i - 1)];
        normaGrid1.set_cell(1, i, norm_time_text(n.ZACHOD, n.ZACMIN));
        normaGrid1.set_cell(2, i, norm_time_text(n.KONHOD, n.KONMIN));
        normaGrid1.set_cell(3, i, norm_time_text(n.FONDHOD, n.FONDMIN));
    }
}

void NormTab::fill_statistics() {
    Memostatistika.clear();
    statistics_lines(st_.POCZAM(),
                     [this](const std::string& line) { Memostatistika.append(line); });
}

void NormTab::enable_editor(bool on) {
    for (ui::ComboBox* c : combos_) c->set_enabled(on);
    cfgprestavky.set_enabled(on);
    cfgnocni.set_enabled(on);
    btnnormauloz.set_enabled(on);
}

// A failure on the way (a short "norma", a missing count file) ends the
// handler; the guard restores the normal cursor.
void NormTab::TabSheet4Show() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    store::load_norm(st_);
    fill_grid();
    labelnormajmdne.set_caption(NO_WEEKDAY_NAME);
    labelnorma.set_caption(NO_WEEKDAY);
    for (ui::ComboBox* c : combos_) c->select(0);
    enable_editor(false);
    cfgprestavky.set_checked(!store::exists(store::FDISPRES));
    cfgnocni.set_checked(store::exists(store::FNOCNI));
    fill_statistics();
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void NormTab::normaGrid1Click() {
    const int day = normaGrid1.row();
    if (day < 1 || day > 7) return;
    labelnorma.set_caption(std::to_string(day));
    labelnormajmdne.set_caption(normaGrid1.cell(0, day));
    const store::TNORMA& n = st_.NORMA[static_cast<std::size_t>(day - 1)];
    select_if_present(editnorzachod, n.ZACHOD);
    select_if_present(editnorzacmin, minute_item(n.ZACMIN));
    select_if_present(editnorkonhod, n.KONHOD);
    select_if_present(editnorkonmin, minute_item(n.KONMIN));
    select_if_present(editnorfondhod, n.FONDHOD);
    select_if_present(editnorfondmin, minute_item(n.FONDMIN));
    enable_editor(true);
}

NormItems NormTab::editor_items() const {
    return {editnorzachod.item_index(), editnorzacmin.item_index(),  editnorkonhod.item_index(),
            editnorkonmin.item_index(), editnorfondhod.item_index(), editnorfondmin.item_index()};
}

void NormTab::save_options() {
    set_marker(store::FDISPRES, !cfgprestavky.checked());
    set_marker(store::FNOCNI, cfgnocni.checked());
}

void NormTab::btnnormaulozClick() {
    const int day = weekday_of(labelnorma.caption());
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
