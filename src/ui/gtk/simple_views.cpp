// Views of the controls with one widget each.
#include <gtk/gtk.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/stock.h>

#include <sstream>
#include <stdexcept>

#include "base/utf8.h"
#include "ui/gtk/views.h"

namespace ui::gtk {

namespace {

// Wrapping one huge line (a binary file read as a log) keeps the window busy
// for minutes; past this many bytes a line is shown cut.
constexpr std::size_t MEMO_LINE_SHOWN_BYTES = 2000;

constexpr const char* COMPACT_MEMO_WIDGET_NAME = "kalvino-compact-memo";

// A compact memo's lines are a smaller text, and its frame is thinner, so the
// lines a small memo is laid out for fit without a scroll bar.
void install_compact_memo_style() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    gtk_rc_parse_string(
        "style \"kalvino-compact-memo\" {\n"
        "  xthickness = 1\n"
        "  ythickness = 1\n"
        "  font_name = \"7.5\"\n"
        "}\n"
        "widget \"*.kalvino-compact-memo\" style : highest \"kalvino-compact-memo\"\n"
        "widget \"*.kalvino-compact-memo.*\" style : highest \"kalvino-compact-memo\"\n");
}

}  // namespace

LabelView::LabelView(Label& label, GtkApplication& app) : ControlView(label, app), model_(label) {
    label_.set_alignment(0.0, 0.0);
}

// Labels size themselves to their text, as the layout's labels do.
void LabelView::place() {
    auto* fixed = dynamic_cast<Gtk::Fixed*>(label_.get_parent());
    if (fixed) fixed->move(label_, model_.left(), model_.top());
}

void LabelView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) label_.set_text(screen_text(model_.caption()));
}

ButtonView::ButtonView(Button& button, GtkApplication& app)
    : ControlView(button, app), model_(button) {
    button_.signal_clicked().connect([this] {
        if (!muted_) model_.click();
    });
}

void ButtonView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) button_.set_label(screen_text(model_.caption()));
}

EditView::EditView(Edit& edit, GtkApplication& app) : ControlView(edit, app), model_(edit) {
    entry_.signal_changed().connect(sigc::mem_fun(*this, &EditView::on_changed));
}

void EditView::update_state(Aspect aspect) {
    if (aspect != Aspect::Text) return;
    entry_.set_max_length(model_.max_length());
    entry_.set_editable(!model_.read_only());
    show_text();
}

void EditView::show_text() {
    const Glib::ustring shown = screen_text(model_.text());
    if (entry_.get_text().raw() != shown.raw()) entry_.set_text(shown);
}

void EditView::on_changed() {
    if (muted_) return;
    model_.type(entry_.get_text().raw());
    // The model may have refused or cut what was typed.
    Mute mute(muted_);
    show_text();
}

MemoView::MemoView(Memo& memo, GtkApplication& app) : ControlView(memo, app), model_(memo) {
    // Long lines wrap at word boundaries, and a word wider than the memo between
    // its letters, as a memo does.
    scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller_.set_shadow_type(Gtk::SHADOW_IN);
    text_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
    scroller_.add(text_);
    text_.show();
    if (memo.compact()) {
        install_compact_memo_style();
        scroller_.set_name(COMPACT_MEMO_WIDGET_NAME);
    }
}

MemoView::~MemoView() {
    app().cancel(this);
}

void MemoView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) app().defer(this);
}

void MemoView::refresh() {
    if (on_screen()) {
        show_lines();
    } else {
        postpone(Aspect::Text);
    }
}

void MemoView::settle() {
    ControlView::settle();
    if (app().deferred(this)) {
        app().cancel(this);
        show_lines();
    }
}

void MemoView::show_lines() {
    Mute mute(muted_);
    std::string all;
    for (std::size_t i = 0; i < model_.lines().size(); ++i) {
        if (i) all += '\n';
        all += base::utf8::cut_with_ellipsis(model_.lines()[i], MEMO_LINE_SHOWN_BYTES);
    }
    text_.set_editable(!model_.read_only());
    Glib::RefPtr<Gtk::TextBuffer> buffer = text_.get_buffer();
    buffer->set_text(screen_text(all));
    // New lines show from the first, wherever the old ones were scrolled to:
    // left to itself the view keeps the line it showed on top, which after a
    // new text is somewhere down the lines.
    buffer->place_cursor(buffer->begin());
    scroller_.get_vadjustment()->set_value(0);
    text_.scroll_to(buffer->get_insert(), 0.0, 0.0, 0.0);
}

CheckBoxView::CheckBoxView(CheckBox& check, GtkApplication& app)
    : ControlView(check, app), model_(check) {
    check_.signal_toggled().connect(sigc::mem_fun(*this, &CheckBoxView::on_toggled));
}

void CheckBoxView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) check_.set_label(screen_text(model_.caption()));
    if (aspect == Aspect::Index && check_.get_active() != model_.checked()) {
        check_.set_active(model_.checked());
    }
}

void CheckBoxView::on_toggled() {
    if (muted_) return;
    model_.toggle();
    if (check_.get_active() != model_.checked()) {
        Mute mute(muted_);
        check_.set_active(model_.checked());
    }
}

RadioButtonView::RadioButtonView(RadioButton& radio, GtkApplication& app)
    : ControlView(radio, app), model_(radio) {
    radio_.set_group(group_view().group());
    radio_.signal_toggled().connect(sigc::mem_fun(*this, &RadioButtonView::on_toggled));
}

RadioGroupView& RadioButtonView::group_view() {
    auto* view = dynamic_cast<RadioGroupView*>(model_.group().view());
    if (!view) throw std::logic_error("radio button " + model_.name() + " has no realized group");
    return *view;
}

void RadioButtonView::update_state(Aspect aspect) {
    if (aspect == Aspect::Text) radio_.set_label(screen_text(model_.caption()));
    if (aspect != Aspect::Index) return;
    if (model_.checked()) {
        if (!radio_.get_active()) radio_.set_active(true);
    } else if (radio_.get_active()) {
        // GTK unchecks a radio button only by checking another one.
        group_view().none().set_active(true);
    }
}

// GTK reports both the button that lost the mark and the one that got it;
// only the latter is the user's choice.
void RadioButtonView::on_toggled() {
    if (muted_ || !radio_.get_active()) return;
    model_.choose();
    if (!model_.checked()) update(Aspect::Index);
}

ProgressBarView::ProgressBarView(ProgressBar& bar, GtkApplication& app)
    : ControlView(bar, app), model_(bar) {}

void ProgressBarView::update_state(Aspect aspect) {
    if (aspect == Aspect::Range) {
        // The layout asks for one continuous bar or for the theme's blocks.
        bar_.property_bar_style() =
            model_.smooth() ? Gtk::PROGRESS_CONTINUOUS : Gtk::PROGRESS_DISCRETE;
    }
    if (aspect != Aspect::Index && aspect != Aspect::Range) return;
    const int span = model_.max() - model_.min();
    const double fraction =
        span > 0 ? static_cast<double>(model_.position() - model_.min()) / span : 0.0;
    bar_.set_fraction(fraction);
}

ImageView::ImageView(Image& image, GtkApplication& app) : ControlView(image, app), model_(image) {
    box_.add(image_);
    image_.show();
    box_.signal_button_press_event().connect(sigc::mem_fun(*this, &ImageView::on_button_press));
    box_.signal_button_release_event().connect(sigc::mem_fun(*this, &ImageView::on_button_release));
}

namespace {

Gtk::IconSize icon_size_for(int width, int height) {
    const int side = std::min(width, height);
    if (side >= 48) return Gtk::ICON_SIZE_DIALOG;
    if (side >= 32) return Gtk::ICON_SIZE_DND;
    if (side >= 24) return Gtk::ICON_SIZE_LARGE_TOOLBAR;
    return Gtk::ICON_SIZE_BUTTON;
}

}  // namespace

void ImageView::update_state(Aspect aspect) {
    if (aspect != Aspect::Text) return;
    if (model_.icon().empty()) {
        image_.clear();
    } else {
        image_.set(Gtk::StockID(model_.icon()), icon_size_for(model_.width(), model_.height()));
    }
}

// A click is a press and release of the first button; the second press of a
// double click is the double click, and its release is no further click.
bool ImageView::on_button_press(GdkEventButton* event) {
    if (muted_ || event->button != 1) return false;
    if (event->type == GDK_2BUTTON_PRESS) {
        double_pressed_ = true;
        model_.double_click();
    }
    return false;
}

bool ImageView::on_button_release(GdkEventButton* event) {
    if (muted_ || event->button != 1) return false;
    if (double_pressed_) {
        double_pressed_ = false;
    } else {
        model_.click();
    }
    return false;
}

}  // namespace ui::gtk
