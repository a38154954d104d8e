/*
 * Looks up each statement tab control once by its name on the form. Every reader of the tab then
 * shares these same references.
 */
#include "statement/statement_controls.h"

namespace statement {

// Each reference points into the window's own controls, so it is only valid as long as the window
// is.
StatementControls::StatementControls(ui::Window& f)
    : TabSheet2(f.find<ui::TabSheet>("TabSheet2")),
      prohlboxzam(f.find<ui::ComboBox>("prohlboxzam")),
      prohlboxmes(f.find<ui::ComboBox>("prohlboxmes")),
      prohlboxrok(f.find<ui::ComboBox>("prohlboxrok")),
      prohlGrid(f.find<ui::StringGrid>("prohlGrid")),
      prohlsumar(f.find<ui::Label>("prohlsumar")),
      prohlsumar2(f.find<ui::Label>("prohlsumar2")),
      vypistisk(f.find<ui::Image>("vypistisk")),
      ikonatisk(f.find<ui::Image>("ikonatisk")),
      exportcsv(f.find<ui::Image>("exportcsv")) {}

}  // namespace statement
