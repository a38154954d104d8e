// The keyboard focus: which control has it, the Tab order, and where the
// focus goes when a click disables the button that had it.
#include <algorithm>

#include "ui/controls.h"
#include "ui/tab_order.h"
#include "ui/window.h"

namespace ui {

namespace {

// Controls whose tops differ by less than this stand in one row: the layouts
// put a check box a few pixels lower than the buttons beside it.
constexpr int ROW_SLACK = 8;

void add_in_tab_order(const Container& container, std::vector<Control*>& order) {
    for (Control* c : reading_order(container)) {
        if (c->takes_focus()) order.push_back(c);
        if (auto* inner = dynamic_cast<const Container*>(c)) add_in_tab_order(*inner, order);
    }
}

bool on_shown_pages(const Control& c) {
    for (const Control* p = &c; p; p = p->parent()) {
        auto* sheet = dynamic_cast<const TabSheet*>(p);
        if (sheet && sheet->pages().active_page() != sheet) return false;
    }
    return true;
}

}  // namespace

std::vector<Control*> reading_order(const Container& container) {
    std::vector<Control*> order = container.children();
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->top() < b->top(); });
    auto row_begin = order.begin();
    while (row_begin != order.end()) {
        const int row_top = (*row_begin)->top();
        auto row_end = std::find_if(row_begin, order.end(), [&](const Control* c) {
            return c->top() >= row_top + ROW_SLACK;
        });
        std::stable_sort(row_begin, row_end,
                         [](const Control* a, const Control* b) { return a->left() < b->left(); });
        row_begin = row_end;
    }
    return order;
}

bool Control::can_take_focus() const {
    return takes_focus() && usable() && on_shown_pages(*this);
}

bool Control::focused() const {
    return window_.focused() == this;
}

void Control::set_focus() {
    if (!can_take_focus()) return;
    window_.focused_ = this;
    changed(Aspect::Focus);
}

std::vector<Control*> Window::tab_order() const {
    std::vector<Control*> order;
    add_in_tab_order(*this, order);
    return order;
}

Control* Window::next_in_tab_order(const Control& from) const {
    const std::vector<Control*> order = tab_order();
    const auto at = std::find(order.begin(), order.end(), &from);
    if (at == order.end()) return nullptr;
    for (auto it = std::next(at); it != order.end(); ++it) {
        if ((*it)->can_take_focus()) return *it;
    }
    for (auto it = order.begin(); it != at; ++it) {
        if ((*it)->can_take_focus()) return *it;
    }
    return nullptr;
}

void Button::move_focus_on() {
    Control* next = work_goes_on_ && work_goes_on_->can_take_focus()
                        ? work_goes_on_
                        : window().next_in_tab_order(*this);
    if (next) next->set_focus();
}

}  // namespace ui
