#pragma once
// Lines drawn one below the other on a printer page: the print font, the line
// height rule and the margins.
#include <string>

#include "ui/print/printer.h"

namespace output {

constexpr int LEFTMARGIN = 100;

// The print font: "Courier New", 10 points, black.
ui::print::Font print_font();

// The line height for a measured text height: its absolute value times 1.2,
// rounded to the nearest integer (halves to even).
int line_height(int text_height);

class PageWriter {
  public:
    explicit PageWriter(ui::print::Printer& printer) : printer_(printer) {}

    // At the start of each job: the print font, the line height measured on
    // "I", the first line's y.
    void set_up();
    // Back to the first line's y, on a fresh page of the same job.
    void top() { YPOS = VERTICALMARGIN; }

    // Draws the text at (LEFTMARGIN, YPOS) and moves down one line.
    void line(const std::string& text);
    void set_bold(bool on);
    void set_italic(bool on);

    int line_height() const { return LINEHEIGHT; }
    int vertical_margin() const { return VERTICALMARGIN; }
    int ypos() const { return YPOS; }

  private:
    ui::print::Printer& printer_;
    int LINEHEIGHT = 0;
    int VERTICALMARGIN = 0;
    int YPOS = 0;
};

}  // namespace output
