/*
 * Binds the norm tab's controls by looking each one up on the window by name, once, when the
 * object is built.
 */
#include "masterdata/norm_controls.h"

namespace masterdata {

// Each member is bound in its declaration order. A reference cannot be rebound, so the tab's
// handlers reach the same controls for the object's whole life.
NormControls::NormControls(ui::Window& f)
    : TabSheet4(f.find<ui::TabSheet>("TabSheet4")),
      normaGrid1(f.find<ui::StringGrid>("normaGrid1")),
      labelnorma(f.find<ui::Label>("labelnorma")),
      labelnormajmdne(f.find<ui::Label>("labelnormajmdne")),
      editnorzachod(f.find<ui::ComboBox>("editnorzachod")),
      editnorzacmin(f.find<ui::ComboBox>("editnorzacmin")),
      editnorkonhod(f.find<ui::ComboBox>("editnorkonhod")),
      editnorkonmin(f.find<ui::ComboBox>("editnorkonmin")),
      editnorfondhod(f.find<ui::ComboBox>("editnorfondhod")),
      editnorfondmin(f.find<ui::ComboBox>("editnorfondmin")),
      cfgprestavky(f.find<ui::CheckBox>("cfgprestavky")),
      cfgnocni(f.find<ui::CheckBox>("cfgnocni")),
      btnnormauloz(f.find<ui::Button>("btnnormauloz")),
      Memostatistika(f.find<ui::Memo>("Memostatistika")) {}

}  // namespace masterdata
