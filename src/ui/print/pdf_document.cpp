/*
 * Draws lines of text into a PDF built in memory through cairo and pango. Typesetter owns one
 * pango context set to the device resolution without hinting. Each PdfDocument borrows that
 * context, so text_height measures text exactly as text_out draws it, and the typesetter must
 * outlive every document made from it. A document streams cairo's output into its bytes string and
 * scales device units to PDF points. It records the first drawing failure, so finish throws
 * instead of handing over a broken file.
 */
#include "ui/print/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include "base/utf8.h"

namespace ui::print {

namespace {

constexpr double POINTS_PER_INCH = 72.0;

// Example: 300 device units give 300 * 72 / 300 = 72 points, one inch.
double to_points(int device_units) {
    return device_units * POINTS_PER_INCH / DEVICE_DPI;
}

struct FontDescription {
    explicit FontDescription(const Font& font) : desc(pango_font_description_new()) {
        pango_font_description_set_family(desc, font.name.c_str());
        // Pango sizes are in 1/PANGO_SCALE of a point, so a 10 point font is set as 10 *
        // PANGO_SCALE.
        pango_font_description_set_size(desc, font.size * PANGO_SCALE);
        pango_font_description_set_weight(desc,
                                          font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc,
                                         font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    }
    ~FontDescription() { pango_font_description_free(desc); }
    FontDescription(const FontDescription&) = delete;
    FontDescription& operator=(const FontDescription&) = delete;
    PangoFontDescription* desc;
};

// A line of text laid out in a font. Pango refuses malformed UTF-8 (and cairo
// then draws nothing more in the document), while stored names can hold any
// bytes: each byte that starts no character is set as U+FFFD, as on screen.
struct Layout {
    Layout(PangoContext* context, const std::string& text, const Font& font)
        : layout(pango_layout_new(context)) {
        FontDescription fd(font);
        pango_layout_set_font_description(layout, fd.desc);
        const std::string valid = base::utf8::with_replacements(text);
        pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
    }
    ~Layout() { g_object_unref(layout); }
    // Pango keeps a text it refused with its bad bytes marked, so its copy is
    // no longer valid UTF-8.
    bool refused_text() const {
        return !g_utf8_validate(pango_layout_get_text(layout), -1, nullptr);
    }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    PangoLayout* layout;
};

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    // Cairo passes each piece of PDF output here, and appending to the string given as closure
    // builds the whole file in memory; success is always returned.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct Typesetter::Impl {
    PangoContext* context = nullptr;
};

Typesetter::Typesetter() : impl_(std::make_unique<Impl>()) {
    impl_->context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Metrics must not depend on a screen: no hinting, and the resolution of
    // the device units.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(impl_->context, options);
    cairo_font_options_destroy(options);
    // At DEVICE_DPI a 10 point font spans 10 * 300 / 72, about 42 device units, so layout sizes
    // come out in device units.
    pango_cairo_context_set_resolution(impl_->context, DEVICE_DPI);
}

Typesetter::~Typesetter() {
    g_object_unref(impl_->context);
}

int Typesetter::text_height(const std::string& text, const Font& font) const {
    Layout l(impl_->context, text, font);
    int width = 0, height = 0;
    // Because of the context's resolution the pixel size is in device units; only the height is
    // used.
    pango_layout_get_pixel_size(l.layout, &width, &height);
    return height;
}

std::string Typesetter::resolved_family(const Font& font) const {
    FontDescription fd(font);
    PangoFont* loaded = pango_context_load_font(impl_->context, fd.desc);
    // An empty string tells the caller that no font could be loaded for the description.
    if (!loaded) return {};
    PangoFontDescription* got = pango_font_describe(loaded);
    const char* family = pango_font_description_get_family(got);
    std::string result = family ? family : "";
    // The description from pango_font_describe and the loaded font are both released here, after
    // family has been copied into result.
    pango_font_description_free(got);
    g_object_unref(loaded);
    return result;
}

struct PdfDocument::Impl {
    PangoContext* context = nullptr;
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // The first drawing failure. Cairo keeps its own in the context, but a
    // context in error draws nothing and says nothing, so it is looked at
    // after every step.
    std::string failure;

    void check_drawing() {
        // Only the first failure is kept; later statuses never overwrite it.
        if (failure.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
            failure = cairo_status_to_string(cairo_status(cr));
        }
    }
};

PdfDocument::PdfDocument(const Typesetter& typesetter, PageSize page, const std::string& title)
    : impl_(std::make_unique<Impl>()), page_(page) {
    // The context is borrowed without taking a reference, so the typesetter must outlive this
    // document.
    impl_->context = typesetter.impl_->context;
    impl_->surface = cairo_pdf_surface_create_for_stream(
        append_bytes, &impl_->bytes, to_points(page.width), to_points(page.height));
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE,
                                   base::utf8::with_replacements(title).c_str());
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_CREATOR, "Kalvino");
    impl_->cr = cairo_create(impl_->surface);
    // A scale of 72 / 300 = 0.24 lets every later coordinate be given in device units.
    const double scale = POINTS_PER_INCH / DEVICE_DPI;
    cairo_scale(impl_->cr, scale, scale);
}

PdfDocument::~PdfDocument() {
    // Both are null after finish, which destroys them itself, so a finished document frees nothing
    // twice.
    if (impl_->cr) cairo_destroy(impl_->cr);
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
}

void PdfDocument::new_page() {
    // Emits the current page, and cairo continues on a fresh empty one.
    cairo_show_page(impl_->cr);
    impl_->check_drawing();
}

void PdfDocument::text_out(int x, int y, const std::string& text, const Font& font) {
    Layout l(impl_->context, text, font);
    // The 0xRRGGBB colour splits into channels: 0x336699 gives 0x33/255 = 0.2, 0x66/255 = 0.4 and
    // 0x99/255 = 0.6.
    cairo_set_source_rgb(impl_->cr, ((font.colour >> 16) & 0xFF) / 255.0,
                         ((font.colour >> 8) & 0xFF) / 255.0, (font.colour & 0xFF) / 255.0);
    cairo_move_to(impl_->cr, x, y);
    pango_cairo_show_layout(impl_->cr, l.layout);
    // A refused text leaves no error in the cairo context, so it has to be recorded separately.
    if (impl_->failure.empty() && l.refused_text()) impl_->failure = "a text was refused";
    impl_->check_drawing();
}

std::string PdfDocument::finish() {
    impl_->check_drawing();
    cairo_destroy(impl_->cr);
    impl_->cr = nullptr;
    // Finishing flushes the remaining PDF through append_bytes, and the surface status then tells
    // whether producing the file failed.
    cairo_surface_finish(impl_->surface);
    const cairo_status_t status = cairo_surface_status(impl_->surface);
    cairo_surface_destroy(impl_->surface);
    impl_->surface = nullptr;
    if (impl_->failure.empty() && status != CAIRO_STATUS_SUCCESS) {
        impl_->failure = cairo_status_to_string(status);
    }
    if (!impl_->failure.empty()) throw PrintError("Cannot draw the page: " + impl_->failure);
    // The bytes are moved out, so a document yields them only once.
    return std::move(impl_->bytes);
}

}  // namespace ui::print
