// Labels, edits, memos, buttons, check boxes, progress bars, images and group
// boxes: controls with a single piece of state.
#include <algorithm>

#include "base/utf8.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

namespace {

// Sets `field` and tells the view, only when the value really changes.
template <typename T>
bool assign(T& field, T value) {
    // Returns whether the field changed, so callers tell the view only on a real change; setting a
    // caption to its current text does nothing.
    if (field == value) return false;
    field = std::move(value);
    return true;
}

}  // namespace

void Label::set_caption(std::string text) {
    if (assign(caption_, std::move(text))) changed(Aspect::Text);
}

void Edit::set_text(std::string text) {
    if (assign(text_, std::move(text))) changed(Aspect::Text);
}

void Edit::type(const std::string& text) {
    if (!usable() || read_only_) return;
    // A max_length_ above zero limits the typed text through base::utf8::prefix; zero or less
    // takes the text whole.
    std::string typed =
        max_length_ > 0 ? base::utf8::prefix(text, static_cast<std::size_t>(max_length_)) : text;
    // A typed text equal to the current one raises neither a change nor on_change.
    if (typed == text_) return;
    text_ = std::move(typed);
    changed(Aspect::Text);
    // Typing reports through raise_user, while set_text changes the text without calling any
    // handler.
    raise_user(on_change);
}

void Memo::set_lines(std::vector<std::string> lines) {
    if (assign(lines_, std::move(lines))) changed(Aspect::Text);
}

void Memo::clear() {
    if (lines_.empty()) return;
    // Cleared lines are kept in spare_ so that later appends reuse their strings.
    for (std::string& line : lines_) spare_.push_back(std::move(line));
    lines_.clear();
    changed(Aspect::Text);
}

void Memo::append(std::string_view line) {
    if (spare_.empty()) {
        lines_.emplace_back(line);
    } else {
        lines_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        // assign reuses the spare string's existing buffer for the new content.
        lines_.back().assign(line);
    }
    // Appending always notifies, even for an empty line, because the line count has changed.
    changed(Aspect::Text);
}

void Button::set_caption(std::string text) {
    if (assign(caption_, std::move(text))) changed(Aspect::Text);
}

void Button::click() {
    if (!usable()) return;
    // Focus enters the button before its handler runs; if the handler leaves it focused but
    // unusable, focus moves on.
    window().focus_entered(*this);
    raise_user(on_click);
    if (focused() && !usable()) move_focus_on();
}

void CheckBox::set_caption(std::string text) {
    if (assign(caption_, std::move(text))) changed(Aspect::Text);
}

void CheckBox::set_checked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    changed(Aspect::Index);
    // A programmatic change calls on_change directly, while toggle goes through raise_user.
    if (on_change) on_change();
}

void CheckBox::toggle() {
    if (!usable()) return;
    checked_ = !checked_;
    changed(Aspect::Index);
    raise_user(on_change);
}

void ProgressBar::set_range(int min, int max) {
    // Reversed bounds are swapped: set_range(10, 0) becomes 0..10, and a position of 15 is clamped
    // to 10.
    if (max < min) std::swap(min, max);
    const int pos = std::clamp(position_, min, max);
    // Nothing is reported unless a bound or the clamped position actually differs.
    if (min == min_ && max == max_ && pos == position_) return;
    min_ = min;
    max_ = max;
    position_ = pos;
    changed(Aspect::Range);
}

void ProgressBar::set_position(int pos) {
    // With a range of 0..100, set_position(150) stores 100 and set_position(-5) stores 0.
    if (assign(position_, std::clamp(pos, min_, max_))) changed(Aspect::Index);
}

void Image::set_icon(std::string icon) {
    if (assign(icon_, std::move(icon))) changed(Aspect::Text);
}

void Image::click() {
    if (usable()) raise_user(on_click);
}

void Image::double_click() {
    if (usable()) raise_user(on_double_click);
}

void GroupBox::set_caption(std::string text) {
    if (assign(caption_, std::move(text))) changed(Aspect::Text);
}

}  // namespace ui
