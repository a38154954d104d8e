#pragma once
// Small builders for the shapes the window layouts repeat: a captioned label,
// an edit, a button, a pick list with its items, a grid with its titles.
//
// Positions are relative to the parent's client area. A group box or radio
// group keeps its caption and frame outside that area, so its children use at
// most (width - GROUP_FRAME_WIDTH) x (height - GROUP_FRAME_HEIGHT); every other
// container's client area is its whole size.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

namespace forms {

constexpr int GROUP_FRAME_WIDTH = 4;
constexpr int GROUP_FRAME_HEIGHT = 20;

// Standard heights of the single-line controls.
constexpr int LABEL_HEIGHT = 17;
constexpr int EDIT_HEIGHT = 23;
constexpr int COMBO_HEIGHT = 23;
constexpr int BUTTON_HEIGHT = 25;
constexpr int CHECK_HEIGHT = 19;
constexpr int ICON_SIZE = 32;

// Colours the widget layer has no name for.
constexpr uint32_t FUCHSIA = 0xFF00FF;
constexpr uint32_t OLIVE = 0x808000;

struct Bounds {
    int left, top, width, height;
};

// The size children of `c` may use, by the rule above.
int client_width(const ui::Control& c);
int client_height(const ui::Control& c);

ui::Label& add_label(ui::Window& w, ui::Container* parent, const std::string& name,
                     const std::string& caption, int left, int top, int width);
ui::Edit& add_edit(ui::Window& w, ui::Container* parent, const std::string& name, int left, int top,
                   int width, int max_length = 0);
ui::Button& add_button(ui::Window& w, ui::Container* parent, const std::string& name,
                       const std::string& caption, int left, int top, int width);
ui::CheckBox& add_check_box(ui::Window& w, ui::Container* parent, const std::string& name,
                            const std::string& caption, int left, int top, int width);
// A drop-down pick list; `items` may be empty when a tab fills it at show time.
ui::ComboBox& add_combo(ui::Window& w, ui::Container* parent, const std::string& name, int left,
                        int top, int width, std::vector<std::string> items = {});
ui::GroupBox& add_group_box(ui::Window& w, ui::Container* parent, const std::string& name,
                            const std::string& caption, Bounds b);
// A clickable icon or a decorative picture showing a GTK stock image; a
// non-empty hint is shown as a tooltip.
ui::Image& add_image(ui::Window& w, ui::Container* parent, const std::string& name,
                     const std::string& icon, Bounds b, const std::string& hint = {});
ui::ProgressBar& add_progress_bar(ui::Window& w, ui::Container* parent, const std::string& name,
                                  Bounds b);

struct GridShape {
    int cols = 5;
    int rows = 1;  // title row included
    int fixed_rows = 1;
    int fixed_cols = 1;
    std::vector<std::string> titles;  // row 0, from column 0
    std::vector<int> widths;          // from column 0; missing ones keep the default
    bool auto_fill = false;
    bool title_sort = false;
    uint32_t colour = ui::colour::black;
    int font_size = 0;
};

ui::StringGrid& add_grid(ui::Window& w, ui::Container* parent, const std::string& name, Bounds b,
                         const GridShape& shape);

// Two-digit numbers from `first` to `last`: "00", "01" ...
std::vector<std::string> two_digit_items(int first, int last);
// "00", "05" .. "55": the minute lists in 5-minute steps.
std::vector<std::string> five_minute_items();

}  // namespace forms
