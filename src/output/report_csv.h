#pragma once
// The report tab's CSV file: the report grid as it is shown, sorted or not.
#include <string>

#include "forms/context.h"
#include "output/print_sources.h"
#include "output/report_controls.h"
#include "ui/controls.h"

namespace output {

inline const std::string REPORT_CSV_FILE_NAME = "sestava_dochazky.csv";

class ReportCsv {
  public:
    ReportCsv(forms::Context& ctx, ReportControls& controls);

    // The icon's click and double click. Between two rows it shows progress,
    // pauses and lets pending events run; the file holds the report as the
    // tab showed it when the writing started.
    void sestexportcsvClick();

  private:
    void write_file(const std::string& path);

    forms::Context& ctx_;
    ReportControls& c_;
    ReportProgress progress_;
};

}  // namespace output
