/*
 * One view per control kind, each owning its gtkmm widgets as members and keeping a reference to
 * its model. Each names the widget placed in its parent through outer(), handles its own aspects
 * in update_state(), and where needed names a different input or text widget, so the shared
 * ControlView code places, focuses and styles the right widget. Containers hand out the Gtk::Fixed
 * their children are put into. The memo and the grid are also Deferred: their changes mark the
 * view, and refresh() brings the widgets up to date later.
 */
#pragma once
// The view of each kind of control.
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/combobox.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/notebook.h>
#include <gtkmm/progressbar.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <memory>
#include <vector>

#include "ui/gtk/view.h"
#include "ui/window.h"

namespace ui::gtk {

class WindowView : public ContainerView {
  public:
    WindowView(Window& window, GtkApplication& app);
    // A toplevel has no parent Fixed to be put into.
    void attach() override {}
    Gtk::Widget& outer() override { return window_; }
    Gtk::Fixed& fixed() override { return fixed_; }
    Gtk::Window& gtk_window() { return window_; }

  protected:
    // The base versions go through the parent's Fixed, which a toplevel does not have.
    void place() override;
    void apply_visible() override;
    void update_state(Aspect aspect) override;

  private:
    void on_map();
    bool on_configure(GdkEventConfigure* event);
    bool on_delete(GdkEventAny* event);
    bool on_focus_in(GdkEventFocus* event);
    void on_set_focus(Gtk::Widget* focus);
    // The same window as the View's control, held with its Window type.
    Window& model_;
    Gtk::Window window_;
    Gtk::Fixed fixed_;
};

// Group box (a frame with its caption) and panel (a frame without one).
class FrameView : public ContainerView {
  public:
    FrameView(Control& control, GtkApplication& app, const std::string* caption);
    Gtk::Widget& outer() override { return frame_; }
    Gtk::Fixed& fixed() override { return fixed_; }

  protected:
    void update_state(Aspect aspect) override;

  private:
    const std::string* caption_;
    Gtk::Frame frame_;
    Gtk::Fixed fixed_;
};

class RadioGroupView : public ContainerView {
  public:
    // The radio buttons put into this frame join group() and are placed in fixed().
    RadioGroupView(RadioGroup& group, GtkApplication& app);
    Gtk::Widget& outer() override { return frame_; }
    Gtk::Fixed& fixed() override { return fixed_; }
    Gtk::RadioButton::Group& group() { return group_; }
    // An unshown member of the group, active while no button is checked.
    Gtk::RadioButton& none() { return none_; }

  protected:
    void update_state(Aspect aspect) override;

  private:
    RadioGroup& model_;
    Gtk::Frame frame_;
    Gtk::Fixed fixed_;
    // GTK keeps exactly one member of a group active, so all visible buttons can be unchecked only
    // by activating none_.
    Gtk::RadioButton::Group group_;
    Gtk::RadioButton none_;
};

class PageControlView : public ContainerView {
  public:
    PageControlView(PageControl& pages, GtkApplication& app);
    // Disconnected before the members are destroyed, so the connected slot cannot run on a dead
    // view.
    ~PageControlView() override { restore_.disconnect(); }
    Gtk::Widget& outer() override { return notebook_; }
    // Tab sheets are notebook pages, not children of a Fixed.
    Gtk::Fixed& fixed() override;
    // Adds a page without the notebook's page switch reaching the model.
    void append(Gtk::Widget& page, const std::string& caption);
    void set_caption(Gtk::Widget& page, const std::string& caption);

  protected:
    void update_state(Aspect aspect) override;

  private:
    // Takes the raw GtkNotebookPage* of the GTK 2 switch-page signal.
    void on_switch_page(GtkNotebookPage* page, guint index);
    void show_model_page();
    PageControl& model_;
    Gtk::Notebook notebook_;
    sigc::connection restore_;
};

class TabSheetView : public ContainerView {
  public:
    TabSheetView(TabSheet& sheet, GtkApplication& app);
    // A sheet becomes a notebook page through the page control's view instead of being put into a
    // parent Fixed.
    void attach() override;
    // The Fixed is at once the page widget and the parent of the sheet's children.
    Gtk::Widget& outer() override { return fixed_; }
    Gtk::Fixed& fixed() override { return fixed_; }

  protected:
    void place() override {}  // the notebook sizes its pages
    void update_state(Aspect aspect) override;

  private:
    // The view of the page control that holds this sheet.
    PageControlView& pages_view();
    TabSheet& model_;
    Gtk::Fixed fixed_;
};

class LabelView : public ControlView {
  public:
    LabelView(Label& label, GtkApplication& app);
    Gtk::Widget& outer() override { return label_; }

  protected:
    // The label overrides the base move and size in its parent.
    void place() override;
    void update_state(Aspect aspect) override;
    Gtk::Widget* text_widget() override { return &label_; }

  private:
    Label& model_;
    Gtk::Label label_;
};

class ButtonView : public ControlView {
  public:
    ButtonView(Button& button, GtkApplication& app);
    Gtk::Widget& outer() override { return button_; }

  protected:
    void update_state(Aspect aspect) override;
    // The button's child, usually its label, which may be null; apply_font() skips a null widget.
    Gtk::Widget* text_widget() override { return button_.get_child(); }

  private:
    Button& model_;
    Gtk::Button button_;
};

class EditView : public ControlView {
  public:
    EditView(Edit& edit, GtkApplication& app);
    Gtk::Widget& outer() override { return entry_; }

  protected:
    void update_state(Aspect aspect) override;
    Gtk::Widget* text_widget() override { return &entry_; }

  private:
    // Sends user typing to the model; changes made under Mute are ignored.
    void on_changed();
    void show_text();
    Edit& model_;
    Gtk::Entry entry_;
};

class MemoView : public ControlView, public Deferred {
  public:
    MemoView(Memo& memo, GtkApplication& app);
    ~MemoView() override;
    // The scrolled window is placed, but the text view takes focus, tooltip and font.
    Gtk::Widget& outer() override { return scroller_; }
    Gtk::Widget& input_widget() override { return text_; }
    void refresh() override;
    // Brings the lines up to date at once instead of waiting for the next refresh.
    void settle() override;

  protected:
    void update_state(Aspect aspect) override;
    Gtk::Widget* text_widget() override { return &text_; }
    // Changes only mark the view; its refresh looks whether it is on screen,
    // so a run appending line after line does not walk the widget tree each time.
    bool waits_off_screen() const override { return false; }

  private:
    void show_lines();
    Memo& model_;
    Gtk::ScrolledWindow scroller_;
    Gtk::TextView text_;
};

class CheckBoxView : public ControlView {
  public:
    CheckBoxView(CheckBox& check, GtkApplication& app);
    Gtk::Widget& outer() override { return check_; }

  protected:
    void update_state(Aspect aspect) override;
    // Styles the check button's label, not its indicator.
    Gtk::Widget* text_widget() override { return check_.get_child(); }

  private:
    void on_toggled();
    CheckBox& model_;
    Gtk::CheckButton check_;
};

class RadioButtonView : public ControlView {
  public:
    RadioButtonView(RadioButton& radio, GtkApplication& app);
    Gtk::Widget& outer() override { return radio_; }

  protected:
    void update_state(Aspect aspect) override;
    Gtk::Widget* text_widget() override { return radio_.get_child(); }

  private:
    void on_toggled();
    // The view of the radio group holding this button, whose group() it joins.
    RadioGroupView& group_view();
    RadioButton& model_;
    Gtk::RadioButton radio_;
};

class ComboBoxView : public ControlView {
  public:
    ComboBoxView(ComboBox& combo, GtkApplication& app);
    Gtk::Widget& outer() override { return combo_; }

  protected:
    void update_state(Aspect aspect) override;

  private:
    void on_changed();
    void show_model_index();
    ComboBox& model_;
    // A text-only combo, filled with the model's item strings.
    Gtk::ComboBoxText combo_;
};

// Shared by the list box and the grid: a tree view in a scrolled window.
class TreeViewBase : public ControlView {
  public:
    TreeViewBase(Control& control, GtkApplication& app);
    Gtk::Widget& outer() override { return scroller_; }
    // show_focus() grabs the tree, not the scrolled window around it.
    Gtk::Widget& input_widget() override { return tree_; }
    // The rows are drawn in the tree's text colour and font.
    Gtk::Widget* text_widget() override { return &tree_; }

  protected:
    Gtk::ScrolledWindow scroller_;
    Gtk::TreeView tree_;
};

class ListBoxView : public TreeViewBase {
  public:
    ListBoxView(ListBox& list, GtkApplication& app);

  protected:
    void update_state(Aspect aspect) override;
    // GTK selects a row of its own when the tree gets the focus; this puts the model's index back.
    void focus_taken() override { show_model_index(); }

  private:
    struct Columns : Gtk::TreeModelColumnRecord {
        // A single string column holding each item.
        Columns() { add(text); }
        Gtk::TreeModelColumn<Glib::ustring> text;
    };
    void on_selection_changed();
    bool on_button_press(GdkEventButton* event);
    bool on_button_release(GdkEventButton* event);
    int row_at(int x, int y) const;
    void show_model_index();
    ListBox& model_;
    Columns columns_;
    Glib::RefPtr<Gtk::ListStore> store_;
    // A row selected at press time, kept for the release; -1 for none.
    int pressed_selected_row_ = -1;
};

// The grid's title row is the tree view's header; its title column is grey.
// Model changes only mark the view dirty: the tree is refreshed when the
// application flushes its views, and only while it is on screen.
class StringGridView : public TreeViewBase, public Deferred {
  public:
    StringGridView(StringGrid& grid, GtkApplication& app);
    ~StringGridView() override;
    void refresh() override;
    void settle() override;

  protected:
    void update_state(Aspect aspect) override;
    void focus_taken() override;

  private:
    struct Shape {
        // Every count starts at -1, which no real shape has, so the first comparison with the
        // model always differs.
        int cols = -1, rows = -1, fixed_rows = -1, fixed_cols = -1;
        // The defaulted comparison checks all four counts, so any change among them shows as a new
        // shape.
        bool operator==(const Shape&) const = default;
    };
    Shape model_shape() const;
    int header_rows() const;
    void show_grid();
    void rebuild_columns();
    void rebuild_store();
    void update_cells();
    int frame_width();
    int scrollbar_width();
    void apply_widths();
    void show_current_row();
    int column_index(const Gtk::TreeViewColumn* column) const;
    int row_height();
    double whole_rows_height(int h);
    void snap_to_whole_rows();
    bool on_button_press(GdkEventButton* event);
    void on_cursor_changed();
    bool on_focus_in(GdkEventFocus* event);
    StringGrid& model_;
    Shape shape_;
    unsigned shown_subject_ = 0;
    // Guards against re-entering the snapping while it moves the scroll position itself.
    bool snapping_ = false;
    // Remembered so a scroll position already snapped to is not snapped again.
    double top_ = 0;  // the scroll position last snapped to
    // The column count is known only at run time; each column is held through unique_ptr so it
    // keeps its address while the vector grows.
    std::unique_ptr<Gtk::TreeModelColumnRecord> record_;
    std::vector<std::unique_ptr<Gtk::TreeModelColumn<Glib::ustring>>> columns_;
    Glib::RefPtr<Gtk::ListStore> store_;
};

class ProgressBarView : public ControlView {
  public:
    ProgressBarView(ProgressBar& bar, GtkApplication& app);
    Gtk::Widget& outer() override { return bar_; }

  protected:
    void update_state(Aspect aspect) override;

  private:
    ProgressBar& model_;
    Gtk::ProgressBar bar_;
};

class ImageView : public ControlView {
  public:
    ImageView(Image& image, GtkApplication& app);
    Gtk::Widget& outer() override { return box_; }

  protected:
    void update_state(Aspect aspect) override;

  private:
    bool on_button_press(GdkEventButton* event);
    bool on_button_release(GdkEventButton* event);
    Image& model_;
    Gtk::EventBox box_;
    Gtk::Image image_;
    // Carries a double press from the press handler to the release handler.
    bool double_pressed_ = false;
};

}  // namespace ui::gtk
