#pragma once
// A printer that keeps every job, page, font change and line, for tests.
#include <functional>
#include <string>
#include <vector>

#include "ui/print/printer.h"

namespace ui::print {

struct RecordedLine {
    int x = 0, y = 0;
    std::string text;
    Font font;
};

struct RecordedPage {
    std::vector<RecordedLine> lines;
};

struct RecordedJob {
    std::string printer;
    std::string title;
    Orientation orientation = Orientation::Portrait;
    PageSize page;
    std::vector<RecordedPage> pages;
    std::vector<Font> fonts;  // every font set during the job, in order
    bool sent = false;        // end_doc completed
    // The texts of every line of every page, in order.
    std::vector<std::string> texts() const;
};

class RecordingPrinter : public Printer {
  public:
    explicit RecordingPrinter(std::vector<std::string> names = {"PDF"},
                              std::string default_name = "");

    std::vector<std::string> printers() override;
    void select_default() override;
    void select(const std::string& name) override;
    void begin_doc(const std::string& title) override;
    void new_page() override;
    void end_doc() override;
    bool printing() const override { return printing_; }
    int text_height(const std::string& text) override;
    void text_out(int x, int y, const std::string& text) override;
    PageSize page_size() override { return oriented(media); }

    const std::string& selected() const { return selected_; }

    std::vector<std::string> names;
    std::string default_name;  // empty: the first printer is the default
    PageSize media = A4_PAGE;  // portrait
    int height_of_text = 47;   // what text_height answers (may be negative)
    // Called with the name of every operation before it acts ("printers",
    // "select_default", "select", "begin_doc", "new_page", "end_doc",
    // "text_height", "text_out"); a test throws from it to make the printer fail.
    std::function<void(const std::string& operation)> fault;

    std::vector<RecordedJob> jobs;

  protected:
    void font_changed() override;

  private:
    void check(const std::string& operation);
    RecordedJob& current();
    std::string selected_;
    bool printing_ = false;
};

}  // namespace ui::print
