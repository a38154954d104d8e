// Layout faults over the whole control tree of both windows: controls that
// overlap a sibling, stick out of their parent, or cannot show their caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form_tree.h"
#include "forms/layout.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "ui/headless_application.h"

namespace {

using forms_test::Kind;

struct Forms {
    ui::HeadlessApplication app;
    ui::Window form1{app, "Form1"};
    ui::Window form2{app, "Form2"};
    Forms() {
        forms::build_unit1(form1);
        forms::build_unit2(form2);
    }
};

// Every tab sheet has the height of TabSheet1 (the sheets share the page area).
std::vector<std::string> other_sheets() {
    return {"TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
            "TabSheet6", "TabSheet7", "TabSheet8"};
}

// The layout as the window shows it at height 571 + z.
void grow(ui::Window& form1, int z) {
    form1.set_height(forms::MIN_HEIGHT + z);
    forms::follow_height(form1, z);
    for (const std::string& name : other_sheets()) {
        form1.find<ui::Control>(name).set_height(512 + z);
    }
}

bool overlap(const ui::Control& a, const ui::Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

// Each failure names the controls, so one run lists every fault of a layout.
void expect_sound_tree(const ui::Container& parent) {
    const auto& kids = parent.children();
    for (const ui::Control* c : kids) {
        EXPECT_GT(c->width(), 0) << c->name();
        EXPECT_GT(c->height(), 0) << c->name();
        EXPECT_GE(c->left(), 0) << c->name() << " leaves " << parent.name();
        EXPECT_GE(c->top(), 0) << c->name() << " leaves " << parent.name();
        EXPECT_LE(c->left() + c->width(), forms::client_width(parent))
            << c->name() << " sticks out right of " << parent.name();
        EXPECT_LE(c->top() + c->height(), forms::client_height(parent))
            << c->name() << " sticks out below " << parent.name();
        if (auto* box = dynamic_cast<const ui::Container*>(c)) expect_sound_tree(*box);
    }
    // The pages of a page control lie on top of each other by design.
    if (dynamic_cast<const ui::PageControl*>(&parent)) return;
    for (size_t i = 0; i < kids.size(); ++i) {
        for (size_t j = i + 1; j < kids.size(); ++j) {
            EXPECT_FALSE(overlap(*kids[i], *kids[j]))
                << kids[i]->name() << " overlaps " << kids[j]->name() << " in " << parent.name();
        }
    }
}

TEST(Geometry, NoControlOverlapsASiblingOrLeavesItsParent) {
    Forms f;
    expect_sound_tree(f.form2);
    // At the smallest height, at the designed one and much taller: the tall
    // controls grow into free space only, and the export button moves with them.
    for (int z : {0, 85, 429}) {
        SCOPED_TRACE("window height " + std::to_string(571 + z));
        grow(f.form1, z);
        expect_sound_tree(f.form1);
    }
}

// Whether the caption of `c` fits its width, with room for a button's border
// or a check mark.
void expect_caption_fits(const ui::Control& c) {
    const std::string caption = forms_test::caption_of(c);
    int room = c.width();
    switch (forms_test::kind_of(c)) {
        case Kind::Button:
            room -= 12;
            break;
        case Kind::CheckBox:
        case Kind::RadioButton:
            room -= 22;
            break;
        case Kind::GroupBox:
        case Kind::RadioGroup:
            room -= 16;
            break;
        case Kind::TabSheet:
            return;  // the tab row sizes itself
        default:
            break;
    }
    EXPECT_LE(forms_test::text_width(caption, c.font_size()), room)
        << c.name() << " cannot show \"" << caption << "\"";
}

int total_width(const ui::StringGrid& grid) {
    int total = 0;
    for (int col = 0; col < grid.col_count(); ++col) total += grid.col_width(col);
    return total;
}

// A column's width on screen: columns that fill the grid share its inner width
// (inside a 2-pixel frame) in proportion to their design widths.
int shown_width(const ui::StringGrid& grid, int col) {
    const int total = total_width(grid);
    if (!grid.auto_fill_columns() || total <= 0) return grid.col_width(col);
    return grid.col_width(col) * (grid.width() - 4) / total;
}

void expect_texts_fit(const ui::Control& c) {
    expect_caption_fits(c);
    if (auto* combo = dynamic_cast<const ui::ComboBox*>(&c)) {
        for (const std::string& item : combo->items()) {
            EXPECT_LE(forms_test::text_width(item) + 32, c.width()) << c.name() << ": " << item;
        }
    }
    if (auto* memo = dynamic_cast<const ui::Memo*>(&c)) {
        for (const std::string& line : memo->lines()) {
            EXPECT_LE(forms_test::text_width(line) + 24, c.width()) << c.name() << ": " << line;
        }
    }
    if (auto* grid = dynamic_cast<const ui::StringGrid*>(&c)) {
        for (int col = 0; col < grid->col_count(); ++col) {
            const std::string& title = grid->cell(col, 0);
            EXPECT_LE(forms_test::text_width(title, grid->font_size()) + 10,
                      shown_width(*grid, col))
                << c.name() << " column " << col << ": " << title;
        }
    }
}

TEST(Geometry, EveryCaptionItemAndTitleFitsItsControl) {
    Forms f;
    for (const ui::Window* w : {&f.form1, &f.form2}) {
        for (const auto& c : w->controls()) expect_texts_fit(*c);
    }
}

TEST(Geometry, GridColumnsFitTheirGridAtDesignWidth) {
    Forms f;
    for (const auto& c : f.form1.controls()) {
        auto* grid = dynamic_cast<const ui::StringGrid*>(c.get());
        if (!grid) continue;
        EXPECT_LE(total_width(*grid), grid->width() - 4) << grid->name();
    }
}

}  // namespace
