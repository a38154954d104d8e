#pragma once
// A top-level window: the owner and registry of its controls.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"

namespace ui {

class Window : public Container {
  public:
    Window(Application& app, std::string name);

    Application& app() const { return app_; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);

    // Creates a control of kind T under `parent` (nullptr = the window itself)
    // and registers it under its name, which must be unique in the window.
    template <typename T, typename... Args>
    T& add(Container* parent, const std::string& name, Args&&... args) {
        check_name(name);
        auto c = make<T>(parent, name, std::forward<Args>(args)...);
        T& ref = *c;
        register_control(std::move(c));
        return ref;
    }

    // The control registered under `name`; throws std::logic_error on an
    // unknown name or a control of another kind.
    template <typename T>
    T& find(const std::string& name) const {
        auto it = by_name_.find(name);
        if (it == by_name_.end()) throw std::logic_error("no control named " + name);
        auto* c = dynamic_cast<T*>(it->second);
        if (!c) throw std::logic_error("control " + name + " is of another kind");
        return *c;
    }
    bool has(const std::string& name) const { return by_name_.count(name) != 0; }
    // Every control in creation order (parents before their children).
    const std::vector<std::unique_ptr<Control>>& controls() const { return owned_; }

    // The control that has the keyboard focus, or nullptr. A control that is
    // disabled for a while keeps it (the toolkit may drop it meanwhile), so a
    // button that disables itself during its click and enables itself again
    // still has it.
    Control* focused() const { return focused_; }
    // User input: the user put the focus on `c` (a click, the Tab key).
    void focus_entered(Control& c) { focused_ = &c; }
    // The controls that take the focus, in the order the Tab key goes
    // through them, whatever their state.
    std::vector<Control*> tab_order() const;
    // The first control after `from` in Tab order (coming round from the
    // start) that can take the focus now, or nullptr.
    Control* next_in_tab_order(const Control& from) const;

    // Shown state. show() makes the window visible; the first show makes the
    // active page of every page control visible (its on_show runs).
    bool shown() const { return shown_; }
    void show();
    void hide();
    // The window was brought to the front or shown: runs on_activate.
    void activate();

    // The window's size changed (the user dragged it, or it was first shown):
    // runs on_resize in the guard.
    void resized(int width, int height);
    // The user asked to close the window: runs on_close in the guard.
    void close();

    std::function<void()> on_resize;
    std::function<void()> on_activate;
    // The user asked to close the window (the backend then ends the loop for
    // the main window).
    std::function<void()> on_close;

  private:
    template <typename T, typename... Args>
    std::unique_ptr<T> make(Container* parent, const std::string& name, Args&&... args) {
        if constexpr (std::is_same_v<T, RadioButton>) {
            auto* group = dynamic_cast<RadioGroup*>(parent);
            if (!group) throw std::logic_error("radio button " + name + " needs a radio group");
            return std::make_unique<T>(*this, group, name, std::forward<Args>(args)...);
        } else if constexpr (std::is_same_v<T, TabSheet>) {
            auto* pages = dynamic_cast<PageControl*>(parent);
            if (!pages) throw std::logic_error("tab sheet " + name + " needs a page control");
            return std::make_unique<T>(*this, pages, name, std::forward<Args>(args)...);
        } else {
            return std::make_unique<T>(*this, parent ? parent : this, name,
                                       std::forward<Args>(args)...);
        }
    }
    // Throws std::logic_error when `name` is taken (before anything is built).
    void check_name(const std::string& name) const;
    void register_control(std::unique_ptr<Control> c);

    friend class Control;  // sets the focus

    Application& app_;
    Control* focused_ = nullptr;
    std::string caption_;
    bool shown_ = false;
    bool ever_shown_ = false;
    std::vector<std::unique_ptr<Control>> owned_;
    std::unordered_map<std::string, Control*> by_name_;
};

}  // namespace ui
