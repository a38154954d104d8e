/*
 * Keeps the state that every control shares: each setter stores a value and tells the view of the
 * changed aspect only when the value differs, while usable() and hint_shown() walk up the parent
 * chain. A control registers with its parent when built, and its user-raised handlers go through
 * the application's guard.
 */
#include "ui/control.h"

#include "ui/application.h"
#include "ui/window.h"

namespace ui {

Control::Control(Window& window, Container* parent, std::string name)
    : window_(window), parent_(parent), name_(std::move(name)) {
    if (parent_) parent_->add_child(this);
}

void Control::set_bounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Aspect::Bounds);
}

void Control::set_enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    changed(Aspect::Enabled);
}

void Control::set_visible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    changed(Aspect::Visible);
}

bool Control::usable() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->enabled_ || !c->visible_) return false;
    }
    return true;
}

void Control::set_hint(std::string hint) {
    if (hint == hint_) return;
    hint_ = std::move(hint);
    changed(Aspect::Hint);
}

// The hint and its show flag share the Hint aspect, so a view refreshes the tooltip for either.
void Control::set_show_hint(bool on) {
    if (on == show_hint_) return;
    show_hint_ = on;
    changed(Aspect::Hint);
}

bool Control::hint_shown() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (c->show_hint_) return true;
    }
    return false;
}

void Control::set_font(uint32_t colour, bool bold, int size) {
    if (colour == font_colour_ && bold == font_bold_ && size == font_size_) return;
    font_colour_ = colour;
    font_bold_ = bold;
    font_size_ = size;
    changed(Aspect::Font);
}

void Control::raise_user(const std::function<void()>& handler) {
    // An empty handler never reaches the guard, so no guard preparation runs for an event nobody
    // handles.
    if (!handler) return;
    window_.app().guard(handler);
}

}  // namespace ui
