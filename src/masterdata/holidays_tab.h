#pragma once
// The holidays tab "Svátky": the holiday grid in file order and the editor
// with new, save and delete; every change rewrites "svatky" and reloads.
#include "forms/context.h"
#include "masterdata/holidays_controls.h"
#include "ui/controls.h"

namespace masterdata {

class HolidaysTab {
  public:
    explicit HolidaysTab(forms::Context& ctx);

    void TabSheet7Show();
    void svatkyGrid1Click();
    void btnsvateknovyClick();
    void btnsvatekulozClick();
    void btnsvateksmazClick();

  private:
    void fill_grid();
    void idle_state();
    void enable_editor(bool can_delete);
    void clear_editor();

    forms::Context& ctx_;
    store::State& st_;
    HolidaysControls c_;
};

}  // namespace masterdata
