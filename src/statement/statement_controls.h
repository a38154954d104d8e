#pragma once
// The statement tab's controls, found once by name and handed to every class
// that reads the tab (its files, the report, the printout).
#include "forms/period_lists.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace statement {

struct StatementControls {
    explicit StatementControls(ui::Window& form1);

    forms::PeriodSelection selection() const { return {prohlboxzam, prohlboxmes, prohlboxrok}; }

    ui::TabSheet& TabSheet2;
    ui::ComboBox& prohlboxzam;
    ui::ComboBox& prohlboxmes;
    ui::ComboBox& prohlboxrok;
    ui::StringGrid& prohlGrid;
    ui::Label& prohlsumar;
    ui::Label& prohlsumar2;
    ui::Image& vypistisk;
    ui::Image& ikonatisk;
    ui::Image& exportcsv;
};

}  // namespace statement
