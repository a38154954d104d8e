// Prints through the real path (the print window, the CUPS printer, a CUPS
// scheduler) and reads back what the queues made of the jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

#include "app/main_window.h"
#include "app/tabs.h"
#include "output/print_window.h"
#include "private_cups.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/discards.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/headless_application.h"

namespace {

using print_test::PrivateCups;
using print_test::run;

const std::string SENT = "Tisk odeslán na zvolenou tiskárnu";

bool in_ci() {
    const char* ci = std::getenv("CI");
    if (!ci) return false;
    std::string v(ci);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    return v == "true" || v == "1" || v == "yes";
}

// pdftotext places words by their position, so runs of blanks inside a line
// come out a little longer or shorter; they compare as one blank.
std::string squeezed(const std::string& text) {
    return std::regex_replace(text, std::regex("[ \t]+"), " ");
}

bool has_line(const std::string& text, const std::string& line) {
    return squeezed(text).find(squeezed(line)) != std::string::npos;
}

struct PdfFacts {
    int pages = 0;
    double width = 0, height = 0;
    std::string text, fonts;
};

PdfFacts read_pdf(const std::string& path) {
    PdfFacts f;
    const std::string info = run("pdfinfo '" + path + "' 2>&1");
    std::smatch m;
    if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) f.pages = std::stoi(m[1]);
    if (std::regex_search(info, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+))"))) {
        f.width = std::stod(m[1]);
        f.height = std::stod(m[2]);
    }
    f.text = run("pdftotext -layout '" + path + "' - 2>&1");
    f.fonts = run("pdffonts '" + path + "' 2>&1");
    return f;
}

class PrintEndToEnd : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        cups_ = new PrivateCups;
        started_ = cups_->start(why_);
        if (!started_) return;
        cups_->add_file_queue("FILE");
        cups_->add_pdf_queue("PDF");
        cups_->add_file_queue("REJECT");
        cups_->reject_jobs("REJECT");
        cups_->set_default("FILE");
    }
    static void TearDownTestSuite() {
        delete cups_;
        cups_ = nullptr;
    }

    void SetUp() override {
        if (!started_) {
            // In CI a scheduler that cannot start is a failure, never a skip.
            if (in_ci()) FAIL() << "private CUPS scheduler: " << why_;
            GTEST_SKIP() << "private CUPS scheduler: " << why_;
        }
        testing_support::create_with(store::FPRACOVNICI, employees());
        app.set_clock(&clock);
        main = std::make_unique<app::MainWindow>(app);  // prints through CUPS
        print = main->tabs().print.get();
        main->show();
        before_ = cups_->submitted_documents().size();
    }
    void TearDown() override { testing_support::expect_no_discards(app); }

    virtual std::vector<store::TZAM> employees() const {
        std::vector<store::TZAM> out;
        for (int i = 1; i <= 27; ++i) {
            out.push_back({"Zaměstnanec " + std::to_string(i), static_cast<uint16_t>(i), ""});
        }
        return out;
    }

    ui::Window& form1() { return main->form1(); }
    ui::Window& form2() { return main->form2(); }
    ui::PageControl& pages() { return form1().find<ui::PageControl>("PageControl1"); }
    ui::ListBox& printers() { return form2().find<ui::ListBox>("TiskListBox1"); }

    void choose_printer(const std::string& name) {
        const auto& items = printers().items();
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        printers().choose(static_cast<int>(it - items.begin()));
    }

    // The statement of the first employee for 03 / 2015, on its tab.
    void show_statement() {
        pages().choose_page(1);
        form1().find<ui::ComboBox>("prohlboxmes").choose(2);
    }

    // The report of 03 / 2015, on its tab.
    void show_report() {
        pages().choose_page(7);
        form1().find<ui::ComboBox>("sestboxrok").select(1);
        form1().find<ui::ComboBox>("sestboxmes").choose(2);
    }

    // The documents the scheduler received since the test began.
    std::vector<std::string> new_documents() {
        EXPECT_TRUE(cups_->wait_for_jobs(60)) << run("lpstat -o");
        auto docs = cups_->submitted_documents();
        docs.erase(docs.begin(), docs.begin() + static_cast<std::ptrdiff_t>(before_));
        return docs;
    }

    static PrivateCups* cups_;
    static bool started_;
    static std::string why_;

    testing_support::TempDir dir;
    ui::HeadlessApplication app;
    ui::FixedClock clock{{2015, 4, 10, 9, 30, 15, 0}};
    std::unique_ptr<app::MainWindow> main;
    output::PrintWindow* print = nullptr;
    std::size_t before_ = 0;
};

PrivateCups* PrintEndToEnd::cups_ = nullptr;
bool PrintEndToEnd::started_ = false;
std::string PrintEndToEnd::why_;

// 27 rows: the first page ends with the break notice, the second holds the
// closing lines; each page is a job of its own, landscape, on the default
// printer (nothing chosen), in the queue's default media.
TEST_F(PrintEndToEnd, ReportOf27RowsGoesOutAsTwoLandscapeJobs) {
    show_report();
    ASSERT_EQ(form1().find<ui::StringGrid>("sestGrid").row_count(), 28);

    form1().find<ui::Button>("PrintBtn").click();
    EXPECT_EQ(printers().items(), (std::vector<std::string>{"FILE", "PDF", "REJECT"}));
    form2().find<ui::Button>("TiskButton1").click();
    EXPECT_EQ(app.errors, std::vector<std::string>{});
    EXPECT_EQ(app.messages, std::vector<std::string>{SENT});

    const auto docs = new_documents();
    ASSERT_EQ(docs.size(), 2u);
    const PdfFacts first = read_pdf(docs[0]), second = read_pdf(docs[1]);
    for (const PdfFacts* f : {&first, &second}) {
        EXPECT_EQ(f->pages, 1);
        // The file queue's default media is US Letter.
        EXPECT_DOUBLE_EQ(f->width, 792);
        EXPECT_DOUBLE_EQ(f->height, 612);
    }
    EXPECT_TRUE(has_line(first.text, "Sestava docházky za období: 03 / 2015")) << first.text;
    EXPECT_TRUE(has_line(first.text, "|Pracovník           |Uznáno     |Balanc"));
    EXPECT_TRUE(has_line(first.text, "|Zaměstnanec 1 (1)   |00:00      |-176:00    |176:00"));
    EXPECT_TRUE(has_line(first.text, "|Zaměstnanec 27 (27) |"));
    EXPECT_TRUE(has_line(first.text, "Konec strany 1, pokračování na další straně..."));
    EXPECT_EQ(first.text.find("Strana"), std::string::npos);
    EXPECT_TRUE(has_line(
        second.text, "Sumář měsíce: Celkem odpracovali: 00:00, Fond: 4752:00, Balanc: -4752:00"))
        << second.text;
    EXPECT_TRUE(has_line(second.text, "Datum a čas tisku: 10-4-15 09:30:15,  Strana 2 / 2"));
    EXPECT_EQ(second.text.find("Zaměstnanec"), std::string::npos);
    // Courier New resolved to Liberation Mono, in the three styles used.
    for (const char* font : {"LiberationMono ", "LiberationMono-Bold ", "LiberationMono-Italic "}) {
        EXPECT_NE((first.fonts + second.fonts).find(font), std::string::npos) << font;
    }

    // What the file queue wrote of the last job, through its filters.
    const PdfFacts out = read_pdf(cups_->output("FILE"));
    EXPECT_EQ(out.pages, 1);
    EXPECT_TRUE(has_line(out.text, "Strana 2 / 2")) << out.text;
}

TEST_F(PrintEndToEnd, StatementGoesOutAsOnePortraitJobOnTheChosenPrinter) {
    show_statement();
    form1().find<ui::Image>("vypistisk").click();
    choose_printer("FILE");
    form2().find<ui::Button>("TiskButton1").click();
    EXPECT_EQ(app.errors, std::vector<std::string>{});
    EXPECT_EQ(app.messages, std::vector<std::string>{SENT});

    const auto docs = new_documents();
    ASSERT_EQ(docs.size(), 1u);
    const PdfFacts doc = read_pdf(docs[0]);
    EXPECT_EQ(doc.pages, 1);
    EXPECT_DOUBLE_EQ(doc.width, 612);
    EXPECT_DOUBLE_EQ(doc.height, 792);
    for (const char* line :
         {"Docházka pro Zaměstnanec 1 (1) v období: 03 / 2015",
          "| Den           | Příchod | Odchod  | Uznáno | Balanc | Přestávky |",
          "| Po 02.03.2015 |         |         | 00:00  | -08:00 |           |",
          "Sumář měsíce 03 / 2015 :", "Odpracoval: 00:00, Fond: 176:00, Balanc: -176:00,",
          "Datum a čas tisku: 10-4-15 09:30:15"}) {
        EXPECT_TRUE(has_line(doc.text, line)) << line << "\n" << doc.text;
    }
    EXPECT_EQ(doc.text.find("Strana"), std::string::npos);
}

// cups-pdf re-renders the job through ghostscript: its PDF has no text to
// read, so only its pages are checked.
TEST_F(PrintEndToEnd, PdfPrinterWritesThePrintout) {
    show_statement();
    print->vypistiskClick();
    choose_printer("PDF");
    form2().find<ui::Button>("TiskButton1").click();
    EXPECT_EQ(app.errors, std::vector<std::string>{});

    ASSERT_EQ(new_documents().size(), 1u);
    std::vector<std::string> pdfs;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cups_->pdf_dir())) {
        if (e.path().extension() == ".pdf") pdfs.push_back(e.path().string());
    }
    ASSERT_EQ(pdfs.size(), 1u) << run("cat " + cups_->dir() + "/log/cups-pdf*_log");
    const PdfFacts pdf = read_pdf(pdfs[0]);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_LT(pdf.width, pdf.height);
}

// A queue that refuses jobs: the error reaches the error dialog, no success
// message, and the window stays as the failure left it.
TEST_F(PrintEndToEnd, AFailingPrinterReachesTheErrorDialog) {
    show_statement();
    print->vypistiskClick();
    choose_printer("REJECT");
    form2().find<ui::Button>("TiskButton1").click();
    ASSERT_EQ(app.errors.size(), 1u);
    EXPECT_NE(app.errors[0].find("refused"), std::string::npos) << app.errors[0];
    EXPECT_TRUE(app.messages.empty());
    EXPECT_TRUE(form2().shown());
    EXPECT_EQ(form2().find<ui::Button>("TiskButton1").caption(), "Tisknu...");
}

// Names whose bytes are not all UTF-8: one cut inside "ž" by the record's 30
// bytes, one written in Latin-1 by another program. Pango refused them, and
// cairo then drew nothing more, yet the job went out as sent.
class PrintEndToEndMalformedNames : public PrintEndToEnd {
  protected:
    std::vector<store::TZAM> employees() const override {
        return {{"Dvořáčková-Šťastná Růžena", 1, ""}, {"Nov\xE1k Petr", 2, ""}};
    }

    // The one document printed on the file queue, as text.
    std::string printed_text() {
        EXPECT_EQ(app.errors, std::vector<std::string>{});
        EXPECT_EQ(app.messages, std::vector<std::string>{SENT});
        const auto docs = new_documents();
        if (docs.size() != 1u) {
            ADD_FAILURE() << docs.size() << " documents";
            return {};
        }
        return read_pdf(docs[0]).text;
    }
};

TEST_F(PrintEndToEndMalformedNames, StatementPrintsEveryLineWithReplacementCharacters) {
    show_statement();
    form1().find<ui::Image>("vypistisk").click();
    form2().find<ui::Button>("TiskButton1").click();
    const std::string text = printed_text();
    for (const char* line :
         {"Docházka pro Dvořáčková-Šťastná Rů\uFFFD (1) v období: 03 / 2015",
          "| Den           | Příchod | Odchod  | Uznáno | Balanc | Přestávky |",
          "| Po 02.03.2015 |         |         | 00:00  | -08:00 |           |",
          "| Út 31.03.2015 |         |         | 00:00  | -08:00 |           |",
          "Sumář měsíce 03 / 2015 :", "Odpracoval: 00:00, Fond: 176:00, Balanc: -176:00,",
          "Datum a čas tisku: 10-4-15 09:30:15"}) {
        EXPECT_TRUE(has_line(text, line)) << line << "\n" << text;
    }
}

TEST_F(PrintEndToEndMalformedNames, ReportPrintsEveryLineWithReplacementCharacters) {
    show_report();
    form1().find<ui::Button>("PrintBtn").click();
    form2().find<ui::Button>("TiskButton1").click();
    const std::string text = printed_text();
    for (const char* line :
         {"Sestava docházky za období: 03 / 2015",
          "|Pracovník           |Uznáno     |Balanc     |Fond       |",
          "|Dvořáčková-Šťastná R|00:00      |-176:00    |176:00     |",
          "|Nov\uFFFDk Petr (2)      |00:00      |-176:00    |176:00     |",
          "Sumář měsíce: Celkem odpracovali: 00:00, Fond: 352:00, Balanc: -352:00",
          "Datum a čas tisku: 10-4-15 09:30:15"}) {
        EXPECT_TRUE(has_line(text, line)) << line << "\n" << text;
    }
}

}  // namespace
