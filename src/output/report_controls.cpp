/*
 * Looks up each report-tab control in the main window by name, once. Every class that reads the
 * tab then shares the same control objects through these references.
 */
#include "output/report_controls.h"

namespace output {

ReportControls::ReportControls(ui::Window& f)
    : TabSheet8(f.find<ui::TabSheet>("TabSheet8")),
      sestboxmes(f.find<ui::ComboBox>("sestboxmes")),
      sestboxrok(f.find<ui::ComboBox>("sestboxrok")),
      sestavastart(f.find<ui::Button>("sestavastart")),
      sestavasumar(f.find<ui::Label>("sestavasumar")),
      sestavasumar2(f.find<ui::Label>("sestavasumar2")),
      sestavaProgressBar(f.find<ui::ProgressBar>("sestavaProgressBar")),
      sestexportcsv(f.find<ui::Image>("sestexportcsv")),
      PrintBtn(f.find<ui::Button>("PrintBtn")),
      sestGrid(f.find<ui::StringGrid>("sestGrid")) {}

}  // namespace output
