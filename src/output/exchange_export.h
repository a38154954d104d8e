#pragma once
// The export of the employees tab: the employees, their sessions and every
// whole-day absence written to an exchange file.
#include <cstdint>
#include <string>

#include "forms/context.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace store {
class TextWriter;
}

namespace output {

inline const std::string EXPORT_FILE_NAME = "export.tvq";
inline const std::string MSG_EXPORT_CANCELLED = "Export zrušen";

// "Hotovo. " + N + " záznamů uloženo do souboru " + path.
std::string export_done_text(int64_t records, const std::string& path);
// The bar's position for employee slot i of `count`: i * (100 / count)
// rounded to the nearest integer (ties to even), minus 10; -10..90 for the
// employees of a table, kept within -10..100 whatever the count.
int export_progress_position(int i, int count);

// The export's controls on the employees tab, found once by name.
struct ExportControls {
    explicit ExportControls(ui::Window& form1)
        : exporttvq(form1.find<ui::Button>("exporttvq")),
          ProgressBarexport(form1.find<ui::ProgressBar>("ProgressBarexport")) {}

    ui::Button& exporttvq;
    ui::ProgressBar& ProgressBarexport;
};

class ExchangeExport {
  public:
    explicit ExchangeExport(forms::Context& ctx);

    void exporttvqClick();

  private:
    // Writes the whole file; returns the number of records written.
    int64_t write_exchange_file(const std::string& path);
    int64_t write_employee(store::TextWriter& out, int slot);
    int64_t write_absences(store::TextWriter& out);
    // Button enabled, bar hidden at 0: the export's idle state.
    void back_to_idle();

    forms::Context& ctx_;
    ExportControls c_;
};

}  // namespace output
