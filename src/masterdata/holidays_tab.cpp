/*
 * Drives the holidays tab: showing it reloads the holidays from the file, refills the grid and
 * sets the editor idle. The slot being edited lives only in the hidden Labelsvatek caption; "Nový"
 * puts one past the end there, a grid click puts the row's slot there. Save and delete build a new
 * table from a copy, rewrite the file whole and call TabSheet7Show, so the grid and table always
 * come back from the file.
 */
#include "masterdata/holidays_tab.h"

#include <string>
#include <vector>

#include "masterdata/holiday_rules.h"
#include "masterdata/master_loads.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"

namespace masterdata {

namespace {

// Matches the caption holiday_slot turns into 0, so a cleared label stops save and delete.
const std::string NO_HOLIDAY = "...";

}  // namespace

HolidaysTab::HolidaysTab(forms::Context& ctx) : ctx_(ctx), st_(ctx.state), c_(ctx.form1) {
    c_.TabSheet7.on_show = [this] { TabSheet7Show(); };
    c_.svatkyGrid1.on_click = [this] { svatkyGrid1Click(); };
    c_.svatkyGrid1.on_enter = [this] { svatkyGrid1Click(); };
    c_.btnsvateknovy.on_click = [this] { btnsvateknovyClick(); };
    c_.btnsvatekuloz.on_click = [this] { btnsvatekulozClick(); };
    c_.btnsvateksmaz.on_click = [this] { btnsvateksmazClick(); };
    // A save or a delete ends the editing; the next holiday is chosen in the grid.
    c_.btnsvatekuloz.set_work_goes_on(c_.svatkyGrid1);
    c_.btnsvateksmaz.set_work_goes_on(c_.svatkyGrid1);
}

void HolidaysTab::fill_grid() {
    // One row per holiday plus row 0, which the loop never fills.
    c_.svatkyGrid1.set_row_count(st_.POCSVATKU() + 1);
    for (int i = 1; i <= st_.POCSVATKU(); ++i) {
        const store::TSVATEK& h = st_.SVATEK[static_cast<std::size_t>(i - 1)];
        c_.svatkyGrid1.set_cell(0, i, std::to_string(i));
        c_.svatkyGrid1.set_cell(1, i, std::to_string(h.DEN));
        c_.svatkyGrid1.set_cell(2, i, std::to_string(h.MES));
        c_.svatkyGrid1.set_cell(3, i, std::to_string(h.ROK));
        c_.svatkyGrid1.set_cell(4, i, h.NAZEV);
    }
}

void HolidaysTab::clear_editor() {
    c_.Editsvatekden.set_text("");
    c_.Editsvatekmes.set_text("");
    c_.Editsvatekrok.set_text("");
    c_.Editsvateknazev.set_text("");
}

void HolidaysTab::idle_state() {
    clear_editor();
    for (ui::Control* c :
         std::vector<ui::Control*>{&c_.btnsvatekuloz, &c_.btnsvateksmaz, &c_.Editsvatekden,
                                   &c_.Editsvatekmes, &c_.Editsvatekrok, &c_.Editsvateknazev})
        c->set_enabled(false);
    // "Nový" stays enabled even at the limit; the limit is checked when it is clicked.
    c_.btnsvateknovy.set_enabled(true);
    c_.Labelsvatek.set_visible(false);
}

void HolidaysTab::enable_editor(bool can_delete) {
    for (ui::Control* c :
         std::vector<ui::Control*>{&c_.btnsvatekuloz, &c_.btnsvateknovy, &c_.Editsvatekden,
                                   &c_.Editsvatekmes, &c_.Editsvatekrok, &c_.Editsvateknazev})
        c->set_enabled(true);
    // A holiday not yet in the file has nothing to delete, so "Nový" passes false.
    c_.btnsvateksmaz.set_enabled(can_delete);
}

void HolidaysTab::TabSheet7Show() {
    load_holidays_telling(ctx_);
    fill_grid();
    idle_state();
}

void HolidaysTab::svatkyGrid1Click() {
    if (st_.POCSVATKU() == 0) return;
    const int row = c_.svatkyGrid1.row();
    if (row < c_.svatkyGrid1.fixed_rows() || row >= c_.svatkyGrid1.row_count()) return;
    // Column 0 ties the row to its slot, whatever order a title click left.
    const std::string& slot_cell = c_.svatkyGrid1.cell(0, row);
    const int slot = holiday_slot(slot_cell);
    if (slot < 1 || slot > st_.POCSVATKU()) return;
    // The cell's text is kept as the caption, which holiday_slot reads back on save or delete.
    c_.Labelsvatek.set_caption(slot_cell);
    const store::TSVATEK& h = st_.SVATEK[static_cast<std::size_t>(slot - 1)];
    c_.Editsvatekden.set_text(std::to_string(h.DEN));
    c_.Editsvatekmes.set_text(std::to_string(h.MES));
    c_.Editsvatekrok.set_text(std::to_string(h.ROK));
    c_.Editsvateknazev.set_text(h.NAZEV);
    enable_editor(true);
}

void HolidaysTab::btnsvateknovyClick() {
    // The table never grows past its limit here; a longer file is kept as it is.
    if (st_.POCSVATKU() >= store::MAXSVATKY) {
        ctx_.app.message_box(MSG_HOLIDAY_LIMIT);
        return;
    }
    // One past the last slot: with 7 holidays the caption is "8", which the save appends.
    c_.Labelsvatek.set_caption(std::to_string(st_.POCSVATKU() + 1));
    c_.Editsvatekden.set_text("1");
    c_.Editsvatekmes.set_text("2");
    c_.Editsvatekrok.set_text("0");
    c_.Editsvateknazev.set_text("");
    // The editor is enabled with delete off, since the new holiday is not yet in the file.
    enable_editor(false);
}

void HolidaysTab::btnsvatekulozClick() {
    const int slot = holiday_slot(c_.Labelsvatek.caption());
    const HolidayCheck check = check_holiday({c_.Editsvatekden.text(), c_.Editsvatekmes.text(),
                                              c_.Editsvatekrok.text(), c_.Editsvateknazev.text()});
    if (!check.refusal.empty()) {
        ctx_.app.message_box(check.refusal);
        return;
    }
    // Allows one past the end, so the slot "Nový" put in the label is accepted.
    if (slot < 1 || slot > st_.POCSVATKU() + 1) return;
    // The table is changed on a copy and reloaded from the file, so a failed
    // rewrite leaves both the file and the table as they were.
    std::vector<store::TSVATEK> table = st_.SVATEK;
    // A slot past the end appends and any other slot overwrites its holiday in place.
    if (slot > st_.POCSVATKU()) {
        table.push_back(check.record);
    } else {
        table[static_cast<std::size_t>(slot - 1)] = check.record;
    }
    store::rewrite_whole(store::FSVATKY, table);
    c_.Labelsvatek.set_caption(NO_HOLIDAY);
    clear_editor();
    // The reload refills the grid from the rewritten file and sets the editor idle again.
    TabSheet7Show();
}

void HolidaysTab::btnsvateksmazClick() {
    const int slot = holiday_slot(c_.Labelsvatek.caption());
    if (slot < 1 || slot > st_.POCSVATKU()) return;
    std::vector<store::TSVATEK> table = st_.SVATEK;
    // Later holidays move down one slot: deleting slot 2 of 5 writes 4, and the former slots 3..5
    // come back as 2..4.
    table.erase(table.begin() + (slot - 1));
    store::rewrite_whole(store::FSVATKY, table);
    c_.Labelsvatek.set_caption(NO_HOLIDAY);
    clear_editor();
    TabSheet7Show();
}

}  // namespace masterdata
