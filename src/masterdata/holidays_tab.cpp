#include "masterdata/holidays_tab.h"

#include <string>
#include <vector>

#include "masterdata/holiday_rules.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"

namespace masterdata {

namespace {

const std::string NO_HOLIDAY = "...";

}  // namespace

HolidaysTab::HolidaysTab(forms::Context& ctx)
    : ctx_(ctx),
      st_(ctx.state),
      TabSheet7(ctx.form1.find<ui::TabSheet>("TabSheet7")),
      svatkyGrid1(ctx.form1.find<ui::StringGrid>("svatkyGrid1")),
      Editsvatekden(ctx.form1.find<ui::Edit>("Editsvatekden")),
      Editsvatekmes(ctx.form1.find<ui::Edit>("Editsvatekmes")),
      Editsvatekrok(ctx.form1.find<ui::Edit>("Editsvatekrok")),
      Editsvateknazev(ctx.form1.find<ui::Edit>("Editsvateknazev")),
      Labelsvatek(ctx.form1.find<ui::Label>("Labelsvatek")),
      btnsvatekuloz(ctx.form1.find<ui::Button>("btnsvatekuloz")),
      btnsvateksmaz(ctx.form1.find<ui::Button>("btnsvateksmaz")),
      btnsvateknovy(ctx.form1.find<ui::Button>("btnsvateknovy")) {
    TabSheet7.on_show = [this] { TabSheet7Show(); };
    svatkyGrid1.on_click = [this] { svatkyGrid1Click(); };
    svatkyGrid1.on_enter = [this] { svatkyGrid1Click(); };
    btnsvateknovy.on_click = [this] { btnsvateknovyClick(); };
    btnsvatekuloz.on_click = [this] { btnsvatekulozClick(); };
    btnsvateksmaz.on_click = [this] { btnsvateksmazClick(); };
}

void HolidaysTab::fill_grid() {
    svatkyGrid1.set_row_count(st_.POCSVATKU() + 1);
    for (int i = 1; i <= st_.POCSVATKU(); ++i) {
        const store::TSVATEK& h = st_.SVATEK[static_cast<std::size_t>(i - 1)];
        svatkyGrid1.set_cell(0, i, std::to_string(i));
        svatkyGrid1.set_cell(1, i, std::to_string(h.DEN));
        svatkyGrid1.set_cell(2, i, std::to_string(h.MES));
        svatkyGrid1.set_cell(3, i, std::to_string(h.ROK));
        svatkyGrid1.set_cell(4, i, h.NAZEV);
    }
}

void HolidaysTab::clear_editor() {
    Editsvatekden.set_text("");
    Editsvatekmes.set_text("");
    Editsvatekrok.set_text("");
    Editsvateknazev.set_text("");
}

void HolidaysTab::idle_state() {
    clear_editor();
    for (ui::Control* c :
         std::vector<ui::Control*>{&btnsvatekuloz, &btnsvateksmaz, &Editsvatekden, &Editsvatekmes,
                                   &Editsvatekrok, &Editsvateknazev})
        c->set_enabled(false);
    btnsvateknovy.set_enabled(true);
    Labelsvatek.set_visible(false);
}

void HolidaysTab::enable_editor(bool can_delete) {
    for (ui::Control* c :
         std::vector<ui::Control*>{&btnsvatekuloz, &btnsvateknovy, &Editsvatekden, &Editsvatekmes,
                                   &Editsvatekrok, &Editsvateknazev})
        c->set_enabled(true);
    btnsvateksmaz.set_enabled(can_delete);
}

void HolidaysTab::TabSheet7Show() {
    store::load_holidays(st_);
    fill_grid();
    idle_state();
}

void HolidaysTab::svatkyGrid1Click() {
    if (st_.POCSVATKU() == 0) return;
    const int row = svatkyGrid1.row();
    if (row < svatkyGrid1.fixed_rows() || row >= svatkyGrid1.row_count()) return;
    // Column 0 ties the row to its slot, whatever order a title click left.
    const std::string& slot_cell = svatkyGrid1.cell(0, row);
    const int slot = holiday_slot(slot_cell);
    if (slot < 1 || slot > st_.POCSVATKU()) return;
    Labelsvatek.set_caption(slot_cell);
    const store::TSVATEK& h = st_.SVATEK[static_cast<std::size_t>(slot - 1)];
    Editsvatekden.set_text(std::to_string(h.DEN));
    Editsvatekmes.set_text(std::to_string(h.MES));
    Editsvatekrok.set_text(std::to_string(h.ROK));
    Editsvateknazev.set_text(h.NAZEV);
    enable_editor(true);
}

void HolidaysTab::btnsvateknovyClick() {
    // The table never grows past its limit here; a longer file is kept as it is.
    if (st_.POCSVATKU() >= store::MAXSVATKY) {
        ctx_.app.message_box(MSG_HOLIDAY_LIMIT);
        return;
    }
    Labelsvatek.set_caption(std::to_string(st_.POCSVATKU() + 1));
    Editsvatekden.set_text("1");
    Editsvatekmes.set_text("2");
    Editsvatekrok.set_text("0");
    Editsvateknazev.set_text("");
    enable_editor(false);
}

void HolidaysTab::btnsvatekulozClick() {
    const int slot = holiday_slot(Labelsvatek.caption());
    const HolidayCheck check = check_holiday(
        {Editsvatekden.text(), Editsvatekmes.text(), Editsvatekrok.text(), Editsvateknazev.text()});
    if (!check.refusal.empty()) {
        ctx_.app.message_box(check.refusal);
        return;
    }
    if (slot < 1 || slot > st_.POCSVATKU() + 1) return;
    // The table is changed on a copy and reloaded from the file, so a failed
    // rewrite leaves both the file and the table as they were.
    std::vector<store::TSVATEK> table = st_.SVATEK;
    if (slot > st_.POCSVATKU()) {
        table.push_back(check.record);
    } else {
        table[static_cast<std::size_t>(slot - 1)] = check.record;
    }
    store::rewrite_whole(store::FSVATKY, table);
    Labelsvatek.set_caption(NO_HOLIDAY);
    clear_editor();
    TabSheet7Show();
}

void HolidaysTab::btnsvateksmazClick() {
    const int slot = holiday_slot(Labelsvatek.caption());
    if (slot < 1 || slot > st_.POCSVATKU()) return;
    std::vector<store::TSVATEK> table = st_.SVATEK;
    table.erase(table.begin() + (slot - 1));
    store::rewrite_whole(store::FSVATKY, table);
    Labelsvatek.set_caption(NO_HOLIDAY);
    clear_editor();
    TabSheet7Show();
}

}  // namespace masterdata
