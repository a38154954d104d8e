/*
 * Draws text lines one below another on a printer in the Courier New print font. set_up must run
 * before line: it measures the line height on "I", sets a top margin of four line heights and puts
 * YPOS there. Each line call then moves YPOS down one line height. set_bold and set_italic change
 * one attribute of the printer's current font and keep the rest.
 */
#include "output/print_page.h"

#include <cmath>
#include <cstdlib>

namespace output {

ui::print::Font print_font() {
    ui::print::Font f;
    f.name = "Courier New";
    f.size = 10;
    f.colour = 0x000000;
    return f;
}

int line_height(int text_height) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::abs(static_cast<double>(text_height)) * 1.2));
}

void PageWriter::set_up() {
    printer_.set_font(print_font());
    // The margin depends on this measured height, so it is recomputed for every job.
    LINEHEIGHT = output::line_height(printer_.text_height("I"));
    VERTICALMARGIN = 4 * LINEHEIGHT;
    YPOS = VERTICALMARGIN;
}

void PageWriter::line(const std::string& text) {
    printer_.text_out(LEFTMARGIN, YPOS, text);
    YPOS += LINEHEIGHT;
}

void PageWriter::set_bold(bool on) {
    ui::print::Font f = printer_.font();
    f.bold = on;
    printer_.set_font(f);
}

void PageWriter::set_italic(bool on) {
    ui::print::Font f = printer_.font();
    f.italic = on;
    printer_.set_font(f);
}

}  // namespace output
