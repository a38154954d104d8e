#include "import/field_split.h"

#include <algorithm>

#include "base/texts.h"

namespace import {

namespace {

// The bytes trimming removes.
bool is_blank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// A first field longer than this is no number of 64 bits, even with its
// leading zeros pressed, and no kind of line.
constexpr std::size_t FIELD_KEPT = 64;

}  // namespace

FieldSplit split_field(std::string_view text, char separator, std::size_t limit) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {{}, base::trim_view(text.substr(0, limit))};
    return {base::trim_view(text.substr(0, at)), base::trim_view(text.substr(at + 1, limit))};
}

void LineKeeper::FirstField::begin() {
    found_ = false;
    too_long_ = false;
    lead_ = Lead::Start;
    field_.clear();
    blanks_.clear();
    blank_count_ = 0;
    out_.clear();
    rest_at_ = 0;
    fed_ = 0;
    separator_at_ = 0;
}

// The line's text starts above 32, so the field does too; blanks count as
// the field's own only once a byte above 32 follows them (add_to_field takes
// the bytes above 32).
void LineKeeper::FirstField::add_blanks(std::string_view blanks) {
    blanks_.append(blanks.substr(0, FIELD_KEPT - std::min(FIELD_KEPT, blanks_.size())));
    blank_count_ += blanks.size();
}

void LineKeeper::FirstField::add_to_field(char c) {
    if (blank_count_ > 0) {
        if (field_.size() + blank_count_ >= FIELD_KEPT) too_long_ = true;
        if (!too_long_) field_ += blanks_;
        blanks_.clear();
        blank_count_ = 0;
        lead_ = Lead::Body;
    }
    // A number's leading zeros (after its sign) are pressed to one.
    const bool zero = c == '0';
    if (lead_ == Lead::Zeros && zero) return;
    if (lead_ == Lead::Start && (c == '+' || c == '-')) {
        lead_ = Lead::Sign;
    } else if ((lead_ == Lead::Start || lead_ == Lead::Sign) && zero) {
        lead_ = Lead::Zeros;
    } else {
        lead_ = Lead::Body;
    }
    if (field_.size() >= FIELD_KEPT) too_long_ = true;
    if (!too_long_) field_ += c;
}

void LineKeeper::FirstField::add(std::string_view piece) {
    fed_ += piece.size();
    while (!piece.empty() && !found_) {
        if (too_long_) {
            // The field is worth its first byte only: on to the separator.
            const std::size_t at = piece.find(separator_);
            if (at == std::string_view::npos) return;
            piece.remove_prefix(at);
        }
        separator_at_ = fed_ - piece.size();
        const char c = piece.front();
        if (c != separator_ && is_blank(c)) {
            // A run of blanks at once: a line may end in millions of them.
            const auto run = std::find_if(piece.begin(), piece.end(), [this](char b) {
                return b == separator_ || !is_blank(b);
            });
            const auto n = static_cast<std::size_t>(run - piece.begin());
            add_blanks(piece.substr(0, n));
            piece.remove_prefix(n);
            continue;
        }
        piece.remove_prefix(1);
        if (c != separator_) {
            add_to_field(c);
            continue;
        }
        found_ = true;
        out_ = too_long_ ? field_.substr(0, 1) + "?" : field_;
        out_ += separator_;
        rest_at_ = out_.size();
    }
    const std::size_t room = LINE_REST_LIMIT - std::min(LINE_REST_LIMIT, out_.size() - rest_at_);
    out_.append(piece.substr(0, room));
}

std::string_view LineKeeper::FirstField::line(std::string_view head, std::size_t text_end) {
    // Without the separator the reader takes the start of the line; one in
    // the blanks at the line's end is trimmed away with them.
    if (!found_ || separator_at_ >= text_end) return head.substr(0, LINE_REST_LIMIT);
    return out_;
}

void LineKeeper::begin() {
    leading_ = true;
    head_.clear();
    size_ = 0;
    text_end_ = 0;
}

void LineKeeper::add(std::string_view piece) {
    if (leading_) {
        const auto text =
            std::find_if(piece.begin(), piece.end(), [](char c) { return !is_blank(c); });
        piece.remove_prefix(static_cast<std::size_t>(text - piece.begin()));
        if (piece.empty()) return;
        leading_ = false;
    }
    const auto last =
        std::find_if(piece.rbegin(), piece.rend(), [](char c) { return !is_blank(c); });
    if (last != piece.rend()) text_end_ = size_ + static_cast<std::size_t>(piece.rend() - last);
    const std::size_t room = long_line_ - std::min(long_line_, head_.size());
    const std::size_t to_head = std::min(room, piece.size());
    head_.append(piece.substr(0, to_head));
    const std::size_t before = size_;
    size_ += piece.size();
    if (size_ <= long_line_) return;
    // From here on the line is longer than the head: the readers' fields are
    // taken from its start on.
    if (before <= long_line_) {
        terminal_.begin();
        exchange_.begin();
        add_long(head_);
    }
    add_long(piece.substr(to_head));
}

void LineKeeper::add_long(std::string_view piece) {
    terminal_.add(piece);
    exchange_.add(piece);
}

KeptLine LineKeeper::line() {
    if (text_end_ <= long_line_) {
        const std::string_view whole = std::string_view(head_).substr(0, text_end_);
        return {whole, whole, whole};
    }
    const std::string_view head = head_;
    return {head, terminal_.line(head, text_end_), exchange_.line(head, text_end_)};
}

}  // namespace import
