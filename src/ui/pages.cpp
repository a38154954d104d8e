// Page controls and their tab sheets: a sheet's show handler runs whenever it
// becomes the visible page; the page change handler only for the user's switch.
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

// Each sheet appends itself to its page control, so pages keep construction order and the first
// sheet becomes the active one; pages must not be null.
TabSheet::TabSheet(Window& window, PageControl* pages, std::string name)
    : Container(window, pages, std::move(name)), pages_(pages) {
    pages_->pages_.push_back(this);
    if (pages_->active_ < 0) pages_->active_ = 0;
}

void TabSheet::set_caption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    changed(Aspect::Text);
}

int TabSheet::page_index() const {
    const auto& pages = pages_->pages_;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == this) return static_cast<int>(i);
    }
    // -1 when the sheet is not among the pages.
    return -1;
}

bool PageControl::valid_page(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < pages_.size();
}

void PageControl::set_active(int i) {
    // From code: no change handler, and a show handler only once the window is shown.
    if (!valid_page(i) || i == active_) return;
    active_ = i;
    changed(Aspect::Index);
    if (!window().shown()) return;
    TabSheet& page = *pages_[static_cast<std::size_t>(i)];
    if (page.on_show) page.on_show();
}

void PageControl::choose_page(int i) {
    // Ignored while unusable, or for an invalid or already active page; on_change runs before the
    // sheet's on_show.
    if (!usable() || !valid_page(i) || i == active_) return;
    active_ = i;
    changed(Aspect::Index);
    raise_user(on_change);
    TabSheet& page = *pages_[static_cast<std::size_t>(i)];
    raise_user(page.on_show);
}

void PageControl::show_active() {
    if (TabSheet* page = active_page()) raise_user(page->on_show);
}

}  // namespace ui
