#pragma once
// The common part of every GTK view: place, size, sensitivity, visibility,
// tooltip and font of the control's widget.
#include <gtkmm/fixed.h>
#include <gtkmm/widget.h>

#include "ui/control.h"
#include "ui/gtk/gtk_application.h"

namespace ui::gtk {

// The text as GTK may draw it: GTK refuses malformed UTF-8 whole, so each byte
// that starts no character is shown as U+FFFD. The model keeps its bytes.
Glib::ustring screen_text(const std::string& text);

// Marks `widget` as the outer widget of `control`, so the focus GTK moves
// into it (or into a widget inside it) is told to the control's window.
void tag_with_control(Gtk::Widget& widget, Control& control);
// The control whose outer widget is `widget` or holds it, or nullptr.
Control* control_of(Gtk::Widget* widget);

// While alive, the view's own GTK signals do not reach the model: the view is
// mirroring a model change onto its widget.
class Mute {
  public:
    explicit Mute(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Mute() { flag_ = was_; }
    Mute(const Mute&) = delete;
    Mute& operator=(const Mute&) = delete;

  private:
    bool& flag_;
    bool was_;
};

// A view mirrors only what is on screen: a change of content (text, items,
// selection, cells, range) that arrives while its widget is off screen (a
// hidden page, a window not shown) waits, and is applied when the widget is
// mapped again. Place, size, sensitivity, visibility, hint and font apply at
// once, since they decide whether and how the widget comes on screen.
class ControlView : public View {
  public:
    ControlView(Control& control, GtkApplication& app) : control_(control), app_(app) {}
    void update(Aspect aspect) override;
    // Puts the widget into its parent's widget; called once, after construction.
    virtual void attach();
    // Starts catching up whenever the widget comes on screen; called once,
    // after attach().
    void watch_screen();
    // Mirrors the whole state once.
    void sync_all();
    // Brings the widget up to the model now, on screen or not.
    virtual void settle();
    // Applies what waited, if the widget is on screen now.
    void catch_up_if_on_screen();
    // The widget placed in the parent.
    virtual Gtk::Widget& outer() = 0;
    // The widget that takes the input.
    virtual Gtk::Widget& input_widget() { return outer(); }
    // Gives the input widget the focus when the model's focus is here.
    void show_focus();

  protected:
    // The aspects that are not common to all controls.
    virtual void update_state(Aspect) {}
    // The widget whose text takes the control's font, if any.
    virtual Gtk::Widget* text_widget() { return nullptr; }
    // After the widget took the focus from code: a list picks a row of its
    // own when it gets the focus, which the model did not choose.
    virtual void focus_taken() {}
    // Moves and sizes the widget in its parent.
    virtual void place();
    virtual void apply_visible();
    // Containers show their captions in other widgets (tab labels, titles), so
    // they mirror at once.
    virtual bool waits_off_screen() const { return true; }
    // The widget and every widget around it are mapped.
    bool on_screen();
    // Keeps a change of content for the next time the widget is shown.
    void postpone(Aspect aspect);
    Control& control() const { return control_; }
    GtkApplication& app() const { return app_; }
    bool muted_ = false;

  private:
    void apply(Aspect aspect);
    void catch_up();
    void apply_hint();
    void apply_font();
    Control& control_;
    GtkApplication& app_;
    unsigned waiting_ = 0;  // a bit per postponed aspect
};

// A view whose children sit at absolute positions in a Gtk::Fixed.
class ContainerView : public ControlView {
  public:
    using ControlView::ControlView;
    virtual Gtk::Fixed& fixed() = 0;

  protected:
    bool waits_off_screen() const override { return false; }
};

}  // namespace ui::gtk
