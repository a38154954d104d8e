/*
 * Looks up each control on the form by its name once, at construction, and keeps a reference to
 * it, so the handlers never search the form again.
 */
#include "import/pass_browser_controls.h"

namespace import {

PassBrowserControls::PassBrowserControls(ui::Window& f)
    : TabSheet5(f.find<ui::TabSheet>("TabSheet5")),
      pruchodyboxobdobi(f.find<ui::ComboBox>("pruchodyboxobdobi")),
      pruchodyboxzam(f.find<ui::ComboBox>("pruchodyboxzam")),
      pruchodyboxtrid(f.find<ui::ComboBox>("pruchodyboxtrid")),
      pruchodypocet(f.find<ui::Label>("pruchodypocet")),
      Image5(f.find<ui::Image>("Image5")),
      pruchodyGrid1(f.find<ui::StringGrid>("pruchodyGrid1")) {}

}  // namespace import
