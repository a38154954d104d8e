#pragma once
// The system's printers through libcups: each job is drawn into a PDF by
// cairo and pango and sent to the selected destination when it ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/print/pdf_document.h"
#include "ui/print/printer.h"

typedef struct cups_dest_s cups_dest_t;

namespace ui::print {

class Destinations;

class CupsPrinter : public Printer {
  public:
    CupsPrinter();
    ~CupsPrinter() override;

    std::vector<std::string> printers() override;
    void select_default() override;
    void select(const std::string& name) override;
    void begin_doc(const std::string& title) override;
    void new_page() override;
    void end_doc() override;
    bool printing() const override { return doc_ != nullptr; }
    int text_height(const std::string& text) override;
    void text_out(int x, int y, const std::string& text) override;
    PageSize page_size() override;

    // The selected destination's name, empty before a selection.
    std::string selected() const;
    const Typesetter& typesetter() const { return typesetter_; }

  private:
    const cups_dest_t& selected_dest() const;
    Typesetter typesetter_;
    std::unique_ptr<Destinations> listing_;
    const cups_dest_t* selected_ = nullptr;  // inside listing_
    std::optional<PageSize> media_;          // of the selected destination, portrait
    std::unique_ptr<PdfDocument> doc_;
    std::string title_;
};

}  // namespace ui::print
