#include "app/main_window.h"

#include <algorithm>

#include "app/default_data.h"
#include "app/tabs.h"
#include "forms/unit1.h"
#include "masterdata/master_loads.h"
#include "store/files.h"
#include "store/journal.h"
#include "store/patterns.h"

namespace app {

MainWindow::MainWindow(ui::Application& app, ui::print::Printer* printer)
    : app_(app), form1_(app), form2_(app), ctx_{app, form1_, form2_, state_} {
    form1_.on_resize = [this] { FormResize(); };
    ctx_.shell.PageControl1.on_change = [this] { PageControl1Change(); };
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
    // A rewrite cut short (the program killed) left its temporary file.
    remove_rewrite_leftovers();
    // An import that died in the middle of a batch left its journal: the files
    // go back to what they held before that batch, before anything is read.
    recover_journal();

    // Each default is written whole through a temporary file, as the master
    // rewrites are, so a start that fails (a full disk) leaves no cut file and
    // the next start writes the missing ones again.

    // The sample employee goes to the file only; the employees tab loads it
    // when it is shown as the window opens.
    if (!exists(FPRACOVNICI)) {
        rewrite_whole<TZAM>(FPRACOVNICI, {sample_employee()});
    } else {
        masterdata::load_employees_telling(ctx_);
    }

    if (!exists(FSVATKY)) {
        state_.SVATEK = default_holidays();
        rewrite_holidays(state_);
    } else {
        masterdata::load_holidays_telling(ctx_);
    }

    if (!exists(FNORMA)) {
        state_.NORMA = default_norm();
        rewrite_norm(state_);
    } else {
        load_norm(state_);
    }

    if (!exists(FIMPORT)) rewrite_whole<TIMPORT>(FIMPORT, {});

    const ui::DateTime today = app_.clock().today();
    const std::string pass_file = pass_file_name(today.month, today.year);
    if (!exists(pass_file)) rewrite_whole<TPRUCHODY>(pass_file, {});

    if (!exists(FABSENCE))
        rewrite_whole<TABSENCE>(FABSENCE, {sample_absence(today.month, today.year)});

    ctx_.shell.PageControl1.set_active(0);
    app_.set_cursor(ui::Cursor::Normal);
    state_.VYBRANYZAM = -1;
    state_.VYBRANYMES = -1;
    state_.VYBRANYROK = -1;
}

void MainWindow::FormResize() {
    const int h = form1_.height();
    if (h < forms::MIN_HEIGHT) form1_.set_height(forms::MIN_HEIGHT);
    if (form1_.width() < forms::MIN_WIDTH) form1_.set_width(forms::MIN_WIDTH);
    forms::follow_height(form1_, std::max(0, h - forms::MIN_HEIGHT));
}

void MainWindow::PageControl1Change() {
    ui::Label& status = ctx_.shell.Label20;
    status.set_caption(status.hint());
}

}  // namespace app
