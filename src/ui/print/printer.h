#pragma once
// The printer the print window draws on: a list of the system's printers, a
// selection, and jobs of pages on which lines of text are drawn in device units
// (1/300 inch). The CUPS printer sends each job as a PDF; the recording printer
// keeps every job for tests.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui::print {

// Device units per inch of every printer.
constexpr int DEVICE_DPI = 300;

enum class Orientation { Portrait, Landscape };

struct Font {
    std::string name = "Sans";
    int size = 10;        // points
    uint32_t colour = 0;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// A failure of the printing layer: no printer, an unknown one, a refused job.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A page size in device units.
struct PageSize {
    int width = 0, height = 0;
    bool operator==(const PageSize&) const = default;
};

// A4 portrait in device units.
constexpr PageSize A4_PAGE{2480, 3508};

class Printer {
  public:
    virtual ~Printer() = default;

    // The names of the system's printers; none when they cannot be listed.
    virtual std::vector<std::string> printers() = 0;
    // Selects the system's default printer.
    virtual void select_default() = 0;
    // Selects the printer of that name; the empty name changes nothing.
    virtual void select(const std::string& name) = 0;

    // Portrait or landscape for the jobs that follow.
    Orientation orientation() const { return orientation_; }
    void set_orientation(Orientation o) { orientation_ = o; }

    // Starts a job on an empty page.
    virtual void begin_doc(const std::string& title) = 0;
    // Continues the job on a fresh page.
    virtual void new_page() = 0;
    // Ends the job and sends it to the selected printer.
    virtual void end_doc() = 0;
    virtual bool printing() const = 0;

    // The font stays set until changed.
    const Font& font() const { return font_; }
    void set_font(const Font& f) {
        font_ = f;
        font_changed();
    }

    // Height of the text in the current font, in device units.
    virtual int text_height(const std::string& text) = 0;
    // Draws one line of text with its top-left corner at (x, y).
    virtual void text_out(int x, int y, const std::string& text) = 0;
    // The page of the selected printer in the current orientation.
    virtual PageSize page_size() = 0;

  protected:
    virtual void font_changed() {}

    // Swaps the sides of a portrait size for landscape.
    PageSize oriented(PageSize portrait) const {
        return orientation_ == Orientation::Landscape ? PageSize{portrait.height, portrait.width}
                                                      : portrait;
    }

  private:
    Orientation orientation_ = Orientation::Portrait;
    Font font_;
};

}  // namespace ui::print
