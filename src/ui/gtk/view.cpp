/*
 * Mirrors a control's model state onto its GTK widget. update() sends each aspect either straight
 * to apply() or, for content aspects (range, items, text, index, cells) on a view that waits while
 * off screen, into the waiting_ bit mask when the widget or any widget around it is unmapped.
 * watch_screen() connects the map signal to catch_up(), which replays the waiting aspects in
 * CONTENT order. apply() runs under Mute so the GTK signals it triggers are not fed back to the
 * model. tag_with_control() and control_of() link a widget to its control through GObject data.
 */
#include "ui/gtk/view.h"

#include <gdkmm/color.h>
#include <pangomm/fontdescription.h>

#include <gtk/gtk.h>

#include <stdexcept>

#include "base/utf8.h"

namespace ui::gtk {

namespace {

// Spreads each 8-bit channel of a 0xRRGGBB value over GDK's 16-bit range: times 257 maps 0xFF to
// 0xFFFF and 0x80 to 0x8080.
Gdk::Color to_gdk(uint32_t rgb) {
    Gdk::Color c;
    c.set_rgb(static_cast<gushort>(((rgb >> 16) & 0xFF) * 257),
              static_cast<gushort>(((rgb >> 8) & 0xFF) * 257),
              static_cast<gushort>((rgb & 0xFF) * 257));
    return c;
}

ContainerView& parent_view(const Control& control) {
    // The parent's view must already exist and be a ContainerView, since its Fixed receives the
    // widget.
    auto* view =
        control.parent() ? dynamic_cast<ContainerView*>(control.parent()->view()) : nullptr;
    // Also reached for a control with no parent at all, so place() and attach() must not run for a
    // toplevel.
    if (!view) throw std::logic_error("control " + control.name() + " has no realized parent");
    return *view;
}

// A size of 0 in the layout means "as big as the widget needs".
int size_or_natural(int v) {
    // -1 is GTK's unset size request, so 0 or below gives the natural size; 120 stays 120.
    return v > 0 ? v : -1;
}

// The aspects that may wait while the widget is off screen, in the order they
// are caught up: the items before the selection among them, the range before
// the position in it.
constexpr Aspect CONTENT[] = {Aspect::Range, Aspect::Items, Aspect::Text, Aspect::Index,
                              Aspect::Cells};

unsigned bit(Aspect aspect) {
    // Each Aspect value must stay below the bit width of unsigned for the mask to hold it.
    return 1u << static_cast<unsigned>(aspect);
}

bool is_content(Aspect aspect) {
    for (Aspect a : CONTENT) {
        if (a == aspect) return true;
    }
    return false;
}

constexpr const char* CONTROL_KEY = "kalvino-control";

}  // namespace

void tag_with_control(Gtk::Widget& widget, Control& control) {
    g_object_set_data(G_OBJECT(widget.gobj()), CONTROL_KEY, &control);
}

Control* control_of(Gtk::Widget* widget) {
    // Walks up through the ancestors and returns the first tagged one, so focus in an inner
    // widget, such as a tree inside its scrolled window, maps to the control; a null widget gives
    // nullptr.
    for (GtkWidget* w = widget ? widget->gobj() : nullptr; w; w = gtk_widget_get_parent(w)) {
        if (void* c = g_object_get_data(G_OBJECT(w), CONTROL_KEY)) return static_cast<Control*>(c);
    }
    return nullptr;
}

Glib::ustring screen_text(const std::string& text) {
    return Glib::ustring(base::utf8::with_replacements(text));
}

void ControlView::update(Aspect aspect) {
    // Example: a text change for an edit on a hidden notebook page sets the Text bit and returns;
    // a container or memo never waits.
    if (is_content(aspect) && waits_off_screen() && !on_screen()) {
        postpone(aspect);
        return;
    }
    apply(aspect);
}

void ControlView::postpone(Aspect aspect) {
    waiting_ |= bit(aspect);
}

bool ControlView::on_screen() {
    // Any unmapped widget on the chain up to the toplevel makes the whole check false.
    for (GtkWidget* w = outer().gobj(); w; w = gtk_widget_get_parent(w)) {
        if (!gtk_widget_get_mapped(w)) return false;
    }
    return true;
}

void ControlView::watch_screen() {
    outer().signal_map().connect(sigc::mem_fun(*this, &ControlView::catch_up));
}

void ControlView::catch_up() {
    // The mask is cleared before applying, so an aspect postponed again while applying is kept for
    // the next catch-up rather than wiped out.
    const unsigned waiting = waiting_;
    waiting_ = 0;
    for (Aspect a : CONTENT) {
        if (waiting & bit(a)) apply(a);
    }
}

void ControlView::catch_up_if_on_screen() {
    // The cheap mask test comes first, so the widget tree is walked only when something waits.
    if (waiting_ && on_screen()) catch_up();
}

void ControlView::settle() {
    // Unlike catch_up_if_on_screen(), this ignores whether the widget is mapped.
    catch_up();
}

void ControlView::apply(Aspect aspect) {
    // Held across the whole switch, so every signal raised by set_sensitive, set_visible and the
    // subclass setters sees muted_ set.
    Mute mute(muted_);
    switch (aspect) {
        case Aspect::Bounds:
            place();
            break;
        case Aspect::Enabled:
            outer().set_sensitive(control_.enabled());
            // GTK drops the focus of a widget made insensitive; a control
            // enabled again with the model's focus still on it takes it back.
            if (control_.enabled()) show_focus();
            break;
        case Aspect::Focus:
            show_focus();
            break;
        case Aspect::Visible:
            apply_visible();
            break;
        case Aspect::Hint:
            apply_hint();
            break;
        case Aspect::Font:
            apply_font();
            break;
        default:
            // Content and kind-specific aspects go to the subclass.
            update_state(aspect);
            break;
    }
}

void ControlView::show_focus() {
    // The model decides the focus; the widget only follows it.
    if (!control_.focused() || !control_.can_take_focus()) return;
    Mute mute(muted_);
    Gtk::Widget& w = input_widget();
    // An already focused widget is not grabbed again, and an insensitive one cannot take the
    // focus.
    if (w.is_focus() || !w.is_sensitive()) return;
    w.grab_focus();
    // Runs only after a real grab, so a list can undo the row GTK picked on focus.
    focus_taken();
}

void ControlView::attach() {
    // Only the position is set here; the size request comes with the Bounds aspect in place().
    parent_view(control_).fixed().put(outer(), control_.left(), control_.top());
}

void ControlView::place() {
    parent_view(control_).fixed().move(outer(), control_.left(), control_.top());
    outer().set_size_request(size_or_natural(control_.width()), size_or_natural(control_.height()));
}

void ControlView::apply_visible() {
    outer().set_visible(control_.visible());
}

void ControlView::sync_all() {
    // Visible comes last: content set before it may wait while the widget is unmapped, and is
    // applied once showing maps the widget and catch_up() runs.
    for (Aspect a : {Aspect::Bounds, Aspect::Enabled, Aspect::Hint, Aspect::Font, Aspect::Range,
                     Aspect::Items, Aspect::Text, Aspect::Index, Aspect::Cells, Aspect::Visible}) {
        update(a);
    }
}

void ControlView::apply_hint() {
    Gtk::Widget& w = input_widget();
    // A hidden or empty hint removes the tooltip rather than leaving an empty one.
    if (control_.hint_shown() && !control_.hint().empty()) {
        w.set_tooltip_text(screen_text(control_.hint()));
    } else {
        w.set_has_tooltip(false);
    }
}

void ControlView::apply_font() {
    Gtk::Widget* w = text_widget();
    // Views that draw no text of their own keep the theme's colours and font.
    if (!w) return;
    w->modify_fg(Gtk::STATE_NORMAL, to_gdk(control_.font_colour()));
    // Lists, grids and memos draw their cells in the text colour.
    w->modify_text(Gtk::STATE_NORMAL, to_gdk(control_.font_colour()));
    // A partial description: what it leaves unset keeps the theme's value.
    Pango::FontDescription font;
    font.set_weight(control_.font_bold() ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL);
    // Points times Pango::SCALE, so 10 becomes 10240; a size of 0 or below keeps the theme's size.
    if (control_.font_size() > 0) font.set_size(control_.font_size() * Pango::SCALE);
    w->modify_font(font);
}

}  // namespace ui::gtk
