#pragma once
// The report tab's controls, found once by name and handed to every class
// that reads the tab (its CSV file, the printout, the print window).
#include "ui/controls.h"
#include "ui/window.h"

namespace output {

struct ReportControls {
    explicit ReportControls(ui::Window& form1);

    ui::TabSheet& TabSheet8;
    ui::ComboBox& sestboxmes;
    ui::ComboBox& sestboxrok;
    ui::Button& sestavastart;
    ui::Label& sestavasumar;
    ui::Label& sestavasumar2;
    ui::ProgressBar& sestavaProgressBar;
    ui::Image& sestexportcsv;
    ui::Button& PrintBtn;
    ui::StringGrid& sestGrid;
};

}  // namespace output
