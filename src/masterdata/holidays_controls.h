#pragma once
// The holidays tab's controls, found once by name.
#include "ui/controls.h"
#include "ui/window.h"

namespace masterdata {

struct HolidaysControls {
    explicit HolidaysControls(ui::Window& form1);

    ui::TabSheet& TabSheet7;
    ui::StringGrid& svatkyGrid1;
    ui::Edit& Editsvatekden;
    ui::Edit& Editsvatekmes;
    ui::Edit& Editsvatekrok;
    ui::Edit& Editsvateknazev;
    ui::Label& Labelsvatek;
    ui::Button& btnsvatekuloz;
    ui::Button& btnsvateksmaz;
    ui::Button& btnsvateknovy;
};

}  // namespace masterdata
