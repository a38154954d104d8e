// The print window's layout.
#include "forms/unit2.h"

#include <gtest/gtest.h>

#include "ui/headless_application.h"

namespace {

TEST(PrintWindowLayout, ThreeControlsAtTheirPlacesAndTheWindowHidden) {
    ui::HeadlessApplication app;
    ui::Window form2(app, "Form2");
    // build_unit2 lays out the bare window called Form2; every check below reads back what it set,
    // so the application and the window must exist before it runs.
    forms::build_unit2(form2);

    EXPECT_EQ(form2.caption(), "Tisk sestavy");
    EXPECT_EQ(form2.width(), 466);
    EXPECT_EQ(form2.height(), 234);
    EXPECT_FALSE(form2.shown());
    // Exactly three controls, the label, the printer list and the button found below; any further
    // control on the form fails this count.
    EXPECT_EQ(form2.controls().size(), 3u);

    const auto& label = form2.find<ui::Label>("Label1");
    EXPECT_EQ(label.caption(), "Zvolte tiskárnu:");
    EXPECT_EQ(label.left(), 16);
    EXPECT_EQ(label.top(), 8);

    const auto& printers = form2.find<ui::ListBox>("TiskListBox1");
    EXPECT_EQ(printers.left(), 18);
    EXPECT_EQ(printers.top(), 26);
    EXPECT_EQ(printers.width(), 437);
    EXPECT_EQ(printers.height(), 166);
    EXPECT_TRUE(printers.items().empty());
    // The list starts with no printers and no row chosen.
    EXPECT_EQ(printers.item_index(), -1);

    const auto& print = form2.find<ui::Button>("TiskButton1");
    EXPECT_EQ(print.caption(), "Spustit tisk");
    // Left 360 plus width 95 puts the button's right edge at 455, the same as the list's 18 plus
    // 437.
    EXPECT_EQ(print.left(), 360);
    EXPECT_EQ(print.top(), 200);
    EXPECT_EQ(print.width(), 95);
    EXPECT_EQ(print.height(), 24);
    EXPECT_TRUE(print.enabled());
}

}  // namespace
