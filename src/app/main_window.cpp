#include "app/main_window.h"

#include <algorithm>

#include "app/default_data.h"
#include "app/tabs.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "store/files.h"
#include "store/patterns.h"

namespace app {

namespace {

// The controls that follow the window's height: each gets its base value + Z.
enum class Follows { Height, Top };
struct TallControl {
    const char* name;
    Follows property;
    int base;
};
constexpr TallControl tall_controls[] = {
    {"PageControl1", Follows::Height, 537}, {"Label20", Follows::Top, 551},
    {"TabSheet1", Follows::Height, 512},    {"GroupBox2", Follows::Height, 280},
    {"zamgrid1", Follows::Height, 225},     {"exporttvq", Follows::Top, 464},
    {"Panel1", Follows::Height, 438},       {"ListZam1", Follows::Height, 408},
    {"GroupBox12", Follows::Height, 415},   {"prohlGrid", Follows::Height, 378},
    {"GroupBox16", Follows::Height, 328},   {"deditgrid1", Follows::Height, 295},
    {"GroupBox10", Follows::Height, 402},   {"pruchodyGrid1", Follows::Height, 368},
    {"GroupBox7", Follows::Height, 257},    {"importGrid1", Follows::Height, 214},
    {"GroupBox3", Follows::Height, 349},    {"svatkyGrid1", Follows::Height, 309},
    {"GroupBox18", Follows::Height, 423},   {"sestGrid", Follows::Height, 386},
};

constexpr int MIN_WIDTH = 910;
constexpr int MIN_HEIGHT = 571;

}  // namespace

MainWindow::MainWindow(ui::Application& app, ui::print::Printer* printer)
    : app_(app), form1_(app, "Form1"), form2_(app, "Form2"), ctx_{app, form1_, form2_, state_} {
    forms::build_unit1(form1_);
    form1_.on_resize = [this] { FormResize(); };
    form1_.find<ui::PageControl>("PageControl1").on_change = [this] { PageControl1Change(); };
    forms::build_unit2(form2_);
    tabs_ = std::make_unique<Tabs>(ctx_, printer);
    app_.guard([this] { FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::show() {
    form1_.show();
    form1_.resized(form1_.width(), form1_.height());
}

void MainWindow::FormCreate() {
    using namespace store;
    app_.set_cursor(ui::Cursor::Busy);

    // The sample employee goes to the file only; the employees tab loads it
    // when it is shown as the window opens.
    if (!exists(FPRACOVNICI)) {
        create_with<TZAM>(FPRACOVNICI, {sample_employee()});
    } else {
        load_employees(state_);
    }

    if (!exists(FSVATKY)) {
        state_.SVATEK = default_holidays();
        create_with(FSVATKY, state_.SVATEK);
    } else {
        load_holidays(state_);
    }

    if (!exists(FNORMA)) {
        state_.NORMA = default_norm();
        create_with(FNORMA, std::vector<TNORMA>(state_.NORMA.begin(), state_.NORMA.end()));
    } else {
        load_norm(state_);
    }

    if (!exists(FIMPORT)) create_with<TIMPORT>(FIMPORT, {});

    const ui::DateTime today = app_.clock().today();
    const std::string pass_file = pass_file_name(today.month, today.year);
    if (!exists(pass_file)) create_with<TPRUCHODY>(pass_file, {});

    if (!exists(FABSENCE))
        create_with<TABSENCE>(FABSENCE, {sample_absence(today.month, today.year)});

    form1_.find<ui::PageControl>("PageControl1").set_active(0);
    app_.set_cursor(ui::Cursor::Normal);
    state_.VYBRANYZAM = -1;
    state_.VYBRANYMES = -1;
    state_.VYBRANYROK = -1;
}

void MainWindow::FormResize() {
    const int h = form1_.height();
    if (h < MIN_HEIGHT) form1_.set_height(MIN_HEIGHT);
    if (form1_.width() < MIN_WIDTH) form1_.set_width(MIN_WIDTH);
    const int z = std::max(0, h - MIN_HEIGHT);
    for (const TallControl& c : tall_controls) {
        ui::Control& control = form1_.find<ui::Control>(c.name);
        if (c.property == Follows::Height) {
            control.set_height(c.base + z);
        } else {
            control.set_top(c.base + z);
        }
    }
}

void MainWindow::PageControl1Change() {
    auto& status = form1_.find<ui::Label>("Label20");
    status.set_caption(status.hint());
}

}  // namespace app
