#pragma once
// Pages of text lines drawn by cairo and pango into a PDF held in memory.
// Coordinates are device units (1/300 inch); the font resolution matches them,
// so a 10 pt font is 10/72 inch high on paper.
#include <memory>
#include <string>

#include "ui/print/printer.h"

namespace ui::print {

// Lays out text in device units. One per printer; it is not tied to a page, so
// text can be measured before a job has begun.
class Typesetter {
  public:
    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // The height of the text's logical extent; malformed bytes are measured
    // as U+FFFD, as they are drawn.
    int text_height(const std::string& text, const Font& font) const;
    // The family fontconfig resolves the font's name to.
    std::string resolved_family(const Font& font) const;

  private:
    friend class PdfDocument;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class PdfDocument {
  public:
    PdfDocument(const Typesetter& typesetter, PageSize page, const std::string& title);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    PageSize page_size() const { return page_; }
    void new_page();
    // Any bytes: each one that starts no character is drawn as U+FFFD.
    void text_out(int x, int y, const std::string& text, const Font& font);
    // Ends the document and hands over its bytes. Throws PrintError when any
    // drawing on it failed or cairo failed to produce it; such a document is
    // never handed over.
    std::string finish();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    PageSize page_;
};

}  // namespace ui::print
