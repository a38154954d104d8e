/*
 * Binds each control of the employees tab once, by its name in the window, so the tab reaches them
 * through references instead of looking them up on every event.
 */
#include "masterdata/employees_controls.h"

namespace masterdata {

// Each reference is fixed here and is never reseated, so the window must outlive this object.
EmployeesControls::EmployeesControls(ui::Window& f)
    : TabSheet1(f.find<ui::TabSheet>("TabSheet1")),
      ListZam1(f.find<ui::ListBox>("ListZam1")),
      zamgrid1(f.find<ui::StringGrid>("zamgrid1")),
      Editzamjmeno(f.find<ui::Edit>("Editzamjmeno")),
      Editzamoscis(f.find<ui::Edit>("Editzamoscis")),
      Editzamodd(f.find<ui::Edit>("Editzamodd")),
      Labeloscis(f.find<ui::Label>("Labeloscis")),
      labelmaxzam(f.find<ui::Label>("labelmaxzam")),
      btnzamnovy(f.find<ui::Button>("btnzamnovy")),
      Btnzamuloz(f.find<ui::Button>("Btnzamuloz")),
      Btnzamsmaz(f.find<ui::Button>("Btnzamsmaz")),
      zammazanien(f.find<ui::CheckBox>("zammazanien")) {}

}  // namespace masterdata
