/*
 * Twelve references to the employees tab's controls, bound once by name when the object is built.
 */
#pragma once
// The employees tab's controls, found once by name.
#include "ui/controls.h"
#include "ui/window.h"

namespace masterdata {

struct EmployeesControls {
    explicit EmployeesControls(ui::Window& form1);

    ui::TabSheet& TabSheet1;
    ui::ListBox& ListZam1;
    ui::StringGrid& zamgrid1;
    ui::Edit& Editzamjmeno;
    ui::Edit& Editzamoscis;
    ui::Edit& Editzamodd;
    ui::Label& Labeloscis;
    ui::Label& labelmaxzam;
    ui::Button& btnzamnovy;
    ui::Button& Btnzamuloz;
    ui::Button& Btnzamsmaz;
    ui::CheckBox& zammazanien;
};

}  // namespace masterdata
