#pragma once
// The common part of every GTK view: place, size, sensitivity, visibility,
// tooltip and font of the control's widget.
#include <gtkmm/fixed.h>
#include <gtkmm/widget.h>

#include "ui/control.h"
#include "ui/gtk/gtk_application.h"

namespace ui::gtk {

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

class ControlView : public View {
  public:
    ControlView(Control& control, GtkApplication& app) : control_(control), app_(app) {}
    void update(Aspect aspect) override;
    // Puts the widget into its parent's widget; called once, after construction.
    virtual void attach();
    // Mirrors the whole state once.
    void sync_all();
    // The widget placed in the parent.
    virtual Gtk::Widget& outer() = 0;
    // The widget that takes the input.
    virtual Gtk::Widget& input_widget() { return outer(); }

  protected:
    // The aspects that are not common to all controls.
    virtual void update_state(Aspect) {}
    // The widget whose text takes the control's font, if any.
    virtual Gtk::Widget* text_widget() { return nullptr; }
    // Moves and sizes the widget in its parent.
    virtual void place();
    virtual void apply_visible();
    Control& control() const { return control_; }
    GtkApplication& app() const { return app_; }
    bool muted_ = false;

  private:
    void apply_hint();
    void apply_font();
    Control& control_;
    GtkApplication& app_;
};

// A view whose children sit at absolute positions in a Gtk::Fixed.
class ContainerView : public ControlView {
  public:
    using ControlView::ControlView;
    virtual Gtk::Fixed& fixed() = 0;
};

}  // namespace ui::gtk
