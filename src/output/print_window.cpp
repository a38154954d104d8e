/*
 * Runs the print window: it lists the system's printers and, on its button, sends either the
 * report or the statement to the chosen printer. The mode comes from the tag of the report tab's
 * PrintBtn. The public default constructor creates a CUPS printer and hands it to the private
 * owning constructor. That one delegates to the reference constructor and then keeps the pointer,
 * so the printer lives as long as the window. The reference constructor wires every handler and
 * then hides the window.
 */
#include "output/print_window.h"

#include "output/print_layout.h"
#include "output/print_sources.h"
#include "ui/print/cups_printer.h"
#include "ui/window.h"

namespace output {

PrintWindow::PrintWindow(forms::Context& ctx, const PrintedTabs& tabs)
    : PrintWindow(ctx, tabs, std::make_unique<ui::print::CupsPrinter>()) {}

PrintWindow::PrintWindow(forms::Context& ctx, const PrintedTabs& tabs,
                         std::unique_ptr<ui::print::Printer> printer)
    : PrintWindow(ctx, tabs, *printer) {
    // printer_ was already bound to *printer by the delegated constructor. Moving the unique_ptr
    // leaves the pointee in place, so that reference stays valid.
    own_printer_ = std::move(printer);
}

PrintWindow::PrintWindow(forms::Context& ctx, const PrintedTabs& tabs, ui::print::Printer& printer)
    : ctx_(ctx), tabs_(tabs), printer_(printer), c_(ctx.form2) {
    // All four handlers capture `this` and are valid only while this window lives.
    ctx.form2.on_activate = [this] { FormActivate(); };
    c_.TiskButton1.on_click = [this] { TiskButton1Click(); };
    tabs_.report.PrintBtn.on_click = [this] { PrintBtnClick(); };
    tabs_.statement.vypistisk.on_click = [this] { vypistiskClick(); };
    FormCreate();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::FormCreate() {
    ctx_.form2.hide();
}

void PrintWindow::FormActivate() {
    ctx_.form2.show();
    c_.TiskListBox1.clear();
    // Each name from the returned list is moved into the list box.
    for (std::string& name : printer_.printers()) c_.TiskListBox1.add_item(std::move(name));
    c_.TiskButton1.set_enabled(true);
    c_.TiskButton1.set_caption("Spustit tisk");
}

void PrintWindow::show_for(int mode) {
    tabs_.report.PrintBtn.set_tag(mode);
    FormActivate();
}

void PrintWindow::TiskButton1Click() {
    c_.TiskButton1.set_enabled(false);
    c_.TiskButton1.set_caption("Tisknu...");
    // The default printer is selected before the list's choice, per the header's rule that the
    // chosen printer or else the default is used.
    printer_.select_default();
    printer_.select(c_.TiskListBox1.text());
    const int mode = print_mode();
    // Any other tag value prints nothing and shows no message, but the window is still hidden.
    if (mode == PRINT_REPORT || mode == PRINT_STATEMENT) {
        if (mode == PRINT_REPORT) {
            print_report();
        } else {
            print_statement();
        }
        ctx_.app.message_box("Tisk odeslán na zvolenou tiskárnu");
    }
    ctx_.form2.hide();
}

void PrintWindow::print_report() {
    ReportProgress progress(ctx_, tabs_.report);
    // The report is copied before printing starts, and `progress` outlives the call that uses its
    // steps.
    output::print_report(printer_, copy_of_report(tabs_.report), ctx_.app.clock(),
                         progress.steps());
}

void PrintWindow::print_statement() {
    output::print_statement(printer_, copy_of_statement(tabs_.statement), ctx_.app.clock(),
                            statement_print_steps(ctx_, tabs_.report));
}

}  // namespace output
