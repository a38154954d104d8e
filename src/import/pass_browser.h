#pragma once
// The tab "Průchody": the stored passes of one month, for all employees or one,
// in file order or sorted. It only reads.
#include "forms/context.h"
#include "import/pass_browser_controls.h"
#include "ui/controls.h"

namespace import {

// The listing shows at most this many passes of a month, the first in file
// order, so a pass file of any size lists in bounded time and memory; a real
// month holds far fewer.
inline constexpr int MAX_LISTED_PASSES = 200000;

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
