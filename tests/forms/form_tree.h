#pragma once
// Reading a built window back in tests: a control's kind and caption by name,
// and an estimate of how wide a text is drawn.
#include <string>

#include "base/utf8.h"
#include "ui/window.h"

namespace forms_test {

enum class Kind {
    Label,
    Edit,
    Memo,
    Button,
    CheckBox,
    RadioButton,
    RadioGroup,
    ComboBox,
    ListBox,
    StringGrid,
    ProgressBar,
    Image,
    GroupBox,
    Panel,
    TabSheet,
    PageControl,
    Other,
};

inline Kind kind_of(const ui::Control& c) {
    if (dynamic_cast<const ui::Label*>(&c)) return Kind::Label;
    if (dynamic_cast<const ui::Edit*>(&c)) return Kind::Edit;
    if (dynamic_cast<const ui::Memo*>(&c)) return Kind::Memo;
    if (dynamic_cast<const ui::Button*>(&c)) return Kind::Button;
    if (dynamic_cast<const ui::CheckBox*>(&c)) return Kind::CheckBox;
    if (dynamic_cast<const ui::RadioButton*>(&c)) return Kind::RadioButton;
    if (dynamic_cast<const ui::RadioGroup*>(&c)) return Kind::RadioGroup;
    if (dynamic_cast<const ui::ComboBox*>(&c)) return Kind::ComboBox;
    if (dynamic_cast<const ui::ListBox*>(&c)) return Kind::ListBox;
    if (dynamic_cast<const ui::StringGrid*>(&c)) return Kind::StringGrid;
    if (dynamic_cast<const ui::ProgressBar*>(&c)) return Kind::ProgressBar;
    if (dynamic_cast<const ui::Image*>(&c)) return Kind::Image;
    if (dynamic_cast<const ui::GroupBox*>(&c)) return Kind::GroupBox;
    if (dynamic_cast<const ui::Panel*>(&c)) return Kind::Panel;
    if (dynamic_cast<const ui::TabSheet*>(&c)) return Kind::TabSheet;
    if (dynamic_cast<const ui::PageControl*>(&c)) return Kind::PageControl;
    return Kind::Other;
}

// The caption of a control that has one, else "".
inline std::string caption_of(const ui::Control& c) {
    if (auto* x = dynamic_cast<const ui::Label*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const ui::Button*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const ui::CheckBox*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const ui::RadioButton*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const ui::RadioGroup*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const ui::GroupBox*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const ui::TabSheet*>(&c)) return x->caption();
    return "";
}

// Pixels a text takes in the toolkit's default proportional font (Sans 10):
// thin characters 5, capitals and the wide m and w 10, the rest 8. Scaled for
// another size.
inline int text_width(const std::string& text, int font_size = 0) {
    static const std::u32string thin = U" .,:;!|'()/-ijlrtfIíì";
    static const std::u32string wide = U"mwMWÁČĎÉŇŘŠŤÚŮÝŽ";
    int width = 0;
    for (char32_t ch : base::utf8::decode(text)) {
        if (thin.find(ch) != std::u32string::npos) {
            width += 5;
        } else if (wide.find(ch) != std::u32string::npos || (ch >= U'A' && ch <= U'Z')) {
            width += 10;
        } else {
            width += 8;
        }
    }
    return font_size > 0 ? width * font_size / 10 : width;
}

}  // namespace forms_test
