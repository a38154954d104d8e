#pragma once
// The working-time norm tab "Nastavení prac. doby": the weekly norm grid, the
// editor of one weekday, the break and night-work options (marker files) and
// the data statistics.
#include <array>

#include "forms/context.h"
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
    ui::TabSheet& TabSheet4;
    ui::StringGrid& normaGrid1;
    ui::Label& labelnorma;
    ui::Label& labelnormajmdne;
    ui::ComboBox& editnorzachod;
    ui::ComboBox& editnorzacmin;
    ui::ComboBox& editnorkonhod;
    ui::ComboBox& editnorkonmin;
    ui::ComboBox& editnorfondhod;
    ui::ComboBox& editnorfondmin;
    ui::CheckBox& cfgprestavky;
    ui::CheckBox& cfgnocni;
    ui::Button& btnnormauloz;
    ui::Memo& Memostatistika;
    std::array<ui::ComboBox*, 6> combos_;
};

}  // namespace masterdata
