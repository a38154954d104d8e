#include "masterdata/employees_tab.h"

#include <limits>
#include <utility>

#include "base/numbers.h"
#include "masterdata/employee_delete.h"
#include "masterdata/employee_rules.h"
#include "store/state.h"

namespace masterdata {

int editor_slot(const std::string& caption) {
    int64_t k = 0;
    if (!base::text_to_int(caption.substr(0, caption.find('/')), k)) return 0;
    return k > 0 && k <= std::numeric_limits<int>::max() ? static_cast<int>(k) : 0;
}

EmployeesTab::EmployeesTab(forms::Context& ctx)
    : ctx_(ctx),
      st_(ctx.state),
      TabSheet1(ctx.form1.find<ui::TabSheet>("TabSheet1")),
      ListZam1(ctx.form1.find<ui::ListBox>("ListZam1")),
      zamgrid1(ctx.form1.find<ui::StringGrid>("zamgrid1")),
      Editzamjmeno(ctx.form1.find<ui::Edit>("Editzamjmeno")),
      Editzamoscis(ctx.form1.find<ui::Edit>("Editzamoscis")),
      Editzamodd(ctx.form1.find<ui::Edit>("Editzamodd")),
      Labeloscis(ctx.form1.find<ui::Label>("Labeloscis")),
      labelmaxzam(ctx.form1.find<ui::Label>("labelmaxzam")),
      btnzamnovy(ctx.form1.find<ui::Button>("btnzamnovy")),
      Btnzamuloz(ctx.form1.find<ui::Button>("Btnzamuloz")),
      Btnzamsmaz(ctx.form1.find<ui::Button>("Btnzamsmaz")),
      zammazanien(ctx.form1.find<ui::CheckBox>("zammazanien")) {
    TabSheet1.on_show = [this] { TabSheet1Show(); };
    ListZam1.on_click = [this] { ListZam1Click(); };
    zamgrid1.on_click = [this] { zamgrid1Click(); };
    btnzamnovy.on_click = [this] { btnzamnovyClick(); };
    Btnzamuloz.on_click = [this] { BtnzamulozClick(); };
    zammazanien.on_change = [this] { zammazanienChange(); };
    Btnzamsmaz.on_click = [this] { BtnzamsmazClick(); };
}

std::string EmployeesTab::slot_text(int slot) const {
    return std::to_string(slot) + "/" + std::to_string(st_.POCZAM());
}

void EmployeesTab::fill_list() {
    std::vector<std::string> names;
    names.reserve(st_.ZAM.size());
    for (const store::TZAM& z : st_.ZAM) names.push_back(z.JMENO);
    ListZam1.set_items(std::move(names));
}

void EmployeesTab::fill_grid() {
    zamgrid1.set_row_count(st_.POCZAM() + 1);
    for (int i = 1; i <= st_.POCZAM(); ++i) {
        const store::TZAM& z = st_.ZAM[static_cast<std::size_t>(i - 1)];
        zamgrid1.set_cell(0, i, std::to_string(i));
        zamgrid1.set_cell(1, i, z.JMENO);
        zamgrid1.set_cell(2, i, std::to_string(z.OSCIS));
        zamgrid1.set_cell(3, i, z.ODD);
        zamgrid1.set_cell(4, i, std::to_string(i));
    }
}

void EmployeesTab::rest_state() {
    Editzamjmeno.set_text("");
    Editzamoscis.set_text("");
    Editzamodd.set_text("");
    Labeloscis.set_caption(NO_SLOT);
    Btnzamuloz.set_enabled(false);
    Btnzamsmaz.set_enabled(false);
    zammazanien.set_enabled(false);
    zammazanien.set_checked(false);
    Editzamjmeno.set_enabled(false);
    Editzamoscis.set_enabled(false);
    Editzamodd.set_enabled(false);
}

void EmployeesTab::update_new_button() {
    btnzamnovy.set_enabled(st_.POCZAM() < store::MAXPRAC);
}

void EmployeesTab::TabSheet1Show() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    store::load_employees(st_);
    sort_by_name(st_.ZAM);
    fill_list();
    fill_grid();
    rest_state();
    update_new_button();
    if (st_.POCZAM() >= store::MAXPRAC) {
        ctx_.app.set_cursor(ui::Cursor::Normal);
        ctx_.app.message_box(MSG_LIMIT);
    }
    labelmaxzam.set_caption("Maximálně " + std::to_string(store::MAXPRAC) + " zam.");
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void EmployeesTab::load_editor(int slot) {
    const store::TZAM& z = st_.ZAM[static_cast<std::size_t>(slot - 1)];
    Editzamjmeno.set_text(z.JMENO);
    Editzamoscis.set_text(std::to_string(z.OSCIS));
    Editzamodd.set_text(z.ODD);
    Editzamoscis.set_enabled(false);
    Editzamjmeno.set_enabled(true);
    Editzamodd.set_enabled(true);
    Labeloscis.set_caption(slot_text(slot));
    Btnzamuloz.set_enabled(true);
    if (st_.POCZAM() > 1) {
        Btnzamsmaz.set_enabled(false);
        zammazanien.set_checked(false);
        zammazanien.set_enabled(true);
    }
    update_new_button();
}

void EmployeesTab::ListZam1Click() {
    // The row clicked is the slot, so of two employees named alike the one
    // clicked is loaded (and then saved or deleted), not the first of them.
    const int slot = ListZam1.item_index() + 1;
    if (slot < 1 || slot > st_.POCZAM()) return;
    load_editor(slot);
}

void EmployeesTab::zamgrid1Click() {
    const int row = zamgrid1.row();
    if (row < zamgrid1.fixed_rows() || row >= zamgrid1.row_count()) return;
    int64_t k = 0;
    if (!base::text_to_int(zamgrid1.cell(0, row), k)) return;
    if (k < 1 || k > static_cast<int64_t>(ListZam1.items().size())) return;
    ListZam1.select(static_cast<int>(k - 1));
    ListZam1Click();
}

void EmployeesTab::btnzamnovyClick() {
    if (st_.POCZAM() >= store::MAXPRAC) return;
    Editzamjmeno.set_text("");
    Editzamodd.set_text("");
    Editzamjmeno.set_enabled(true);
    Editzamoscis.set_enabled(true);
    Editzamodd.set_enabled(true);
    const int n = st_.POCZAM() + 1;
    Labeloscis.set_caption(std::to_string(n) + "/" + std::to_string(n));
    const uint16_t proposal = proposed_number(st_.ZAM);
    Editzamoscis.set_text(std::to_string(proposal));
    st_.add_placeholder(store::TZAM{store::PLACEHOLDER_NAME, proposal, PLACEHOLDER_NOTE});
    fill_list();
    Btnzamsmaz.set_enabled(false);
    zammazanien.set_enabled(false);
    zammazanien.set_checked(false);
    Btnzamuloz.set_enabled(true);
    btnzamnovy.set_enabled(false);
}

void EmployeesTab::BtnzamulozClick() {
    const int slot = editor_slot(Labeloscis.caption());
    const SaveCheck check = check_save(
        st_, {Editzamjmeno.text(), Editzamoscis.text(), Editzamodd.text(), Editzamoscis.enabled()});
    if (!check.refusal.empty()) {
        ctx_.app.message_box(check.refusal);
        return;
    }
    if (slot < 1 || slot > st_.POCZAM()) return;
    st_.set_employee(slot, check.record);
    store::rewrite_stored_employees(st_);
    TabSheet1Show();
}

void EmployeesTab::zammazanienChange() {
    if (zammazanien.checked()) {
        Btnzamsmaz.set_enabled(true);
        ctx_.app.message_box(MSG_DELETE_WARNING);
    } else {
        Btnzamsmaz.set_enabled(false);
    }
}

void EmployeesTab::BtnzamsmazClick() {
    const int slot = editor_slot(Labeloscis.caption());
    if (st_.POCZAM() <= 1 || slot < 1 || slot > st_.POCZAM() ||
        !another_stored_employee(st_, slot)) {
        ctx_.app.message_box(MSG_LAST_EMPLOYEE);
    } else {
        const DeleteCounts counts = delete_employee(st_, slot);
        if (counts.any()) ctx_.app.message_box(delete_message(counts));
        TabSheet1Show();
    }
    rest_state();
    update_new_button();
}

}  // namespace masterdata
