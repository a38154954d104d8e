#include "ui/print/cups_printer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

#include "support/temp_dir.h"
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

// The text pdftotext reads from a PDF, one line of text a line.
std::string pdf_text(const std::string& pdf) {
    testing_support::TempDir dir;
    std::ofstream("doc.pdf", std::ios::binary) << pdf;
    std::string text;
    if (FILE* out = popen("pdftotext -layout doc.pdf - 2>&1", "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
        pclose(out);
    }
    return text;
}

// A name cut in the middle of a character (a record's 30 bytes end inside
// "ž"). Pango refuses such a text, after which cairo drew nothing more in the
// whole document and still reported success.
TEST(PdfDocument, MalformedTextIsDrawnWithReplacementsAndTheRestOfTheDocumentToo) {
    Typesetter t;
    const std::string cut = "Dvořáčková-Šťastná Rů\xC5";
    PdfDocument doc(t, A4_PAGE, "Docházka \xC5");
    doc.text_out(100, 200, "Docházka pro " + cut + " v období: 03 / 2015", courier(true));
    doc.text_out(100, 250, "\xFF\xFEstart, middle \xE2\x82 and end\xC3", courier());
    doc.text_out(100, 300, std::string("nul \0 byte", 10), courier());
    doc.text_out(100, 350, "Sumář měsíce 03 / 2015 :", courier());
    doc.new_page();
    doc.text_out(100, 200, "Datum a čas tisku: 10-4-15 09:30:15", courier(false, true));
    const std::string text = pdf_text(doc.finish());
    for (const char* line : {
             "Docházka pro Dvořáčková-Šťastná Rů\uFFFD v období: 03 / 2015",
             "\uFFFD\uFFFDstart, middle \uFFFD\uFFFD and end\uFFFD",
             "nul \uFFFD byte",
             "Sumář měsíce 03 / 2015 :",
             "\fDatum a čas tisku: 10-4-15 09:30:15",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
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
