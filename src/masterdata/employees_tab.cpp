/*
 * Drives the employees tab: showing it reloads the table from the file, sorts it by name and
 * refills the list and the grid, and clicking in either loads one slot into the editor. The
 * editor's slot lives only in the Labeloscis caption, which save and delete read back with
 * editor_slot. Every save or delete rewrites the file and then calls TabSheet1Show, so the table
 * on screen always comes from the file again.
 */
#include "masterdata/employees_tab.h"

#include <limits>
#include <utility>

#include "base/numbers.h"
#include "masterdata/employee_delete.h"
#include "masterdata/employee_rules.h"
#include "masterdata/master_loads.h"
#include "store/state.h"

namespace masterdata {

// The part before '/' is parsed; a caption without '/' is parsed whole, and anything that fails to
// parse or falls outside 1..INT_MAX gives 0.
int editor_slot(const std::string& caption) {
    int64_t k = 0;
    if (!base::text_to_int(caption.substr(0, caption.find('/')), k)) return 0;
    return k > 0 && k <= std::numeric_limits<int>::max() ? static_cast<int>(k) : 0;
}

EmployeesTab::EmployeesTab(forms::Context& ctx) : ctx_(ctx), st_(ctx.state), c_(ctx.form1) {
    c_.TabSheet1.on_show = [this] { TabSheet1Show(); };
    c_.ListZam1.on_click = [this] { ListZam1Click(); };
    c_.zamgrid1.on_click = [this] { zamgrid1Click(); };
    c_.btnzamnovy.on_click = [this] { btnzamnovyClick(); };
    c_.Btnzamuloz.on_click = [this] { BtnzamulozClick(); };
    c_.zammazanien.on_change = [this] { zammazanienChange(); };
    c_.Btnzamsmaz.on_click = [this] { BtnzamsmazClick(); };
    // "Nový" goes on in the new employee's name; a save or a delete ends the
    // editing, and the next employee is chosen in the list.
    c_.btnzamnovy.set_work_goes_on(c_.Editzamjmeno);
    c_.Btnzamuloz.set_work_goes_on(c_.ListZam1);
    c_.Btnzamsmaz.set_work_goes_on(c_.ListZam1);
}

std::string EmployeesTab::slot_text(int slot) const {
    return std::to_string(slot) + "/" + std::to_string(st_.POCZAM());
}

// The list items follow the table order, so list index i is slot i+1, which ListZam1Click relies
// on.
void EmployeesTab::fill_list() {
    std::vector<std::string> names;
    names.reserve(st_.employees().size());
    for (const store::TZAM& z : st_.employees()) names.push_back(z.JMENO);
    c_.ListZam1.set_items(std::move(names));
}

void EmployeesTab::fill_grid() {
    // One row more than the table holds; column 0 of each row carries its slot, which
    // zamgrid1Click reads back.
    c_.zamgrid1.set_row_count(st_.POCZAM() + 1);
    for (int i = 1; i <= st_.POCZAM(); ++i) {
        const store::TZAM& z = st_.employee(i);
        c_.zamgrid1.set_cell(0, i, std::to_string(i));
        c_.zamgrid1.set_cell(1, i, z.JMENO);
        c_.zamgrid1.set_cell(2, i, std::to_string(z.OSCIS));
        c_.zamgrid1.set_cell(3, i, z.ODD);
        c_.zamgrid1.set_cell(4, i, std::to_string(i));
    }
}

void EmployeesTab::rest_state() {
    c_.Editzamjmeno.set_text("");
    c_.Editzamoscis.set_text("");
    c_.Editzamodd.set_text("");
    c_.Labeloscis.set_caption(NO_SLOT);
    c_.Btnzamuloz.set_enabled(false);
    c_.Btnzamsmaz.set_enabled(false);
    c_.zammazanien.set_enabled(false);
    c_.zammazanien.set_checked(false);
    c_.Editzamjmeno.set_enabled(false);
    c_.Editzamoscis.set_enabled(false);
    c_.Editzamodd.set_enabled(false);
}

void EmployeesTab::update_new_button() {
    c_.btnzamnovy.set_enabled(st_.POCZAM() < store::MAXPRAC);
}

void EmployeesTab::TabSheet1Show() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    load_employees_telling(ctx_);
    // The sort must come before both fills, because the list index and the grid's column 0 are
    // taken as slots in the sorted table.
    st_.sort_employees(name_after);
    fill_list();
    fill_grid();
    rest_state();
    update_new_button();
    // The cursor goes back to normal before the message box, so the box never shows a busy cursor.
    if (st_.POCZAM() >= store::MAXPRAC) {
        ctx_.app.set_cursor(ui::Cursor::Normal);
        ctx_.app.message_box(MSG_LIMIT);
    }
    c_.labelmaxzam.set_caption("Maximálně " + std::to_string(store::MAXPRAC) + " zam.");
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void EmployeesTab::load_editor(int slot) {
    const store::TZAM& z = st_.employee(slot);
    c_.Editzamjmeno.set_text(z.JMENO);
    c_.Editzamoscis.set_text(std::to_string(z.OSCIS));
    c_.Editzamodd.set_text(z.ODD);
    c_.Editzamoscis.set_enabled(false);
    c_.Editzamjmeno.set_enabled(true);
    c_.Editzamodd.set_enabled(true);
    c_.Labeloscis.set_caption(slot_text(slot));
    c_.Btnzamuloz.set_enabled(true);
    // With a single employee the delete guard keeps the state rest_state left, so the last
    // employee can never be deleted from here.
    if (st_.POCZAM() > 1) {
        c_.Btnzamsmaz.set_enabled(false);
        c_.zammazanien.set_checked(false);
        c_.zammazanien.set_enabled(true);
    }
    update_new_button();
}

void EmployeesTab::ListZam1Click() {
    // The row clicked is the slot, so of two employees named alike the one
    // clicked is loaded (and then saved or deleted), not the first of them.
    const int slot = c_.ListZam1.item_index() + 1;
    // No selection gives an index of -1, so slot 0, and nothing is loaded.
    if (slot < 1 || slot > st_.POCZAM()) return;
    load_editor(slot);
}

void EmployeesTab::zamgrid1Click() {
    const int row = c_.zamgrid1.row();
    if (row < c_.zamgrid1.fixed_rows() || row >= c_.zamgrid1.row_count()) return;
    int64_t k = 0;
    // Column 0, not the row, names the slot; selecting list item k-1 and going through
    // ListZam1Click keeps the list and the editor on the same employee.
    if (!base::text_to_int(c_.zamgrid1.cell(0, row), k)) return;
    if (k < 1 || k > static_cast<int64_t>(c_.ListZam1.items().size())) return;
    c_.ListZam1.select(static_cast<int>(k - 1));
    ListZam1Click();
}

void EmployeesTab::btnzamnovyClick() {
    if (st_.POCZAM() >= store::MAXPRAC) return;
    c_.Editzamjmeno.set_text("");
    c_.Editzamodd.set_text("");
    c_.Editzamjmeno.set_enabled(true);
    c_.Editzamoscis.set_enabled(true);
    c_.Editzamodd.set_enabled(true);
    // With 12 employees the label reads "13/13"; the placeholder added below raises POCZAM to 13,
    // so the save's slot check accepts slot 13.
    const int n = st_.POCZAM() + 1;
    c_.Labeloscis.set_caption(std::to_string(n) + "/" + std::to_string(n));
    // Taken before the placeholder is added, so the placeholder's own number does not raise the
    // proposal.
    const uint16_t proposal = proposed_number(st_.employees());
    c_.Editzamoscis.set_text(std::to_string(proposal));
    st_.add_placeholder(store::TZAM{store::PLACEHOLDER_NAME, proposal, PLACEHOLDER_NOTE});
    fill_list();
    c_.Btnzamsmaz.set_enabled(false);
    c_.zammazanien.set_enabled(false);
    c_.zammazanien.set_checked(false);
    c_.Btnzamuloz.set_enabled(true);
    // Stays disabled until the next TabSheet1Show or load_editor, so only one placeholder is added
    // per editing.
    c_.btnzamnovy.set_enabled(false);
}

void EmployeesTab::BtnzamulozClick() {
    const int slot = editor_slot(c_.Labeloscis.caption());
    // The checks run before the slot is checked, so a refusal is shown even when the label holds
    // no slot.
    const SaveCheck check = check_save(st_, {c_.Editzamjmeno.text(), c_.Editzamoscis.text(),
                                             c_.Editzamodd.text(), c_.Editzamoscis.enabled()});
    if (!check.refusal.empty()) {
        ctx_.app.message_box(check.refusal);
        return;
    }
    // A label of "..." gives slot 0 and the save is dropped without a message.
    if (slot < 1 || slot > st_.POCZAM()) return;
    // A failed rewrite leaves the table as the file holds it and the editor as
    // typed, so the next "Uložit" stores the same entry.
    store::save_employee(st_, slot, check.record);
    TabSheet1Show();
}

void EmployeesTab::zammazanienChange() {
    if (c_.zammazanien.checked()) {
        c_.Btnzamsmaz.set_enabled(true);
        ctx_.app.message_box(MSG_DELETE_WARNING);
    } else {
        c_.Btnzamsmaz.set_enabled(false);
    }
}

void EmployeesTab::BtnzamsmazClick() {
    const int slot = editor_slot(c_.Labeloscis.caption());
    // Beside the count, another_stored_employee is needed because a placeholder counts in POCZAM
    // but is never stored.
    if (st_.POCZAM() <= 1 || slot < 1 || slot > st_.POCZAM() ||
        !another_stored_employee(st_, slot)) {
        ctx_.app.message_box(MSG_LAST_EMPLOYEE);
    } else {
        const DeleteCounts counts = delete_employee(st_, slot);
        if (counts.any()) ctx_.app.message_box(delete_message(counts));
        TabSheet1Show();
    }
    // Runs on both branches, so after a refusal the editor is emptied and the delete guard is off
    // again.
    rest_state();
    update_new_button();
}

}  // namespace masterdata
