#pragma once
// The main window shell: owns both windows, the shared state and every tab;
// runs the start-up, the resize rule and the status line reset on tab change.
#include <memory>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "store/state.h"
#include "ui/application.h"
#include "ui/window.h"

namespace ui::print {
class Printer;
}

namespace app {

struct Tabs;

class MainWindow {
  public:
    // Creates Form1 (its create event runs here, inside the handler guard), then
    // the hidden print window Form2, which prints on `printer` when given (tests)
    // or on the system's printers.
    explicit MainWindow(ui::Application& app, ui::print::Printer* printer = nullptr);
    ~MainWindow();

    // Shows the main window: the active page's show handler runs.
    void show();

    ui::Window& form1() { return form1_; }
    ui::Window& form2() { return form2_; }
    store::State& state() { return state_; }
    forms::Context& context() { return ctx_; }
    Tabs& tabs() { return *tabs_; }

    void FormCreate();
    void FormResize();
    void PageControl1Change();

  private:
    ui::Application& app_;
    forms::Form1 form1_;
    forms::Form2 form2_;
    store::State state_;
    forms::Context ctx_;
    std::unique_ptr<Tabs> tabs_;
};

}  // namespace app
