#pragma once
// The working-time norm tab's controls, found once by name.
#include <array>

#include "ui/controls.h"
#include "ui/window.h"

namespace masterdata {

struct NormControls {
    explicit NormControls(ui::Window& form1);

    // The editor's six lists: start, end and fund, hours then minutes.
    std::array<ui::ComboBox*, 6> editor_combos() const {
        return {&editnorzachod, &editnorzacmin,  &editnorkonhod,
                &editnorkonmin, &editnorfondhod, &editnorfondmin};
    }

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
};

}  // namespace masterdata
