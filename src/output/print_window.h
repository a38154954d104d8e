#pragma once
// The print window Form2: the system's printers in a list and a button that
// prints the report grid (print mode 1) or the statement grid (print mode 2)
// of the main window.
#include <memory>

#include "forms/context.h"
#include "output/report_controls.h"
#include "statement/statement_controls.h"
#include "ui/controls.h"
#include "ui/print/printer.h"
#include "ui/window.h"

namespace output {

constexpr int PRINT_REPORT = 1;
constexpr int PRINT_STATEMENT = 2;

// The controls of the two tabs whose grids the window prints.
struct PrintedTabs {
    statement::StatementControls& statement;
    ReportControls& report;
};

// The print window's own controls, found once by name.
struct PrintControls {
    explicit PrintControls(ui::Window& form2)
        : TiskListBox1(form2.find<ui::ListBox>("TiskListBox1")),
          TiskButton1(form2.find<ui::Button>("TiskButton1")) {}

    ui::ListBox& TiskListBox1;
    ui::Button& TiskButton1;
};

class PrintWindow {
  public:
    // Prints the two tabs' grids on the system's printers through CUPS.
    PrintWindow(forms::Context& ctx, const PrintedTabs& tabs);
    // Prints on a printer the caller keeps.
    PrintWindow(forms::Context& ctx, const PrintedTabs& tabs, ui::print::Printer& printer);
    ~PrintWindow();

    // Hides the window.
    void FormCreate();
    // Shows the window, refills the printer list (nothing chosen) and makes the
    // print button ready. Runs on every activation of the window.
    void FormActivate();
    // Prints in the current print mode on the chosen printer (or the default).
    void TiskButton1Click();

    // The report tab's print button: print mode 1.
    void PrintBtnClick() { show_for(PRINT_REPORT); }
    // The statement tab's print icon: print mode 2.
    void vypistiskClick() { show_for(PRINT_STATEMENT); }
    // Stores the print mode (the report's print button's tag) and opens the window.
    void show_for(int mode);
    int print_mode() const { return tabs_.report.PrintBtn.tag(); }

  private:
    // Prints on a printer it owns.
    PrintWindow(forms::Context& ctx, const PrintedTabs& tabs,
                std::unique_ptr<ui::print::Printer> printer);

    void print_report();
    void print_statement();

    forms::Context& ctx_;
    PrintedTabs tabs_;
    std::unique_ptr<ui::print::Printer> own_printer_;
    ui::print::Printer& printer_;
    PrintControls c_;
};

}  // namespace output
