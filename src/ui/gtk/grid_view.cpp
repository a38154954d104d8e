// The string grid as a tree view: the title row is the header, the title
// column grey; refreshed at most once per flush of the views, and only while
// on screen.
#include <gtk/gtk.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/label.h>
#include <gtkmm/scrollbar.h>
#include <gtkmm/treeselection.h>
#include <gtkmm/treeviewcolumn.h>
#include <pangomm/layout.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/gtk/views.h"

namespace ui::gtk {

namespace {

constexpr const char* TITLE_BACKGROUND = "#d4d0c8";

std::string hex_colour(uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xFFFFFFu);
    return buf;
}

// A label draws only within its room, and some letters reach beyond the
// font's line (the caron of "Č" above it): the title gets room for its ink.
void give_room_to_ink(Gtk::Label& label) {
    Pango::Rectangle ink, logical;
    label.get_layout()->get_pixel_extents(ink, logical);
    const int above = logical.get_y() - ink.get_y();
    const int below = ink.get_y() + ink.get_height() - logical.get_y() - logical.get_height();
    const int room = std::max({0, above, below});
    int xpad = 0, ypad = 0;
    label.get_padding(xpad, ypad);
    if (ypad != room) label.set_padding(xpad, room);
}

// Whether GTK is handling a key press right now.
bool handling_key_press() {
    GdkEvent* current = gtk_get_current_event();
    const bool key = current && current->type == GDK_KEY_PRESS;
    if (current) gdk_event_free(current);
    return key;
}

}  // namespace

StringGridView::StringGridView(StringGrid& grid, GtkApplication& app)
    : TreeViewBase(grid, app), model_(grid) {
    tree_.set_enable_search(false);
    tree_.signal_button_press_event().connect(
        sigc::mem_fun(*this, &StringGridView::on_button_press), false);
    tree_.signal_focus_in_event().connect(sigc::mem_fun(*this, &StringGridView::on_focus_in),
                                          false);
    tree_.signal_cursor_changed().connect(sigc::mem_fun(*this, &StringGridView::on_cursor_changed));
    Gtk::Adjustment& scroll = *scroller_.get_vadjustment();
    scroll.signal_changed().connect(sigc::mem_fun(*this, &StringGridView::snap_to_whole_rows));
    scroll.signal_value_changed().connect(
        sigc::mem_fun(*this, &StringGridView::snap_to_whole_rows));
}

StringGridView::~StringGridView() {
    app().cancel(this);
}

void StringGridView::update_state(Aspect aspect) {
    if (aspect == Aspect::Cells) app().defer(this);
}

StringGridView::Shape StringGridView::model_shape() const {
    return {model_.col_count(), 0, model_.fixed_rows() > 0 ? 1 : 0, model_.fixed_cols()};
}

// Only the first title row becomes the header; further title rows are rows.
int StringGridView::header_rows() const {
    return model_.fixed_rows() > 0 ? 1 : 0;
}

void StringGridView::refresh() {
    if (on_screen()) {
        show_grid();
    } else {
        postpone(Aspect::Cells);
    }
}

void StringGridView::settle() {
    ControlView::settle();
    if (app().deferred(this)) {
        app().cancel(this);
        show_grid();
    }
}

void StringGridView::show_grid() {
    Mute mute(muted_);
    // Rows for another subject start from the first row, with no cursor left
    // from the rows before; rows for the same subject keep their place.
    const bool new_subject = model_.subject_changes() != shown_subject_;
    shown_subject_ = model_.subject_changes();
    const Shape shape = model_shape();
    if (!(shape == shape_)) {
        shape_ = shape;
        rebuild_columns();
        rebuild_store();
    } else if (new_subject) {
        rebuild_store();
    } else {
        update_cells();
    }
    if (new_subject) scroller_.get_vadjustment()->set_value(0);
    const bool titles = header_rows() > 0;
    tree_.set_headers_visible(titles);
    const std::vector<Gtk::TreeViewColumn*> columns = tree_.get_columns();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        Gtk::TreeViewColumn* column = columns[static_cast<std::size_t>(c)];
        const Glib::ustring title = screen_text(titles ? model_.cell(c, 0) : "");
        column->set_title(title);
        if (auto* header = dynamic_cast<Gtk::Label*>(column->get_widget())) {
            header->set_text(title);
            give_room_to_ink(*header);
        }
        column->set_clickable(titles && model_.title_sort());
    }
    apply_widths();
    show_current_row();
}

void StringGridView::rebuild_columns() {
    tree_.remove_all_columns();
    columns_.clear();
    record_ = std::make_unique<Gtk::TreeModelColumnRecord>();
    for (int c = 0; c < model_.col_count(); ++c) {
        columns_.push_back(std::make_unique<Gtk::TreeModelColumn<Glib::ustring>>());
        record_->add(*columns_.back());
    }
    for (int c = 0; c < model_.col_count(); ++c) {
        auto* column = Gtk::manage(new Gtk::TreeViewColumn());
        auto* renderer = Gtk::manage(new Gtk::CellRendererText());
        column->pack_start(*renderer, true);
        column->add_attribute(renderer->property_text(), *columns_[static_cast<std::size_t>(c)]);
        if (c < model_.fixed_cols()) renderer->property_cell_background() = TITLE_BACKGROUND;
        // Cells and titles in the grid's own font colour and size.
        renderer->property_foreground() = hex_colour(model_.font_colour());
        if (model_.font_size() > 0) renderer->property_size_points() = model_.font_size();
        auto* header = Gtk::manage(new Gtk::Label());
        header->modify_fg(Gtk::STATE_NORMAL, Gdk::Color(hex_colour(model_.font_colour())));
        if (model_.font_size() > 0) {
            Pango::FontDescription font;
            font.set_size(model_.font_size() * Pango::SCALE);
            header->modify_font(font);
        }
        header->show();
        column->set_widget(*header);
        column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
        column->set_resizable(true);
        column->signal_clicked().connect([this, c] {
            if (!muted_) model_.click_title(c);
        });
        tree_.append_column(*column);
    }
}

// A new store, filled before the tree sees it.
void StringGridView::rebuild_store() {
    store_ = Gtk::ListStore::create(*record_);
    for (int r = header_rows(); r < model_.row_count(); ++r) {
        Gtk::TreeModel::Row row = *store_->append();
        for (int c = 0; c < model_.col_count(); ++c) {
            row.set_value(*columns_[static_cast<std::size_t>(c)], screen_text(model_.cell(c, r)));
        }
    }
    tree_.set_model(store_);
}

// The same columns: rows are added or removed at the end and only the cells
// that differ are written, so the scroll position stays.
void StringGridView::update_cells() {
    const int wanted = std::max(0, model_.row_count() - header_rows());
    int have = static_cast<int>(store_->children().size());
    if (std::abs(wanted - have) > 100) {
        rebuild_store();
        return;
    }
    for (; have < wanted; ++have) store_->append();
    for (; have > wanted; --have) {
        store_->erase(--store_->children().end());
    }
    int r = header_rows();
    for (auto it = store_->children().begin(); it != store_->children().end(); ++it, ++r) {
        Gtk::TreeModel::Row row = *it;
        for (int c = 0; c < model_.col_count(); ++c) {
            const auto& column = *columns_[static_cast<std::size_t>(c)];
            const Glib::ustring text = screen_text(model_.cell(c, r));
            if (row.get_value(column).raw() != text.raw()) row.set_value(column, text);
        }
    }
}

int StringGridView::frame_width() {
    return 2 * scroller_.get_style()->get_xthickness();
}

// The scroll bar as the theme draws it, with its gap to the tree.
int StringGridView::scrollbar_width() {
    int spacing = 0;
    gtk_widget_style_get(GTK_WIDGET(scroller_.gobj()), "scrollbar-spacing", &spacing, nullptr);
    Gtk::Requisition bar = scroller_.get_vscrollbar()->size_request();
    return bar.width + spacing;
}

void StringGridView::apply_widths() {
    const std::vector<Gtk::TreeViewColumn*> columns = tree_.get_columns();
    long total = 0;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        total += std::max(1, model_.col_width(c));
    // Columns that fill the grid (stretched, or designed to its width) shrink
    // in proportion when they would leave no room for the vertical scroll bar:
    // otherwise the last one slides under it and a horizontal bar appears.
    // Columns designed wider than the grid scroll as designed.
    const long inside = std::max(1, model_.width() - frame_width());
    const long room = std::max(1L, inside - scrollbar_width());
    const bool fills = model_.auto_fill_columns() || total <= inside;
    const bool shrink = fills && total > room;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        Gtk::TreeViewColumn* column = columns[static_cast<std::size_t>(c)];
        long width = std::max(1, model_.col_width(c));
        if (shrink) width = std::max(1L, width * room / total);
        column->set_fixed_width(static_cast<int>(width));
        column->set_expand(model_.auto_fill_columns());
    }
}

// The current row is the tree's cursor, so the keyboard moves on from it, and
// it stays in view. With none, the cursor stays where it was, unselected.
void StringGridView::show_current_row() {
    auto selection = tree_.get_selection();
    const int index = model_.row() - header_rows();
    if (model_.row() < header_rows() || index >= static_cast<int>(store_->children().size())) {
        selection->unselect_all();
        return;
    }
    Gtk::TreeModel::Path path;
    path.push_back(index);
    Gtk::TreeModel::Path cursor;
    Gtk::TreeViewColumn* focus = nullptr;
    tree_.get_cursor(cursor, focus);
    // No cursor yet is a path without a GTK path behind it, which GTK refuses
    // to compare.
    if (cursor.gobj() && cursor == path && selection->is_selected(path)) {
        tree_.scroll_to_row(path);
    } else {
        tree_.set_cursor(path);
    }
}

void StringGridView::focus_taken() {
    if (store_) show_current_row();
}

int StringGridView::column_index(const Gtk::TreeViewColumn* column) const {
    const std::vector<const Gtk::TreeViewColumn*> columns = tree_.get_columns();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        if (columns[static_cast<std::size_t>(c)] == column) return c;
    }
    return 0;
}

// Every row is as high as the first: one font, one line.
int StringGridView::row_height() {
    if (!store_ || store_->children().empty() || tree_.get_columns().empty()) return 0;
    Gtk::TreeModel::Path first;
    first.push_back(0);
    Gdk::Rectangle area;
    tree_.get_background_area(first, *tree_.get_column(0), area);
    return area.get_height();
}

// The height of the rows that show whole under the title row; all of it when
// not even one does.
double StringGridView::whole_rows_height(int h) {
    Gdk::Rectangle visible;
    tree_.get_visible_rect(visible);
    const double shown = visible.get_height();
    const double whole = std::floor(shown / h) * h;
    return whole > 0 ? whole : shown;
}

// Grids scroll by whole rows, so the first row in view always starts right
// under the title row. The page is the whole rows that fit; a row cut at the
// bottom lies beyond it, so at the end the last row shows whole with the rows
// above it uncut. The range stays within the tree's own rows: the tree puts a
// position past its end back whenever it measures rows again (after a change
// of cells, say), and a range reaching further had the two undo each other
// for good.
void StringGridView::snap_to_whole_rows() {
    const int h = row_height();
    if (snapping_ || h <= 0) return;
    Mute snapping(snapping_);
    Gtk::Adjustment& scroll = *scroller_.get_vadjustment();
    const double page = whole_rows_height(h);
    const double rows = static_cast<double>(h) * static_cast<double>(store_->children().size());
    const double last = std::max(0.0, std::floor((rows - page) / h) * h);
    const double value = scroll.get_value();
    double top = value >= top_ ? std::ceil(value / h) * h : std::floor(value / h) * h;
    top = std::clamp(top, 0.0, last);
    top_ = top;
    const double upper = std::max(page, rows);
    if (scroll.get_page_size() != page || scroll.get_upper() != upper ||
        scroll.get_step_increment() != h || value != top) {
        scroll.configure(top, 0, upper, h, page, page);
    }
}

bool StringGridView::on_button_press(GdkEventButton* event) {
    if (muted_ || event->type != GDK_BUTTON_PRESS || event->button != 1) return false;
    if (event->window != tree_.get_bin_window()->gobj()) return false;
    Gtk::TreeModel::Path path;
    Gtk::TreeViewColumn* column = nullptr;
    int cell_x = 0, cell_y = 0;
    if (!tree_.get_path_at_pos(static_cast<int>(event->x), static_cast<int>(event->y), path, column,
                               cell_x, cell_y) ||
        path.empty()) {
        return false;
    }
    model_.click_cell(path[0] + header_rows(), column_index(column));
    return false;
}

// The keyboard moving the cursor (arrows, Page Up/Down, Home/End) is a click
// on the row it moves to; a mouse press has clicked its row already.
void StringGridView::on_cursor_changed() {
    if (muted_ || !handling_key_press()) return;
    Gtk::TreeModel::Path path;
    Gtk::TreeViewColumn* column = nullptr;
    tree_.get_cursor(path, column);
    if (path.empty()) return;
    const int row = path[0] + header_rows();
    if (row < model_.fixed_rows() || row == model_.row()) return;
    model_.click_cell(row, column ? column_index(column) : std::max(0, model_.col()));
}

// The user entering the grid (a click, a key) is an enter; the window getting
// the focus back from another window hands it to the grid again, which is not.
bool StringGridView::on_focus_in(GdkEventFocus*) {
    GdkEvent* current = gtk_get_current_event();
    const bool window_refocused = current && current->type == GDK_FOCUS_CHANGE;
    if (current) gdk_event_free(current);
    if (!muted_ && !window_refocused) model_.enter();
    return false;
}

}  // namespace ui::gtk
