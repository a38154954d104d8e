/*
 * Builds the GTK widgets for a window and hands each control its view. realize creates the
 * toplevel view and applies its bounds, enabled state, hint and text. It then makes one view per
 * control, chosen by the control's kind, and installs it. Next it sets the Tab focus chains, and
 * only then shows the toplevel. widget_of and gtk_window_of find the widgets again through the
 * controls' view pointers.
 */
#include "ui/gtk/realize.h"

#include <gtk/gtk.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ui/gtk/views.h"
#include "ui/tab_order.h"

namespace ui::gtk {

namespace {

template <typename T>
T* as(Control& c) {
    return dynamic_cast<T*>(&c);
}

// The view for a control, by its kind (the most derived kinds first).
std::unique_ptr<ControlView> make_view(Control& c, GtkApplication& app) {
    // dynamic_cast also matches any class derived from the named kind, so a derived kind listed
    // after its base would get the base's view.
    if (auto* x = as<RadioButton>(c)) return std::make_unique<RadioButtonView>(*x, app);
    if (auto* x = as<RadioGroup>(c)) return std::make_unique<RadioGroupView>(*x, app);
    if (auto* x = as<TabSheet>(c)) return std::make_unique<TabSheetView>(*x, app);
    if (auto* x = as<PageControl>(c)) return std::make_unique<PageControlView>(*x, app);
    if (auto* x = as<GroupBox>(c)) return std::make_unique<FrameView>(*x, app, &x->caption());
    if (auto* x = as<Panel>(c)) return std::make_unique<FrameView>(*x, app, nullptr);
    if (auto* x = as<Label>(c)) return std::make_unique<LabelView>(*x, app);
    if (auto* x = as<Edit>(c)) return std::make_unique<EditView>(*x, app);
    if (auto* x = as<Memo>(c)) return std::make_unique<MemoView>(*x, app);
    if (auto* x = as<Button>(c)) return std::make_unique<ButtonView>(*x, app);
    if (auto* x = as<CheckBox>(c)) return std::make_unique<CheckBoxView>(*x, app);
    if (auto* x = as<ComboBox>(c)) return std::make_unique<ComboBoxView>(*x, app);
    if (auto* x = as<ListBox>(c)) return std::make_unique<ListBoxView>(*x, app);
    if (auto* x = as<StringGrid>(c)) return std::make_unique<StringGridView>(*x, app);
    if (auto* x = as<ProgressBar>(c)) return std::make_unique<ProgressBarView>(*x, app);
    if (auto* x = as<Image>(c)) return std::make_unique<ImageView>(*x, app);
    throw std::logic_error("no GTK view for control " + c.name());
}

void install(Control& control, std::unique_ptr<ControlView> view) {
    // The reference is taken before the move because the unique_ptr is empty afterwards. The steps
    // run in order: attach, tag the outer widget with the control, watch the screen, then sync
    // every aspect.
    ControlView& v = *view;
    control.set_view(std::move(view));
    v.attach();
    tag_with_control(v.outer(), control);
    v.watch_screen();
    v.sync_all();
}

// The Tab key goes through a container's children in reading order; left to
// itself GTK orders them by their middles, so a tall list beside a column of
// edits would come after them all.
void set_focus_chain(const Container& container) {
    auto* view = dynamic_cast<ContainerView*>(container.view());
    // The notebook moves between its pages itself.
    if (!view || dynamic_cast<const PageControl*>(&container)) return;
    // Prepending is constant time, and the reverse below restores reading order. GTK copies the
    // chain, so the list cells are freed here.
    GList* chain = nullptr;
    for (const Control* c : reading_order(container)) {
        // A child with no ControlView is left out of the chain.
        if (auto* child = dynamic_cast<ControlView*>(c->view())) {
            chain = g_list_prepend(chain, child->outer().gobj());
        }
    }
    chain = g_list_reverse(chain);
    gtk_container_set_focus_chain(GTK_CONTAINER(view->fixed().gobj()), chain);
    g_list_free(chain);
}

}  // namespace

void realize(Window& window) {
    auto* app = dynamic_cast<GtkApplication*>(&window.app());
    if (!app) throw std::logic_error("window " + window.name() + " needs a GtkApplication");
    // A second call throws rather than giving the window a second toplevel.
    if (window.view()) throw std::logic_error("window " + window.name() + " is realized already");
    // The toplevel first, shown last, so it appears with all its children.
    auto top = std::make_unique<WindowView>(window, *app);
    WindowView& top_view = *top;
    window.set_view(std::move(top));
    for (Aspect a : {Aspect::Bounds, Aspect::Enabled, Aspect::Hint, Aspect::Text}) {
        top_view.update(a);
    }
    // Views are made in the order of window.controls(). A radio group must come before its
    // buttons, because RadioButtonView throws when its group has no view yet.
    for (const auto& c : window.controls()) install(*c, make_view(*c, *app));
    set_focus_chain(window);
    for (const auto& c : window.controls()) {
        if (auto* container = as<Container>(*c)) set_focus_chain(*container);
    }
    top_view.update(Aspect::Visible);
}

Gtk::Widget* widget_of(const Control& control) {
    auto* view = dynamic_cast<ControlView*>(control.view());
    if (!view) return nullptr;
    view->settle();
    return &view->input_widget();
}

Gtk::Window* gtk_window_of(const Window& window) {
    auto* view = dynamic_cast<WindowView*>(window.view());
    return view ? &view->gtk_window() : nullptr;
}

}  // namespace ui::gtk
