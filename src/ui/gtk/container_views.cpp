// Views of the containers: the toplevel window, frames, radio groups, the
// notebook and its pages.
#include <glibmm/main.h>

#include <stdexcept>

#include "ui/gtk/views.h"

namespace ui::gtk {

WindowView::WindowView(Window& window, GtkApplication& app)
    : ContainerView(window, app), model_(window) {
    window_.add(fixed_);
    // The children never make the window grow past the size the program gave it.
    fixed_.set_size_request(1, 1);
    fixed_.show();
    window_.set_position(Gtk::WIN_POS_CENTER);
    window_.set_default_size(window.width() > 0 ? window.width() : -1,
                             window.height() > 0 ? window.height() : -1);
    window_.signal_configure_event().connect(sigc::mem_fun(*this, &WindowView::on_configure),
                                             false);
    window_.signal_delete_event().connect(sigc::mem_fun(*this, &WindowView::on_delete));
    window_.signal_focus_in_event().connect(sigc::mem_fun(*this, &WindowView::on_focus_in), false);
    window_.signal_set_focus().connect(sigc::mem_fun(*this, &WindowView::on_set_focus));
    window_.signal_realize().connect([this] { this->app().apply_cursor(window_); });
    window_.signal_map().connect(sigc::mem_fun(*this, &WindowView::on_map));
}

// A window hidden and shown again maps no child anew (they stay flagged as
// mapped under the hidden toplevel), so the views that waited are told here.
void WindowView::on_map() {
    for (const auto& c : model_.controls()) {
        if (auto* view = dynamic_cast<ControlView*>(c->view())) view->catch_up_if_on_screen();
    }
}

void WindowView::place() {
    if (model_.width() <= 0 || model_.height() <= 0) return;
    int w = 0, h = 0;
    window_.get_size(w, h);
    if (w != model_.width() || h != model_.height())
        window_.resize(model_.width(), model_.height());
}

void WindowView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) window_.set_title(screen_text(model_.caption()));
}

// A window is on screen while the model says it is shown.
void WindowView::apply_visible() {
    if (model_.shown()) {
        window_.show();
    } else {
        window_.hide();
    }
}

bool WindowView::on_configure(GdkEventConfigure* event) {
    if (!muted_ && (event->width != model_.width() || event->height != model_.height())) {
        model_.resized(event->width, event->height);
    }
    return false;
}

bool WindowView::on_delete(GdkEventAny*) {
    model_.close();
    if (app().is_main(model_)) {
        app().quit_loop();
    } else {
        model_.hide();
    }
    return true;
}

bool WindowView::on_focus_in(GdkEventFocus*) {
    if (!muted_ && model_.shown()) model_.activate();
    return false;
}

// The focus GTK moves is the user's (a click, the Tab key) or the mirror of
// the model's. GTK moving it nowhere, as it does from a widget made
// insensitive, leaves the model's focus where it was.
void WindowView::on_set_focus(Gtk::Widget* focus) {
    if (Control* c = control_of(focus)) model_.focus_entered(*c);
}

FrameView::FrameView(Control& control, GtkApplication& app, const std::string* caption)
    : ContainerView(control, app), caption_(caption) {
    frame_.add(fixed_);
    fixed_.show();
    if (!caption_) frame_.set_shadow_type(Gtk::SHADOW_OUT);
}

void FrameView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text && caption_) frame_.set_label(screen_text(*caption_));
}

RadioGroupView::RadioGroupView(RadioGroup& group, GtkApplication& app)
    : ContainerView(group, app), model_(group), none_(group_) {
    frame_.add(fixed_);
    fixed_.show();
}

void RadioGroupView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) frame_.set_label(screen_text(model_.caption()));
}

PageControlView::PageControlView(PageControl& pages, GtkApplication& app)
    : ContainerView(pages, app), model_(pages) {
    notebook_.signal_switch_page().connect(sigc::mem_fun(*this, &PageControlView::on_switch_page));
}

Gtk::Fixed& PageControlView::fixed() {
    throw std::logic_error("only tab sheets go into page control " + model_.name());
}

void PageControlView::append(Gtk::Widget& page, const std::string& caption) {
    Mute mute(muted_);
    notebook_.append_page(page, screen_text(caption));
    show_model_page();
}

void PageControlView::set_caption(Gtk::Widget& page, const std::string& caption) {
    notebook_.set_tab_label_text(page, screen_text(caption));
}

void PageControlView::show_model_page() {
    const int active = model_.active_index();
    if (active >= 0 && active < notebook_.get_n_pages() && notebook_.get_current_page() != active) {
        notebook_.set_current_page(active);
    }
}

void PageControlView::update_state(Aspect aspect) {
    if (aspect == Aspect::Index) show_model_page();
}

void PageControlView::on_switch_page(GtkNotebookPage*, guint index) {
    if (muted_) return;
    // Before the notebook is on screen, GTK switches pages by itself as they are
    // shown; that is no user's choice, so the model's page is put back instead.
    const bool on_screen = gtk_widget_get_mapped(GTK_WIDGET(notebook_.gobj()));
    if (on_screen) model_.choose_page(static_cast<int>(index));
    if (model_.active_index() != static_cast<int>(index)) {
        // The model kept its page: switch back once GTK has finished this switch.
        restore_.disconnect();
        restore_ = Glib::signal_idle().connect([this] {
            Mute mute(muted_);
            show_model_page();
            return false;
        });
    }
}

TabSheetView::TabSheetView(TabSheet& sheet, GtkApplication& app)
    : ContainerView(sheet, app), model_(sheet) {}

PageControlView& TabSheetView::pages_view() {
    auto* view = dynamic_cast<PageControlView*>(model_.pages().view());
    if (!view) throw std::logic_error("tab sheet " + model_.name() + " has no realized pages");
    return *view;
}

void TabSheetView::attach() {
    fixed_.show();
    pages_view().append(fixed_, model_.caption());
}

void TabSheetView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) pages_view().set_caption(fixed_, model_.caption());
}

}  // namespace ui::gtk
