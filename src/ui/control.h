#pragma once
// The toolkit-neutral widget layer. Each control holds its own state and raises
// its events; a backend (src/ui/gtk) mirrors the state on screen through a View
// and turns real input into the same user-input calls that tests make.
//
// Event rules:
// - user input has one path: click(), choose(i), click_cell(r, c), click_title(c),
//   type(text), toggle() ... Those run the handler inside the application's
//   handler guard;
// - programmatic setters never raise a user-only event (combo change, list click,
//   button click, grid click, page change);
// - a check box raises its change on every change of its mark, and a radio button
//   on every change of its state, from code too;
// - a tab sheet raises its show whenever it becomes the visible page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class Application;
class Window;
class Container;

// What changed in a control, so a view can refresh just that.
enum class Aspect {
    Bounds,  // left, top, width, height
    Enabled,
    Visible,
    Hint,
    Font,   // colour, bold, size
    Text,   // caption, edit text, memo lines
    Items,  // combo and list items
    Index,  // selected item, checked state, progress position, active page
    Cells,  // grid size, cells, widths, current row
    Range,  // progress min/max
    Focus,  // the control was given the keyboard focus
};

class View {
  public:
    virtual ~View() = default;
    virtual void update(Aspect aspect) = 0;
};

// Colours as 0xRRGGBB.
namespace colour {
constexpr uint32_t black = 0x000000;
constexpr uint32_t red = 0xFF0000;
constexpr uint32_t maroon = 0x800000;
constexpr uint32_t green = 0x008000;
constexpr uint32_t navy = 0x000080;
constexpr uint32_t purple = 0x800080;
constexpr uint32_t teal = 0x008080;
constexpr uint32_t blue = 0x0000FF;
constexpr uint32_t gray = 0x808080;
}  // namespace colour

class Control {
  public:
    Control(Window& window, Container* parent, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Window& window() const { return window_; }
    Container* parent() const { return parent_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void set_bounds(int left, int top, int width, int height);
    void set_top(int v) { set_bounds(left_, v, width_, height_); }
    void set_width(int v) { set_bounds(left_, top_, v, height_); }
    void set_height(int v) { set_bounds(left_, top_, width_, v); }

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool visible() const { return visible_; }
    void set_visible(bool on);
    // Whether the control can take user input: enabled and visible, and so are
    // all its parents.
    bool usable() const;

    // Whether this kind of control takes the keyboard (and so the focus).
    virtual bool takes_focus() const { return false; }
    // Whether the focus can go here now: a kind that takes it, usable, and on
    // the shown page of every page control around it.
    bool can_take_focus() const;
    // Whether the window's focus is this control.
    bool focused() const;
    // From code: gives this control the keyboard focus when it can take it.
    // Raises nothing: a grid's focus enter is the user's alone.
    void set_focus();

    const std::string& hint() const { return hint_; }
    void set_hint(std::string hint);
    void set_show_hint(bool on);
    // Whether the hint shows as a tooltip: this control or one of its parents
    // has show_hint on (a page control shows the hints of its controls).
    bool hint_shown() const;

    uint32_t font_colour() const { return font_colour_; }
    bool font_bold() const { return font_bold_; }
    int font_size() const { return font_size_; }  // points, 0 = default
    void set_font(uint32_t colour, bool bold = false, int size = 0);

    int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }

    View* view() const { return view_.get(); }
    void set_view(std::unique_ptr<View> view) { view_ = std::move(view); }

  protected:
    void changed(Aspect aspect) {
        if (view_) view_->update(aspect);
    }
    // Runs a user-raised handler inside the application's handler guard.
    void raise_user(const std::function<void()>& handler);

  private:
    Window& window_;
    Container* parent_;
    std::string name_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true, visible_ = true;
    std::string hint_;
    bool show_hint_ = false;
    uint32_t font_colour_ = colour::black;
    bool font_bold_ = false;
    int font_size_ = 0;
    int tag_ = 0;
    std::unique_ptr<View> view_;
};

// A control that holds other controls (window, panel, group box, tab sheet, page
// control, radio group). Children are laid out at absolute positions inside it.
class Container : public Control {
  public:
    using Control::Control;
    const std::vector<Control*>& children() const { return children_; }
    void add_child(Control* c) { children_.push_back(c); }

  private:
    std::vector<Control*> children_;
};

}  // namespace ui
