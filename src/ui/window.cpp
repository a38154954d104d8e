/*
 * Implements a window that owns the controls it creates, finds them by name and tracks whether it
 * is shown; user events run their handlers through raise_user.
 */
#include "ui/window.h"

#include "ui/application.h"

namespace ui {

Window::Window(Application& app, std::string name)
    : Container(*this, nullptr, std::move(name)), app_(app) {}

void Window::set_caption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    changed(Aspect::Text);
}

// Unnamed controls are allowed and simply not registered.
void Window::check_name(const std::string& name) const {
    // The window's own name counts as taken too, so no control can share it.
    if (!name.empty() && (by_name_.count(name) || name == this->name())) {
        throw std::logic_error("control name " + name + " is already taken");
    }
}

void Window::register_control(std::unique_ptr<Control> c) {
    if (!c->name().empty()) by_name_[c->name()] = c.get();
    owned_.push_back(std::move(c));
}

void Window::show() {
    if (shown_) return;
    shown_ = true;
    changed(Aspect::Visible);
    // Later shows stop here, so page controls reveal their active page only on the first show.
    if (ever_shown_) return;
    ever_shown_ = true;
    for (const auto& c : owned_) {
        if (auto* pages = dynamic_cast<PageControl*>(c.get())) pages->show_active();
    }
}

void Window::hide() {
    if (!shown_) return;
    shown_ = false;
    changed(Aspect::Visible);
}

void Window::activate() {
    raise_user(on_activate);
}

void Window::resized(int width, int height) {
    // The new size is set before on_resize runs, so the handler sees it.
    set_bounds(left(), top(), width, height);
    raise_user(on_resize);
}

void Window::close() {
    raise_user(on_close);
}

}  // namespace ui
