#pragma once
// The working-time norm tab "Nastavení prac. doby": the weekly norm grid, the
// editor of one weekday, the break and night-work options (marker files) and
// the data statistics.
#include "forms/context.h"
#include "masterdata/norm_controls.h"
#include "masterdata/norm_rules.h"
#include "ui/controls.h"

namespace masterdata {

class NormTab {
  public:
    explicit NormTab(forms::Context& ctx);

    void TabSheet4Show();
    void normaGrid1Click();
    void btnnormaulozClick();

  private:
    void fill_grid();
    void fill_statistics();
    void enable_editor(bool on);
    NormItems editor_items() const;
    void save_options();

    forms::Context& ctx_;
    store::State& st_;
    NormControls c_;
};

}  // namespace masterdata
