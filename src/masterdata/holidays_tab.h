#pragma once
// The holidays tab "Svátky": the holiday grid in file order and the editor
// with new, save and delete; every change rewrites "svatky" and reloads.
#include "forms/context.h"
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
