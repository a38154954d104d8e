/*
 * Builds single controls into a window with standard sizes and settings. Each add_ helper adds the
 * control under the parent (null for the window itself), gives it bounds and applies its caption
 * or options. It then returns it for further setup. client_width and client_height subtract the
 * frame only for group boxes and radio groups. The item helpers build the two-digit texts the pick
 * lists show.
 */
#include "forms/layout.h"

#include "base/texts.h"

namespace forms {

namespace {

bool is_framed(const ui::Control& c) {
    // A framed control is recognised by its dynamic type alone.
    return dynamic_cast<const ui::GroupBox*>(&c) || dynamic_cast<const ui::RadioGroup*>(&c);
}

}  // namespace

int client_width(const ui::Control& c) {
    // A group box 200 wide leaves 196 for its children.
    return is_framed(c) ? c.width() - GROUP_FRAME_WIDTH : c.width();
}

int client_height(const ui::Control& c) {
    // A group box 300 high leaves 280 for its children.
    return is_framed(c) ? c.height() - GROUP_FRAME_HEIGHT : c.height();
}

ui::Label& add_label(ui::Window& w, ui::Container* parent, const std::string& name,
                     const std::string& caption, int left, int top, int width) {
    auto& l = w.add<ui::Label>(parent, name);
    // Only left, top and width come from the caller; the height is the fixed label height.
    l.set_bounds(left, top, width, LABEL_HEIGHT);
    l.set_caption(caption);
    return l;
}

ui::Edit& add_edit(ui::Window& w, ui::Container* parent, const std::string& name, int left, int top,
                   int width, int max_length) {
    auto& e = w.add<ui::Edit>(parent, name);
    e.set_bounds(left, top, width, EDIT_HEIGHT);
    // A max_length of 0 is passed through as given by the default.
    e.set_max_length(max_length);
    return e;
}

ui::Button& add_button(ui::Window& w, ui::Container* parent, const std::string& name,
                       const std::string& caption, int left, int top, int width) {
    auto& b = w.add<ui::Button>(parent, name);
    b.set_bounds(left, top, width, BUTTON_HEIGHT);
    b.set_caption(caption);
    return b;
}

ui::CheckBox& add_check_box(ui::Window& w, ui::Container* parent, const std::string& name,
                            const std::string& caption, int left, int top, int width) {
    auto& c = w.add<ui::CheckBox>(parent, name);
    c.set_bounds(left, top, width, CHECK_HEIGHT);
    c.set_caption(caption);
    return c;
}

ui::ComboBox& add_combo(ui::Window& w, ui::Container* parent, const std::string& name, int left,
                        int top, int width, std::vector<std::string> items) {
    auto& c = w.add<ui::ComboBox>(parent, name);
    c.set_bounds(left, top, width, COMBO_HEIGHT);
    // An empty list skips set_items, so the combo keeps no items until a tab fills it.
    if (!items.empty()) c.set_items(std::move(items));
    return c;
}

ui::GroupBox& add_group_box(ui::Window& w, ui::Container* parent, const std::string& name,
                            const std::string& caption, Bounds b) {
    auto& g = w.add<ui::GroupBox>(parent, name);
    g.set_bounds(b.left, b.top, b.width, b.height);
    g.set_caption(caption);
    return g;
}

ui::Image& add_image(ui::Window& w, ui::Container* parent, const std::string& name,
                     const std::string& icon, Bounds b, const std::string& hint) {
    auto& i = w.add<ui::Image>(parent, name);
    i.set_bounds(b.left, b.top, b.width, b.height);
    i.set_icon(icon);
    if (!hint.empty()) {
        i.set_hint(hint);
        i.set_show_hint(true);
    }
    return i;
}

ui::ProgressBar& add_progress_bar(ui::Window& w, ui::Container* parent, const std::string& name,
                                  Bounds b) {
    auto& p = w.add<ui::ProgressBar>(parent, name);
    p.set_bounds(b.left, b.top, b.width, b.height);
    // The bar always runs from 0 to 100, so callers set percentages.
    p.set_range(0, 100);
    return p;
}

ui::StringGrid& add_grid(ui::Window& w, ui::Container* parent, const std::string& name, Bounds b,
                         const GridShape& shape) {
    auto& g = w.add<ui::StringGrid>(parent, name);
    g.set_bounds(b.left, b.top, b.width, b.height);
    g.set_col_count(shape.cols);
    g.set_row_count(shape.rows);
    g.set_fixed(shape.fixed_rows, shape.fixed_cols);
    // Titles go into row 0; any beyond the column count are dropped.
    for (size_t c = 0; c < shape.titles.size() && static_cast<int>(c) < shape.cols; ++c) {
        g.set_cell(static_cast<int>(c), 0, shape.titles[c]);
    }
    // Extra widths are dropped too, and columns with no width keep the grid's default.
    for (size_t c = 0; c < shape.widths.size() && static_cast<int>(c) < shape.cols; ++c) {
        g.set_col_width(static_cast<int>(c), shape.widths[c]);
    }
    g.set_auto_fill_columns(shape.auto_fill);
    g.set_title_sort(shape.title_sort);
    // The grid font is never bold; a font_size of 0 is passed through unchanged.
    g.set_font(shape.colour, false, shape.font_size);
    return g;
}

std::vector<std::string> two_digit_items(int first, int last) {
    std::vector<std::string> items;
    // two_digit_items(1, 12) gives 12 items; a first greater than last gives an empty list.
    for (int i = first; i <= last; ++i) items.push_back(base::two_digits(i));
    return items;
}

std::vector<std::string> five_minute_items() {
    std::vector<std::string> items;
    // Twelve items, from 0 to 55 in steps of 5.
    for (int m = 0; m < 60; m += 5) items.push_back(base::two_digits(m));
    return items;
}

}  // namespace forms
