#pragma once
// The main window's layout with just the employees tab wired, on the headless
// application, in a fresh working directory and with a fixed clock.
#include <memory>
#include <string>
#include <vector>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "masterdata/employees_tab.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "store/state.h"
#include "support/forms_fixture.h"
#include "support/record_files.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace testing_support {

struct EmployeesFixture : testing_support::FormsFixture {
    EmployeesFixture() : FormsFixture({2015, 3, 10, 9, 30, 0, 0}) {}

    // Writes "pracovnici" with these records (file order) and opens the tab as
    // the window does: the employees tab becomes the visible page.
    void open(const std::vector<store::TZAM>& employees) {
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI, employees);
        tab = std::make_unique<masterdata::EmployeesTab>(ctx);
        form1.find<ui::PageControl>("PageControl1").set_active(0);
        form1.show();
    }
    ui::ListBox& list() { return get<ui::ListBox>("ListZam1"); }
    ui::StringGrid& grid() { return get<ui::StringGrid>("zamgrid1"); }
    ui::Edit& name_edit() { return get<ui::Edit>("Editzamjmeno"); }
    ui::Edit& number_edit() { return get<ui::Edit>("Editzamoscis"); }
    ui::Edit& note_edit() { return get<ui::Edit>("Editzamodd"); }
    ui::Label& slot_label() { return get<ui::Label>("Labeloscis"); }
    ui::Button& new_button() { return get<ui::Button>("btnzamnovy"); }
    ui::Button& save_button() { return get<ui::Button>("Btnzamuloz"); }
    ui::Button& delete_button() { return get<ui::Button>("Btnzamsmaz"); }
    ui::CheckBox& allow_delete() { return get<ui::CheckBox>("zammazanien"); }

    // The list item of the first employee with this name.
    int item_of(const std::string& name) {
        const auto& items = list().items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == name) return static_cast<int>(i);
        return -1;
    }
    void click_employee(const std::string& name) { list().choose(item_of(name)); }

    // The allow-delete box ticked by the user, then "Smazat".
    void delete_loaded() {
        allow_delete().toggle();
        delete_button().click();
    }

    std::vector<store::TZAM> stored() { return store::read_all<store::TZAM>(store::FPRACOVNICI); }

    std::unique_ptr<masterdata::EmployeesTab> tab;
};

inline store::TZAM employee(std::string name, uint16_t oscis, std::string note = "") {
    return store::TZAM{std::move(name), oscis, std::move(note)};
}

}  // namespace testing_support
