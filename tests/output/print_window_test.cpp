#include <cups/cups.h>
#include <gtest/gtest.h>

#include "output/print_lines.h"
#include "report_fixture.h"

namespace {

using output_test::ReportFixture;
using ui::print::Orientation;
using ui::print::PrintError;

const std::string SENT = "Tisk odeslán na zvolenou tiskárnu";

TEST(PrintWindow, IsCreatedHiddenAndEveryActivationRefillsThePrinterList) {
    ReportFixture f;
    EXPECT_FALSE(f.form2.shown());

    f.print->PrintBtnClick();
    EXPECT_EQ(f.print->print_mode(), 1);
    EXPECT_TRUE(f.form2.shown());
    EXPECT_EQ(f.printer_list().items(), (std::vector<std::string>{"Kancelář", "PDF"}));
    EXPECT_EQ(f.printer_list().item_index(), -1);
    EXPECT_TRUE(f.print_start().enabled());
    EXPECT_EQ(f.print_start().caption(), "Spustit tisk");

    // A printer chosen, then the window activated again: the choice is gone
    // and the default printer prints.
    f.printer_list().choose(1);
    f.printer.names.push_back("Nová");
    f.form2.activate();
    EXPECT_EQ(f.printer_list().items().size(), 3u);
    EXPECT_EQ(f.printer_list().item_index(), -1);
    f.print_start().click();
    ASSERT_FALSE(f.printer.jobs.empty());
    EXPECT_EQ(f.printer.jobs[0].printer, "Kancelář");
}

TEST(PrintWindow, PrintsTheReportGridOnTheChosenPrinter) {
    ReportFixture f(3);
    f.run_march_2015();
    // The title takes the lists' period, even when the grid is another's.
    f.months().select(5);
    f.print_button().click();
    EXPECT_EQ(f.print->print_mode(), 1);
    f.printer_list().choose(1);
    const long slept = f.app.slept_ms;
    const int calls = f.app.process_calls;
    f.print_start().click();

    ASSERT_EQ(f.printer.jobs.size(), 1u);
    const auto& job = f.printer.jobs[0];
    EXPECT_EQ(job.printer, "PDF");
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    const auto texts = job.texts();
    EXPECT_EQ(texts[0], "Sestava docházky za období: 06 / 2015");
    EXPECT_EQ(texts[5], output::report_line(f.row(1)));
    EXPECT_EQ(texts[7], output::report_line(f.row(3)));
    EXPECT_EQ(texts[texts.size() - 3], "Sumář měsíce: " + f.summary().caption());
    // A 50 ms pause and one event processing before every row.
    EXPECT_EQ(f.app.slept_ms - slept, 3 * 50);
    EXPECT_EQ(f.app.process_calls - calls, 3);

    EXPECT_EQ(f.app.messages, std::vector<std::string>{SENT});
    EXPECT_FALSE(f.form2.shown());
    EXPECT_FALSE(f.print_start().enabled());
    EXPECT_EQ(f.print_start().caption(), "Tisknu...");
    EXPECT_FALSE(f.progress().visible());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

TEST(PrintWindow, PrintsTheStatementGridInPortrait) {
    ReportFixture f(2);
    f.form1.show();
    f.get<ui::PageControl>("PageControl1").choose_page(1);
    f.get<ui::ComboBox>("prohlboxmes").choose(2);  // 03 / 2015: a month of 31 days
    f.get<ui::Image>("vypistisk").click();
    EXPECT_EQ(f.print->print_mode(), 2);
    const int calls = f.app.process_calls;
    f.print_start().click();

    ASSERT_EQ(f.printer.jobs.size(), 1u);
    const auto& job = f.printer.jobs[0];
    EXPECT_EQ(job.orientation, Orientation::Portrait);
    const auto texts = job.texts();
    EXPECT_EQ(texts[0], "Docházka pro Zaměstnanec 1 (1) v období: 03 / 2015");
    ASSERT_EQ(texts.size(), 5u + 31u + 6u);
    EXPECT_EQ(texts[5], "| Ne 01.03.2015 |         |         |        |        |           |");
    EXPECT_EQ(texts[6], "| Po 02.03.2015 |         |         | 00:00  | -08:00 |           |");
    EXPECT_EQ(texts[texts.size() - 3], "Odpracoval: 00:00, Fond: 176:00, Balanc: -176:00, ");
    EXPECT_EQ(f.app.process_calls - calls, 31);
    EXPECT_EQ(f.app.slept_ms, 0);
    EXPECT_EQ(f.app.messages, std::vector<std::string>{SENT});
}

// The print mode is the report's print button's tag, read when printing.
TEST(PrintWindow, AnotherPrintModePrintsNothing) {
    ReportFixture f;
    f.print->vypistiskClick();
    EXPECT_EQ(f.print_button().tag(), 2);
    f.print_button().set_tag(3);
    f.print_start().click();
    EXPECT_TRUE(f.printer.jobs.empty());
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_FALSE(f.form2.shown());
}

// The printing layer's failure reaches the error dialog; what was set stays,
// until the next activation makes the button ready again.
TEST(PrintWindow, APrinterFailureEndsThePrintoutWhereItHappened) {
    ReportFixture f(40);
    f.run_march_2015();
    f.printer.fault = [](const std::string& op) {
        if (op == "end_doc") throw PrintError("printer offline");
    };
    f.print_button().click();
    f.print_start().click();

    EXPECT_EQ(f.app.errors, std::vector<std::string>{"printer offline"});
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_TRUE(f.form2.shown());
    EXPECT_FALSE(f.print_start().enabled());
    EXPECT_EQ(f.print_start().caption(), "Tisknu...");
    EXPECT_TRUE(f.progress().visible());

    f.form2.activate();
    EXPECT_TRUE(f.print_start().enabled());

    ReportFixture none;
    none.printer.names.clear();
    none.print->vypistiskClick();
    none.print_start().click();
    EXPECT_EQ(none.app.errors.size(), 1u);
    EXPECT_TRUE(none.printer.jobs.empty());
}

// Without a reachable scheduler the window still opens, with an empty list
// and no error; the printout then fails when it selects the printer. An error
// at activation would come back with every activation of the window.
TEST(PrintWindow, WithoutAPrintSystemTheErrorComesWithThePrintout) {
    cupsSetServer("/nonexistent-kalvino-dir/cups.sock");
    ReportFixture f(2);
    f.print = std::make_unique<output::PrintWindow>(f.ctx, f.printed_tabs());  // through CUPS
    f.get<ui::Image>("vypistisk").click();
    f.form2.activate();
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_TRUE(f.printer_list().items().empty());
    EXPECT_TRUE(f.print_start().enabled());

    f.print_start().click();
    cupsSetServer(nullptr);
    EXPECT_EQ(f.app.errors, std::vector<std::string>{"The printing system (CUPS) is not running "
                                                     "or cannot be reached, so nothing can be "
                                                     "printed."});
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_FALSE(f.print_start().enabled());
    EXPECT_EQ(f.print_start().caption(), "Tisknu...");
    EXPECT_TRUE(f.form2.shown());
}

}  // namespace
