#include "editing/absence_editor.h"

#include "editing/record_edits.h"
#include "evaluation/grid_texts.h"

namespace editing {

namespace {

// The type list holds "Uznávaná" and "Neplacená": the code is the item + 1.
constexpr uint16_t RECOGNISED_CODE = 1;
constexpr int RECOGNISED_ITEM = 0, UNPAID_ITEM = 1;

}  // namespace

AbsenceEditor::AbsenceEditor(EditControls& controls, std::function<void()> rebuild)
    : c_(controls), rebuild_(std::move(rebuild)) {
    c_.deditabbtnnovy.on_click = [this] { deditabbtnnovyClick(); };
    c_.deditabbtnuloz.on_click = [this] { deditabbtnulozClick(); };
    c_.deditabbtnsmaz.on_click = [this] { deditabbtnsmazClick(); };
    // "Nová" goes on in the absence's type; a save or a delete rebuilds the
    // grid, where the next day is chosen.
    c_.deditabbtnnovy.set_work_goes_on(c_.deditabtyp);
    c_.deditabbtnuloz.set_work_goes_on(c_.deditgrid1);
    c_.deditabbtnsmaz.set_work_goes_on(c_.deditgrid1);
}

void AbsenceEditor::load_row(const std::string& day, const std::string& type) {
    const bool recognised = type == evaluation::absence_text(RECOGNISED_CODE);
    c_.absence_row(day, recognised ? RECOGNISED_ITEM : UNPAID_ITEM);
}

void AbsenceEditor::deditabbtnnovyClick() {
    c_.new_absence();
}

void AbsenceEditor::deditabbtnulozClick() {
    const forms::Period p = selected_period(c_);
    store::TABSENCE fresh;
    fresh.DEN = static_cast<uint16_t>(day_of_label(c_.deditLabelDen));
    fresh.MES = p.mes;
    fresh.ROK = p.rok;
    fresh.OSCIS = p.oscis;
    fresh.KOD = static_cast<uint16_t>(c_.deditabtyp.item_index() + 1);
    save_absence(fresh);
    rebuild_();
}

void AbsenceEditor::deditabbtnsmazClick() {
    const forms::Period p = selected_period(c_);
    delete_absence(p.oscis, static_cast<uint16_t>(day_of_label(c_.deditLabelDen)), p.mes, p.rok);
    rebuild_();
}

}  // namespace editing
