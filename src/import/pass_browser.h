#pragma once
// The tab "Průchody": the stored passes of one month, for all employees or one,
// in file order or sorted. It only reads.
#include "forms/context.h"
#include "import/pass_browser_controls.h"
#include "ui/controls.h"

namespace import {

// The sibling product's web address in the about box.
inline constexpr const char* SIBLING_WEB = "www.tarvell.cz";

class PassBrowser {
  public:
    explicit PassBrowser(forms::Context& ctx);

    void TabSheet5Show();
    void ukazpruchody();
    void Image5Click();

  private:
    void fill_periods();
    void fill_employees();
    void list_passes();

    forms::Context& ctx_;
    PassBrowserControls c_;
};

}  // namespace import
