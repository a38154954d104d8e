#pragma once
// The concrete controls of the widget layer. See control.h for the event rules.
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

class Label : public Control {
  public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);

  private:
    std::string caption_;
};

class Edit : public Control {
  public:
    using Control::Control;
    bool takes_focus() const override { return true; }
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // At most this many characters (not bytes) can be typed; 0 = no limit.
    int max_length() const { return max_length_; }
    void set_max_length(int n) {
        max_length_ = n;
        changed(Aspect::Text);
    }
    bool read_only() const { return read_only_; }
    void set_read_only(bool on) {
        read_only_ = on;
        changed(Aspect::Text);
    }
    // User input: replaces the text with what was typed, cut to max_length
    // characters. Ignored while the edit is disabled or read-only.
    void type(const std::string& text);
    std::function<void()> on_change;

  private:
    std::string text_;
    int max_length_ = 0;
    bool read_only_ = false;
};

class Memo : public Control {
  public:
    using Control::Control;
    bool takes_focus() const override { return true; }
    const std::vector<std::string>& lines() const { return lines_; }
    void set_lines(std::vector<std::string> lines);
    void clear();
    // A memo that is cleared and filled again and again (a long run's echo)
    // reuses the room of the lines it cleared.
    void append(std::string_view line);
    bool read_only() const { return read_only_; }
    void set_read_only(bool on) {
        read_only_ = on;
        changed(Aspect::Text);
    }
    // A smaller text and a thinner frame than other memos', so a small memo
    // shows all the lines it is laid out for.
    bool compact() const { return compact_; }
    void set_compact(bool on) { compact_ = on; }

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> spare_;  // cleared lines, kept for their room
    bool read_only_ = false;
    bool compact_ = false;
};

class Button : public Control {
  public:
    using Control::Control;
    bool takes_focus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);
    // User input: puts the focus on the button, as the pointer and the keys
    // do, and runs on_click in the guard, only while the button is usable.
    // A click that leaves the button unusable while it has the focus moves
    // the focus on: to the field where the work goes on, when it can take
    // it, else to the next control in Tab order.
    void click();
    std::function<void()> on_click;
    // The field where the work goes on when a click disables the button.
    void set_work_goes_on(Control& field) { work_goes_on_ = &field; }

  private:
    void move_focus_on();
    std::string caption_;
    Control* work_goes_on_ = nullptr;
};

class CheckBox : public Control {
  public:
    using Control::Control;
    bool takes_focus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);
    bool checked() const { return checked_; }
    // From code: raises on_change when the mark changes.
    void set_checked(bool on);
    // User input: flips the mark (while usable), raising on_change in the guard.
    void toggle();
    std::function<void()> on_change;

  private:
    std::string caption_;
    bool checked_ = false;
};

class RadioGroup;

// A radio button belongs to a radio group (its parent); exactly one of the
// group's buttons is checked once any is.
class RadioButton : public Control {
  public:
    RadioButton(Window& window, RadioGroup* group, std::string name);
    bool takes_focus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);
    bool checked() const { return checked_; }
    // From code: checking one unchecks the checked sibling; each button whose
    // state changes raises its on_change (the newly checked first).
    void set_checked(bool on);
    // User input: checks this button (while usable); the changes run in the guard.
    void choose();
    std::function<void()> on_change;
    RadioGroup& group() const { return *group_; }

  private:
    friend class RadioGroup;
    void set_state(bool on);
    RadioButton* checked_sibling() const;
    std::string caption_;
    bool checked_ = false;
    RadioGroup* group_;
};

class RadioGroup : public Container {
  public:
    using Container::Container;
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);
    const std::vector<RadioButton*>& buttons() const { return buttons_; }
    // Index of the checked button, -1 when none.
    int item_index() const;

  private:
    friend class RadioButton;
    std::string caption_;
    std::vector<RadioButton*> buttons_;
};

// A list of texts with at most one selected item. Filled and selected from
// code it raises nothing; only the user's choice raises the list's event.
class ItemList : public Control {
  public:
    using Control::Control;
    bool takes_focus() const override { return true; }
    const std::vector<std::string>& items() const { return items_; }
    void set_items(std::vector<std::string> items);  // clears the selection
    void add_item(std::string item);
    void clear();
    int item_index() const { return index_; }
    // From code: selects item i (-1 none); raises nothing.
    void select(int i);
    // The selected item's text, or "" when none.
    std::string text() const;
    // User input: selects item i (while usable) and raises the list's event in
    // the guard.
    void choose(int i);

  private:
    virtual void raise_choice() = 0;

    std::vector<std::string> items_;
    int index_ = -1;
};

// A drop-down pick list (no typing); the user's choice raises on_change.
class ComboBox : public ItemList {
  public:
    using ItemList::ItemList;
    std::function<void()> on_change;

  private:
    void raise_choice() override { raise_user(on_change); }
};

// The user's choice raises on_click.
class ListBox : public ItemList {
  public:
    using ItemList::ItemList;
    std::function<void()> on_click;

  private:
    void raise_choice() override { raise_user(on_click); }
};

// A grid of texts addressed as cell(col, row), like the platform's grids. Rows
// below fixed_rows are title rows, columns below fixed_cols title columns.
class StringGrid : public Control {
  public:
    using Control::Control;
    bool takes_focus() const override { return true; }
    int col_count() const { return cols_; }
    int row_count() const { return rows_; }
    void set_col_count(int n);
    void set_row_count(int n);
    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }
    void set_fixed(int rows, int cols);
    // Cells, column widths and sorting throw std::out_of_range outside the grid.
    const std::string& cell(int col, int row) const;
    void set_cell(int col, int row, std::string text);
    int col_width(int col) const;
    void set_col_width(int col, int width);
    // Columns stretched to fill the grid's width.
    bool auto_fill_columns() const { return auto_fill_; }
    void set_auto_fill_columns(bool on) {
        auto_fill_ = on;
        changed(Aspect::Cells);
    }
    // Title clicks sort the data rows when this is on.
    bool title_sort() const { return title_sort_; }
    void set_title_sort(bool on) {
        title_sort_ = on;
        changed(Aspect::Cells);
    }
    int row() const { return row_; }  // current row, -1 when none
    int col() const { return col_; }
    void set_current(int col, int row);  // from code, raises nothing

    // What the rows show (an employee and a period, say). Rows filled for
    // another subject are shown from the first row; rows filled again for
    // the same subject keep their place on screen.
    void set_subject(std::string subject);
    // Counts the changes of subject, so a view can tell one it has not shown.
    unsigned subject_changes() const { return subject_changes_; }

    // Sorts the data rows by the text of column c, case-insensitively by
    // character codes; the whole row moves, title columns included.
    void sort_by_column(int c, bool descending);

    // User input.
    void click_cell(int row, int col);  // makes it current, runs on_click
    void click_title(int col);          // sorts when title_sort (twice: descending)
    void enter();                       // focus enters the grid: takes it, runs on_enter
    std::function<void()> on_click;
    std::function<void()> on_enter;

  private:
    void resize_cells();
    bool has_cell(int col, int row) const;
    int cols_ = 5, rows_ = 5;
    int fixed_rows_ = 1, fixed_cols_ = 1;
    std::vector<std::vector<std::string>> cells_ =  // [row][col]
        std::vector<std::vector<std::string>>(5, std::vector<std::string>(5));
    std::vector<int> widths_ = std::vector<int>(5, 64);
    bool auto_fill_ = false;
    bool title_sort_ = false;
    int row_ = -1, col_ = -1;
    std::string subject_;
    unsigned subject_changes_ = 0;
    int last_sort_col_ = -1;
    bool last_sort_desc_ = false;
};

class ProgressBar : public Control {
  public:
    using Control::Control;
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void set_range(int min, int max);
    void set_position(int pos);  // kept within min..max
    bool smooth() const { return smooth_; }
    void set_smooth(bool on) { smooth_ = on; }

  private:
    int min_ = 0, max_ = 100, position_ = 0;
    bool smooth_ = false;
};

// A picture, or an icon the user can click. `icon` names a GTK stock image.
class Image : public Control {
  public:
    using Control::Control;
    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon);
    void click();
    void double_click();
    std::function<void()> on_click;
    std::function<void()> on_double_click;

  private:
    std::string icon_;
};

class GroupBox : public Container {
  public:
    using Container::Container;
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);

  private:
    std::string caption_;
};

class Panel : public Container {
  public:
    using Container::Container;
};

class PageControl;

class TabSheet : public Container {
  public:
    TabSheet(Window& window, PageControl* pages, std::string name);
    const std::string& caption() const { return caption_; }
    void set_caption(std::string text);
    PageControl& pages() const { return *pages_; }
    int page_index() const;
    std::function<void()> on_show;

  private:
    std::string caption_;
    PageControl* pages_;
};

class PageControl : public Container {
  public:
    using Container::Container;
    const std::vector<TabSheet*>& pages() const { return pages_; }
    int active_index() const { return active_; }
    TabSheet* active_page() const { return active_ >= 0 ? pages_[active_] : nullptr; }
    // From code: makes page i visible; its on_show runs when it was not the
    // visible page (and the window is shown).
    void set_active(int i);
    // User input: switches to page i, runs on_change, then the page's on_show,
    // both in the guard.
    void choose_page(int i);
    std::function<void()> on_change;

  private:
    friend class TabSheet;
    friend class Window;
    bool valid_page(int i) const;
    void show_active();
    std::vector<TabSheet*> pages_;
    int active_ = -1;
};

}  // namespace ui
