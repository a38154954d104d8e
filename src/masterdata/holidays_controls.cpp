/*
 * Binds each control of the holidays tab once, by its name in the window, so the tab reaches them
 * through fixed references on every event.
 */
#include "masterdata/holidays_controls.h"

namespace masterdata {

// The references cannot be reseated, so the window must outlive this object.
HolidaysControls::HolidaysControls(ui::Window& f)
    : TabSheet7(f.find<ui::TabSheet>("TabSheet7")),
      svatkyGrid1(f.find<ui::StringGrid>("svatkyGrid1")),
      Editsvatekden(f.find<ui::Edit>("Editsvatekden")),
      Editsvatekmes(f.find<ui::Edit>("Editsvatekmes")),
      Editsvatekrok(f.find<ui::Edit>("Editsvatekrok")),
      Editsvateknazev(f.find<ui::Edit>("Editsvateknazev")),
      Labelsvatek(f.find<ui::Label>("Labelsvatek")),
      btnsvatekuloz(f.find<ui::Button>("btnsvatekuloz")),
      btnsvateksmaz(f.find<ui::Button>("btnsvateksmaz")),
      btnsvateknovy(f.find<ui::Button>("btnsvateknovy")) {}

}  // namespace masterdata
