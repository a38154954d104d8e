// Views of the pick lists: combo box and list box.
#include <gtk/gtk.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/treeselection.h>

#include "ui/gtk/views.h"

namespace ui::gtk {

namespace {

constexpr const char* COMBO_WIDGET_NAME = "kalvino-combo";

// The layouts give pick lists the height of an edit. The theme's button
// borders, focus padding and inner border leave too little of it for a line
// of text, so the combo box and its button get thinner ones (above any theme).
void install_combo_style() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    gtk_rc_parse_string(
        "style \"kalvino-combo\" {\n"
        "  xthickness = 1\n"
        "  ythickness = 1\n"
        "  GtkButton::inner-border = {1, 1, 0, 0}\n"
        "  GtkWidget::focus-padding = 0\n"
        "  GtkComboBox::appears-as-list = 0\n"
        "  GtkComboBox::arrow-size = 11\n"
        "}\n"
        "widget \"*.kalvino-combo\" style : highest \"kalvino-combo\"\n"
        "widget \"*.kalvino-combo.*\" style : highest \"kalvino-combo\"\n");
}

// The closed combo shows a text wider than its room with the middle left out,
// so an employee item keeps its personal number in view; the open list shows
// every item whole. The layout may be a tree view column, which is no widget,
// so it is compared as a plain pointer.
void ellipsize_closed_only(GtkCellLayout* layout, GtkCellRenderer* cell, GtkTreeModel*,
                           GtkTreeIter*, gpointer combo) {
    const bool closed =
        static_cast<void*>(layout) == static_cast<void*>(gtk_bin_get_child(GTK_BIN(combo)));
    g_object_set(cell, "ellipsize", closed ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_NONE,
                 nullptr);
}

}  // namespace

ComboBoxView::ComboBoxView(ComboBox& combo, GtkApplication& app)
    : ControlView(combo, app), model_(combo) {
    install_combo_style();
    combo_.set_name(COMBO_WIDGET_NAME);
    for (Gtk::CellRenderer* cell : combo_.get_cells()) {
        // The text's own padding: none above and below, one pixel at the sides.
        cell->property_xpad() = 1;
        cell->property_ypad() = 0;
        gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(combo_.gobj()), cell->gobj(),
                                           ellipsize_closed_only, combo_.gobj(), nullptr);
    }
    combo_.signal_changed().connect(sigc::mem_fun(*this, &ComboBoxView::on_changed));
}

void ComboBoxView::show_model_index() {
    if (combo_.get_active_row_number() == model_.item_index()) return;
    if (model_.item_index() < 0) {
        combo_.unset_active();
    } else {
        combo_.set_active(model_.item_index());
    }
}

void ComboBoxView::update_state(Aspect aspect) {
    if (aspect == Aspect::Items) {
        combo_.remove_all();
        for (const std::string& item : model_.items()) combo_.append(screen_text(item));
        show_model_index();
    }
    if (aspect == Aspect::Index) show_model_index();
}

void ComboBoxView::on_changed() {
    if (muted_) return;
    const int chosen = combo_.get_active_row_number();
    if (chosen >= 0) model_.choose(chosen);
    Mute mute(muted_);
    show_model_index();
}

TreeViewBase::TreeViewBase(Control& control, GtkApplication& app) : ControlView(control, app) {
    scroller_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller_.set_shadow_type(Gtk::SHADOW_IN);
    scroller_.add(tree_);
    tree_.show();
    tree_.get_selection()->set_mode(Gtk::SELECTION_SINGLE);
}

ListBoxView::ListBoxView(ListBox& list, GtkApplication& app)
    : TreeViewBase(list, app), model_(list), store_(Gtk::ListStore::create(columns_)) {
    tree_.set_model(store_);
    tree_.append_column("", columns_.text);
    tree_.set_headers_visible(false);
    tree_.get_selection()->signal_changed().connect(
        sigc::mem_fun(*this, &ListBoxView::on_selection_changed));
    tree_.signal_button_press_event().connect(sigc::mem_fun(*this, &ListBoxView::on_button_press),
                                              false);
    tree_.signal_button_release_event().connect(
        sigc::mem_fun(*this, &ListBoxView::on_button_release), false);
}

void ListBoxView::show_model_index() {
    auto selection = tree_.get_selection();
    const int index = model_.item_index();
    if (index < 0) {
        selection->unselect_all();
        return;
    }
    // The selected item is the cursor too, so the keyboard moves on from it.
    Gtk::TreeModel::Path path;
    path.push_back(index);
    tree_.set_cursor(path);
}

void ListBoxView::update_state(Aspect aspect) {
    if (aspect == Aspect::Items) {
        // A fresh store filled while detached: one redraw however long the list.
        store_ = Gtk::ListStore::create(columns_);
        for (const std::string& item : model_.items())
            (*store_->append())[columns_.text] = screen_text(item);
        tree_.set_model(store_);
        show_model_index();
    }
    if (aspect == Aspect::Index) show_model_index();
}

int ListBoxView::row_at(int x, int y) const {
    Gtk::TreeModel::Path path;
    if (!tree_.get_path_at_pos(x, y, path) || path.empty()) return -1;
    return path[0];
}

void ListBoxView::on_selection_changed() {
    if (muted_) return;
    const std::vector<Gtk::TreeModel::Path> rows = tree_.get_selection()->get_selected_rows();
    if (rows.empty() || rows[0].empty()) return;
    const int row = rows[0][0];
    pressed_selected_row_ = -1;  // this click was a change of selection
    model_.choose(row);
    if (model_.item_index() != row) {
        Mute mute(muted_);
        show_model_index();
    }
}

// A click on the row that is already selected changes no selection, yet it is
// a click of the list.
bool ListBoxView::on_button_press(GdkEventButton* event) {
    pressed_selected_row_ = -1;
    if (event->type != GDK_BUTTON_PRESS || event->button != 1) return false;
    const int row = row_at(static_cast<int>(event->x), static_cast<int>(event->y));
    if (row >= 0 && row == model_.item_index()) pressed_selected_row_ = row;
    return false;
}

bool ListBoxView::on_button_release(GdkEventButton* event) {
    if (muted_ || event->button != 1 || pressed_selected_row_ < 0) return false;
    const int row = row_at(static_cast<int>(event->x), static_cast<int>(event->y));
    if (row == pressed_selected_row_) model_.choose(row);
    pressed_selected_row_ = -1;
    return false;
}

}  // namespace ui::gtk
