// Radio buttons and their groups: one checked button per group.
#include "ui/controls.h"

namespace ui {

RadioButton::RadioButton(Window& window, RadioGroup* group, std::string name)
    : Control(window, group, std::move(name)), group_(group) {
    group_->buttons_.push_back(this);
}

void RadioButton::set_caption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    changed(Aspect::Text);
}

void RadioButton::set_state(bool on) {
    checked_ = on;
    changed(Aspect::Index);
}

RadioButton* RadioButton::checked_sibling() const {
    for (RadioButton* b : group_->buttons_) {
        if (b != this && b->checked_) return b;
    }
    return nullptr;
}

// Both states change before any handler runs, so every handler sees the group
// as it now is; the newly checked button's handler runs first.
void RadioButton::set_checked(bool on) {
    if (on == checked_) return;
    RadioButton* previous = on ? checked_sibling() : nullptr;
    set_state(on);
    if (previous) previous->set_state(false);
    if (on_change) on_change();
    if (previous && previous->on_change) previous->on_change();
}

void RadioButton::choose() {
    if (!usable() || checked_) return;
    RadioButton* previous = checked_sibling();
    set_state(true);
    if (previous) previous->set_state(false);
    raise_user(on_change);
    if (previous) previous->raise_user(previous->on_change);
}

void RadioGroup::set_caption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    changed(Aspect::Text);
}

int RadioGroup::item_index() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->checked()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ui
