#include "output/print_window.h"

#include "output/print_layout.h"
#include "output/print_sources.h"
#include "ui/print/cups_printer.h"
#include "ui/window.h"

namespace output {

PrintWindow::PrintWindow(forms::Context& ctx) : PrintWindow(ctx, *new ui::print::CupsPrinter) {
    own_printer_.reset(&printer_);
}

PrintWindow::PrintWindow(forms::Context& ctx, ui::print::Printer& printer)
    : ctx_(ctx),
      printer_(printer),
      TiskListBox1_(ctx.form2.find<ui::ListBox>("TiskListBox1")),
      TiskButton1_(ctx.form2.find<ui::Button>("TiskButton1")) {
    ctx.form2.on_activate = [this] { FormActivate(); };
    TiskButton1_.on_click = [this] { TiskButton1Click(); };
    ctx.form1.find<ui::Button>("PrintBtn").on_click = [this] { PrintBtnClick(); };
    ctx.form1.find<ui::Image>("vypistisk").on_click = [this] { vypistiskClick(); };
    FormCreate();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::FormCreate() {
    ctx_.form2.hide();
}

void PrintWindow::FormActivate() {
    ctx_.form2.show();
    TiskListBox1_.clear();
    for (std::string& name : printer_.printers()) TiskListBox1_.add_item(std::move(name));
    TiskButton1_.set_enabled(true);
    TiskButton1_.set_caption("Spustit tisk");
}

void PrintWindow::show_for(int mode) {
    print_mode_ = mode;
    FormActivate();
}

void PrintWindow::TiskButton1Click() {
    TiskButton1_.set_enabled(false);
    TiskButton1_.set_caption("Tisknu...");
    printer_.select_default();
    printer_.select(TiskListBox1_.text());
    if (print_mode_ == PRINT_REPORT || print_mode_ == PRINT_STATEMENT) {
        if (print_mode_ == PRINT_REPORT) {
            print_report();
        } else {
            print_statement();
        }
        ctx_.app.message_box("Tisk odeslán na zvolenou tiskárnu");
    }
    ctx_.form2.hide();
}

void PrintWindow::print_report() {
    ReportGridSource source(ctx_);
    output::print_report(printer_, source, ctx_.app.clock());
}

void PrintWindow::print_statement() {
    StatementGridSource source(ctx_);
    output::print_statement(printer_, source, ctx_.app.clock());
}

}  // namespace output
