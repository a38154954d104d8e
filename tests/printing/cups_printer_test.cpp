#include "ui/print/cups_printer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "ui/print/pdf_document.h"

namespace {

using namespace ui::print;

Font courier(bool bold = false, bool italic = false) {
    Font f;
    f.name = "Courier New";
    f.size = 10;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// The fonts of the printout resolve to a font with Courier New's metrics;
// any other font changes how many lines fit on a page.
TEST(Typesetter, CourierNewResolvesToLiberationMonoInEveryStyle) {
    Typesetter t;
    for (bool bold : {false, true}) {
        for (bool italic : {false, true}) {
            EXPECT_EQ(t.resolved_family(courier(bold, italic)), "Liberation Mono")
                << "bold " << bold << " italic " << italic;
        }
    }
}

// 10 points are 41.7 device units at 300 per inch; a line of Liberation Mono
// is about 1.13 of that. At the 96 dpi Pango assumes by default it would be 15.
TEST(Typesetter, TextHeightIsMeasuredAtTheDeviceResolution) {
    Typesetter t;
    const int h = t.text_height("I", courier());
    EXPECT_GE(h, 46);
    EXPECT_LE(h, 49);
    EXPECT_EQ(t.text_height("I", courier(true, true)), h);
}

std::vector<std::string> media_boxes(const std::string& pdf) {
    std::vector<std::string> out;
    const std::regex box(R"(/MediaBox\s*\[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator();
         ++it) {
        out.push_back((*it)[1].str() + "x" + (*it)[2].str());
    }
    return out;
}

TEST(PdfDocument, PagesHaveTheSizeOfTheDeviceUnits) {
    Typesetter t;
    PdfDocument doc(t, {3508, 2480}, "Sestava");
    doc.text_out(100, 200, "Sestava docházky za období: 03 / 2015", courier(true));
    doc.new_page();
    doc.text_out(100, 200, "Strana 2 / 2", courier(false, true));
    const std::string pdf = doc.finish();
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // 3508 x 2480 units at 300 per inch are 841.92 x 595.2 points.
    EXPECT_EQ(media_boxes(pdf), (std::vector<std::string>{"841.92x595.2", "841.92x595.2"}));
}

class CupsWithoutScheduler : public ::testing::Test {
  protected:
    void SetUp() override { cupsSetServer("/nonexistent-kalvino-dir/cups.sock"); }
    void TearDown() override { cupsSetServer(nullptr); }
};

// No scheduler looks like no printers to libcups. The list is only empty
// (every activation of the print window lists them), but selecting a printer
// must fail, saying what is wrong instead of the socket's "Bad file descriptor".
TEST_F(CupsWithoutScheduler, ListingIsEmptyAndSelectingFailsSayingThePrintSystemIsNotRunning) {
    CupsPrinter p;
    EXPECT_TRUE(p.printers().empty());
    const auto failure_of = [](const std::function<void()>& select) -> std::string {
        try {
            select();
        } catch (const PrintError& e) {
            return e.what();
        }
        return "no failure";
    };
    const std::string not_running =
        "The printing system (CUPS) is not running or cannot be reached, so nothing can be "
        "printed.";
    EXPECT_EQ(failure_of([&] { p.select_default(); }), not_running);
    EXPECT_EQ(failure_of([&] { p.select("PDF"); }), not_running);
    p.select("");  // names nothing, asks nobody
}

TEST_F(CupsWithoutScheduler, NoJobWithoutASelectedPrinter) {
    CupsPrinter p;
    EXPECT_THROW(p.begin_doc("job"), PrintError);
    EXPECT_FALSE(p.printing());
    EXPECT_THROW(p.text_out(0, 0, "x"), PrintError);
    EXPECT_THROW(p.end_doc(), PrintError);
    EXPECT_EQ(p.page_size(), A4_PAGE);
}

}  // namespace
