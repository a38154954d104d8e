// The main window's layout as the tabs rely on it: names, kinds, captions,
// items, grid shapes, where controls stand against each other and the state
// the window is designed with.
#include "forms/unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "form_tree.h"
#include "ui/headless_application.h"

namespace {

using forms_test::Kind;

// The colours the layout names, with their usual 0xRRGGBB values.
namespace shade {
constexpr uint32_t black = 0x000000;  // a label's default
constexpr uint32_t red = 0xFF0000;
// The darker shades use half intensity 0x80 in their channels, as maroon does in red, while red,
// blue and fuchsia use the full 0xFF.
constexpr uint32_t maroon = 0x800000;
constexpr uint32_t green = 0x008000;
constexpr uint32_t olive = 0x808000;
constexpr uint32_t navy = 0x000080;
constexpr uint32_t purple = 0x800080;
constexpr uint32_t teal = 0x008080;
constexpr uint32_t blue = 0x0000FF;
constexpr uint32_t fuchsia = 0xFF00FF;
}  // namespace shade

class MainWindowLayout : public ::testing::Test {
  protected:
    // Google Test builds a new fixture for each TEST_F, so every test reads the layout exactly as
    // build_unit1 leaves it and never sees another test's changes. The members are constructed in
    // declaration order before this body runs, so app must stay declared above form1, whose
    // initialiser takes it.
    MainWindowLayout() { forms::build_unit1(form1); }
    ui::HeadlessApplication app;
    // The window is named "Form1"; every find and has call below searches for controls by name
    // under this window.
    ui::Window form1{app, "Form1"};
};

// Checks the window's caption and size, then where the page control stands and that its eight tabs
// come in the expected order.
TEST_F(MainWindowLayout, WindowCaptionSizeAndTabsInOrder) {
    EXPECT_EQ(form1.caption(), "..:: Kalvino, verze 1.20 ::..        ..:: Vortemix ::..");
    EXPECT_EQ(form1.width(), 910);
    EXPECT_EQ(form1.height(), 656);

    auto& pages = form1.find<ui::PageControl>("PageControl1");
    EXPECT_EQ(pages.left(), 8);
    EXPECT_EQ(pages.top(), 8);
    EXPECT_EQ(pages.width(), 896);
    // There is one caption per tab, in tab order. Index i pairs with the sheet named TabSheet(i +
    // 1) and with page index i, so the names run from TabSheet1 to TabSheet8 while the indexes run
    // from 0 to 7.
    const std::vector<std::string> captions = {
        "Zaměstnanci", "Prohlížení docházky", "Editace docházky", "Nastavení prac. doby",
        "Průchody",    "Import z term.",      "Svátky",           "Sestava"};
    // ASSERT stops the test when the counts differ, so the loop never indexes pages() past its
    // end.
    ASSERT_EQ(pages.pages().size(), captions.size());
    for (size_t i = 0; i < captions.size(); ++i) {
        const ui::TabSheet* sheet = pages.pages()[i];
        EXPECT_EQ(sheet->name(), "TabSheet" + std::to_string(i + 1));
        EXPECT_EQ(sheet->caption(), captions[i]);
        EXPECT_EQ(sheet->page_index(), static_cast<int>(i));
    }
    // The report tab is the design-time page; the start-up replaces it.
    EXPECT_EQ(pages.active_index(), 7);
}

// Each control is checked on exactly one dimension, its top or its height, and the flag chooses
// which accessor is compared against value.
TEST_F(MainWindowLayout, TallControlsStartAtTheirBaseValues) {
    struct Base {
        const char* name;
        bool top;
        int value;
    };
    // Label20 and exporttvq are checked by top: Label20's top must be 551. Every other control is
    // checked by height, so PageControl1 must be 537 high and TabSheet1 512.
    const Base bases[] = {
        {"PageControl1", false, 537}, {"Label20", true, 551},        {"TabSheet1", false, 512},
        {"GroupBox2", false, 280},    {"zamgrid1", false, 225},      {"exporttvq", true, 464},
        {"Panel1", false, 438},       {"ListZam1", false, 408},      {"GroupBox12", false, 415},
        {"prohlGrid", false, 378},    {"GroupBox16", false, 328},    {"deditgrid1", false, 295},
        {"GroupBox10", false, 402},   {"pruchodyGrid1", false, 368}, {"GroupBox7", false, 257},
        {"importGrid1", false, 214},  {"GroupBox3", false, 349},     {"svatkyGrid1", false, 309},
        {"GroupBox18", false, 423},   {"sestGrid", false, 386},
    };
    for (const Base& b : bases) {
        const auto& c = form1.find<ui::Control>(b.name);
        // Streaming the name makes a failing line show which control differs.
        EXPECT_EQ(b.top ? c.top() : c.height(), b.value) << b.name;
    }
}

TEST_F(MainWindowLayout, StatusLineHoldsTheAdvertAndNeverShowsItAsTooltip) {
    // The expected text is assembled around forms::WEB_ADDRESS, so it follows that constant.
    // status_default_text, the caption and the hint must all equal this one string.
    const std::string text =
        ".......:::   Pokud Vám nestačí základní funkce Kalvino, pořiďte si plnohodnotnou "
        "Tarvell na webu  " +
        forms::WEB_ADDRESS + "  :::.......";
    EXPECT_EQ(forms::status_default_text(), text);

    const auto& status = form1.find<ui::Label>("Label20");
    // The status label's parent is the window itself, not a tab, so sheet_of would find no sheet
    // for it.
    EXPECT_EQ(status.parent(), &form1);
    EXPECT_EQ(status.left(), 16);
    EXPECT_EQ(status.width(), 872);
    EXPECT_EQ(status.caption(), text);
    // The hint holds the full text, but hint_shown is expected to be false, so it is stored
    // without popping up. Contrast the icons test, where every hint must be shown.
    EXPECT_EQ(status.hint(), text);
    EXPECT_FALSE(status.hint_shown());
    EXPECT_EQ(status.font_colour(), shade::red);
}

// The named controls of the tabs: their kind, their design caption (null
// where the tab sets its own before anyone sees it), the tab they sit on and
// the box that holds them (by name, or by caption for a box known only by it;
// null where the layout leaves it open).
struct Expected {
    // Name passed to has and find.
    const char* name;
    Kind kind;
    // A null caption skips the caption check. An empty string instead demands an empty caption, so
    // "" and nullptr mean different things here.
    const char* caption;
    // Compared with the nearest TabSheet ancestor found by sheet_of, not with the direct parent.
    const char* sheet;
    // Compared only with the direct parent, by its name or by its caption. The default lets
    // entries leave the box out, in which case it is not checked.
    const char* box = nullptr;
};

// Entries are grouped by tab from TabSheet1 to TabSheet8. The report's box is matched by its
// caption "Výběr období ", whose trailing space must match exactly. Image6 names TabSheet3 as its
// box, which means its direct parent is the sheet itself.
const Expected expected_controls[] = {
    {"Panel1", Kind::Panel, "", "TabSheet1"},
    {"Label1", Kind::Label, "Seznam zaměstnanců", "TabSheet1"},
    {"ListZam1", Kind::ListBox, "", "TabSheet1", "Panel1"},
    {"GroupBox1", Kind::GroupBox, "Editace pracovníka", "TabSheet1"},
    {"Label2", Kind::Label, "Příjmení a jméno:", "TabSheet1"},
    {"Editzamjmeno", Kind::Edit, "", "TabSheet1"},
    {"Label3", Kind::Label, "Osobní číslo:", "TabSheet1"},
    {"Editzamoscis", Kind::Edit, "", "TabSheet1"},
    {"Label4", Kind::Label, "Poznámka:", "TabSheet1"},
    {"Editzamodd", Kind::Edit, "", "TabSheet1"},
    {"Label5", Kind::Label, "Pořadové číslo:", "TabSheet1"},
    {"Labeloscis", Kind::Label, "...", "TabSheet1"},
    {"btnzamnovy", Kind::Button, "Nový", "TabSheet1"},
    {"Btnzamuloz", Kind::Button, "Uložit", "TabSheet1"},
    {"Btnzamsmaz", Kind::Button, "Smazat", "TabSheet1"},
    {"zammazanien", Kind::CheckBox, "Povol mazání", "TabSheet1"},
    {"labelmaxzam", Kind::Label, "Maximálně 500 zam.", "TabSheet1"},
    {"Image1", Kind::Image, "", "TabSheet1"},
    {"ProgressBarexport", Kind::ProgressBar, "", "TabSheet1"},
    {"GroupBox2", Kind::GroupBox, "Info přehled", "TabSheet1"},
    {"zamgrid1", Kind::StringGrid, "", "TabSheet1", "GroupBox2"},
    {"exporttvq", Kind::Button, "Export dat do TVQ", "TabSheet1"},

    {"GroupBox11", Kind::GroupBox, "Výběr pracovníka a období ", "TabSheet2"},
    {"prohlboxzam", Kind::ComboBox, "", "TabSheet2", "GroupBox11"},
    {"Label25", Kind::Label, "Měsíc:", "TabSheet2", "GroupBox11"},
    {"prohlboxmes", Kind::ComboBox, "", "TabSheet2", "GroupBox11"},
    {"Label26", Kind::Label, "Rok:", "TabSheet2", "GroupBox11"},
    {"prohlboxrok", Kind::ComboBox, "", "TabSheet2", "GroupBox11"},
    {"prohlsumar", Kind::Label, "Odpracoval: 0:00,  Fond: 0:00,  Balanc: 0:00", "TabSheet2",
     "GroupBox11"},
    {"prohlsumar2", Kind::Label, "Víkend: 0:00, Noční: 0:00", "TabSheet2", "GroupBox11"},
    {"vypistisk", Kind::Image, "", "TabSheet2", "GroupBox11"},
    {"exportcsv", Kind::Image, "", "TabSheet2", "GroupBox11"},
    {"ikonatisk", Kind::Image, "", "TabSheet2", "GroupBox11"},
    {"GroupBox12", Kind::GroupBox, "Výpis docházky ", "TabSheet2"},
    {"prohlGrid", Kind::StringGrid, "", "TabSheet2", "GroupBox12"},

    {"GroupBox15", Kind::GroupBox, "Výběr období a pracovníka", "TabSheet3"},
    {"deditzam", Kind::ComboBox, "", "TabSheet3", "GroupBox15"},
    {"deditmes", Kind::ComboBox, "", "TabSheet3", "GroupBox15"},
    {"deditrok", Kind::ComboBox, "", "TabSheet3", "GroupBox15"},
    {"GroupBox13", Kind::GroupBox, "Editace příchodu / odchodu", "TabSheet3"},
    {"deditprhod", Kind::ComboBox, "", "TabSheet3", "GroupBox13"},
    {"deditprmin", Kind::ComboBox, "", "TabSheet3", "GroupBox13"},
    {"deditprkod", Kind::ComboBox, "", "TabSheet3", "GroupBox13"},
    {"deditodhod", Kind::ComboBox, "", "TabSheet3", "GroupBox13"},
    {"deditodmin", Kind::ComboBox, "", "TabSheet3", "GroupBox13"},
    {"deditodkod", Kind::ComboBox, "", "TabSheet3", "GroupBox13"},
    {"deditbtnuloz", Kind::Button, "Ulož", "TabSheet3", "GroupBox13"},
    {"deditbtnsmaz", Kind::Button, "Smaž", "TabSheet3", "GroupBox13"},
    {"deditbtnnovy", Kind::Button, "Nový", "TabSheet3", "GroupBox13"},
    {"GroupBox14", Kind::GroupBox, "Celodenní absence", "TabSheet3"},
    {"deditabtyp", Kind::ComboBox, "", "TabSheet3", "GroupBox14"},
    {"deditabbtnuloz", Kind::Button, "Ulož", "TabSheet3", "GroupBox14"},
    {"deditabbtnsmaz", Kind::Button, "Smaž", "TabSheet3", "GroupBox14"},
    {"deditabbtnnovy", Kind::Button, "Nová", "TabSheet3", "GroupBox14"},
    {"deditLabelDen", Kind::Label, "...", "TabSheet3", "GroupBox14"},
    {"editlabelpuvcasy", Kind::Label, "...", "TabSheet3"},
    {"Image6", Kind::Image, "", "TabSheet3", "TabSheet3"},
    {"GroupBox16", Kind::GroupBox, "Výběr dne k editaci", "TabSheet3"},
    {"deditgrid1", Kind::StringGrid, "", "TabSheet3", "GroupBox16"},

    {"GroupBox5", Kind::GroupBox, "Editace parametrů pracovní doby", "TabSheet4"},
    {"labelnormajmdne", Kind::Label, "Den", "TabSheet4", "GroupBox5"},
    {"labelnorma", Kind::Label, "...", "TabSheet4"},
    {"Label15", Kind::Label, "Hod:", "TabSheet4", "GroupBox5"},
    {"Label16", Kind::Label, "Min:", "TabSheet4", "GroupBox5"},
    {"Label14", Kind::Label, "Začátek pracovní doby:", "TabSheet4"},
    {"editnorzachod", Kind::ComboBox, "", "TabSheet4", "GroupBox5"},
    {"editnorzacmin", Kind::ComboBox, "", "TabSheet4", "GroupBox5"},
    {"Label17", Kind::Label, "Konec pracovní doby:", "TabSheet4"},
    {"editnorkonhod", Kind::ComboBox, "", "TabSheet4", "GroupBox5"},
    {"editnorkonmin", Kind::ComboBox, "", "TabSheet4", "GroupBox5"},
    {"Label18", Kind::Label, "Fond pracovní doby:", "TabSheet4"},
    {"editnorfondhod", Kind::ComboBox, "", "TabSheet4", "GroupBox5"},
    {"editnorfondmin", Kind::ComboBox, "", "TabSheet4", "GroupBox5"},
    {"btnnormauloz", Kind::Button, "Ulož nastavení", "TabSheet4", "GroupBox5"},
    {"cfgprestavky", Kind::CheckBox, "Přestávky", "TabSheet4", "GroupBox5"},
    {"cfgnocni", Kind::CheckBox, "Noční", "TabSheet4", "GroupBox5"},
    {"Memostatistika", Kind::Memo, "", "TabSheet4", "GroupBox5"},
    {"Image3", Kind::Image, "", "TabSheet4", "GroupBox5"},
    {"GroupBox6", Kind::GroupBox, "Přehled parametrů pracovní doby", "TabSheet4"},
    {"normaGrid1", Kind::StringGrid, "", "TabSheet4", "GroupBox6"},
    {"Memo1", Kind::Memo, "", "TabSheet4"},

    {"GroupBox9", Kind::GroupBox, "Vyhledávání v průchodech", "TabSheet5"},
    {"Label21", Kind::Label, "Období:", "TabSheet5", "GroupBox9"},
    {"pruchodyboxobdobi", Kind::ComboBox, "", "TabSheet5", "GroupBox9"},
    {"Label22", Kind::Label, "Pracovník:", "TabSheet5", "GroupBox9"},
    {"pruchodyboxzam", Kind::ComboBox, "", "TabSheet5", "GroupBox9"},
    {"Label23", Kind::Label, "Třídění:", "TabSheet5", "GroupBox9"},
    {"pruchodyboxtrid", Kind::ComboBox, "", "TabSheet5", "GroupBox9"},
    {"pruchodypocet", Kind::Label, "Nalezeno: 0", "TabSheet5", "GroupBox9"},
    {"Image5", Kind::Image, "", "TabSheet5", "GroupBox9"},
    {"GroupBox10", Kind::GroupBox, "Nalezené záznamy z průchodů:", "TabSheet5"},
    {"pruchodyGrid1", Kind::StringGrid, "", "TabSheet5", "GroupBox10"},

    {"GroupBox8", Kind::GroupBox, "Import dat z terminálu pomocí souboru z flešdisku", "TabSheet6"},
    {"Label19", Kind::Label, "Výběr souboru k importu:", "TabSheet6", "GroupBox8"},
    {"editimportsoubor", Kind::Edit, "", "TabSheet6", "GroupBox8"},
    {"btnimportprochazet", Kind::Button, "Procházet", "TabSheet6", "GroupBox8"},
    {"RadioGroup1", Kind::RadioGroup, "Typ terminálu", "TabSheet6", "GroupBox8"},
    {"impbezduplicit", Kind::CheckBox, "Kontrola duplicit", "TabSheet6", "GroupBox8"},
    {"btnimportstart", Kind::Button, "Spustit import", "TabSheet6", "GroupBox8"},
    {"labelimportbar", Kind::Label, nullptr, "TabSheet6", "GroupBox8"},
    {"ProgressBarimport", Kind::ProgressBar, "", "TabSheet6", "GroupBox8"},
    {"Image4", Kind::Image, "", "TabSheet6", "GroupBox8"},
    {"Memoimport", Kind::Memo, "", "TabSheet6"},
    {"GroupBox7", Kind::GroupBox, "Historie importů z terminálů", "TabSheet6"},
    {"importGrid1", Kind::StringGrid, "", "TabSheet6", "GroupBox7"},

    {"GroupBox4", Kind::GroupBox, "Editace svátků", "TabSheet7"},
    {"Label6", Kind::Label, "Den", "TabSheet7", "GroupBox4"},
    {"Editsvatekden", Kind::Edit, "", "TabSheet7", "GroupBox4"},
    {"Label7", Kind::Label, "Měsíc", "TabSheet7", "GroupBox4"},
    {"Editsvatekmes", Kind::Edit, "", "TabSheet7", "GroupBox4"},
    {"Label8", Kind::Label, "Rok", "TabSheet7", "GroupBox4"},
    {"Editsvatekrok", Kind::Edit, "", "TabSheet7", "GroupBox4"},
    {"Label9", Kind::Label, "Název svátku", "TabSheet7", "GroupBox4"},
    {"Editsvateknazev", Kind::Edit, "", "TabSheet7", "GroupBox4"},
    {"btnsvatekuloz", Kind::Button, "Uložit", "TabSheet7", "GroupBox4"},
    {"btnsvateksmaz", Kind::Button, "Smaž", "TabSheet7", "GroupBox4"},
    {"btnsvateknovy", Kind::Button, "Nový", "TabSheet7", "GroupBox4"},
    {"Labelsvatek", Kind::Label, nullptr, "TabSheet7", "GroupBox4"},
    {"Image2", Kind::Image, "", "TabSheet7", "GroupBox4"},
    {"Label10", Kind::Label, "U periodických svátků,", "TabSheet7"},
    {"Label11", Kind::Label, "které jsou každý rok ve", "TabSheet7"},
    {"Label12", Kind::Label, "stejný den a měsíc, nechte", "TabSheet7"},
    {"Label13", Kind::Label, "rok nastavený na nulu.", "TabSheet7"},
    {"GroupBox3", Kind::GroupBox, "Tabulka svátků - přehled", "TabSheet7"},
    {"svatkyGrid1", Kind::StringGrid, "", "TabSheet7", "GroupBox3"},

    {"sestboxmes", Kind::ComboBox, "", "TabSheet8", "Výběr období "},
    {"sestboxrok", Kind::ComboBox, "", "TabSheet8", "Výběr období "},
    {"sestavastart", Kind::Button, "Zobraz", "TabSheet8", "Výběr období "},
    {"sestavasumar", Kind::Label, nullptr, "TabSheet8", "Výběr období "},
    {"sestavasumar2", Kind::Label, "", "TabSheet8", "Výběr období "},
    {"sestavaProgressBar", Kind::ProgressBar, "", "TabSheet8", "Výběr období "},
    {"sestexportcsv", Kind::Image, "", "TabSheet8", "Výběr období "},
    {"PrintBtn", Kind::Button, "Tisk", "TabSheet8", "Výběr období "},
    {"GroupBox18", Kind::GroupBox, "Sestava - vysledovka", "TabSheet8"},
    {"sestGrid", Kind::StringGrid, "", "TabSheet8", "GroupBox18"},
};

// Walks the parent chain upward from c's parent and returns the first TabSheet it meets. It
// returns nullptr when the chain ends without one, as for Label20, which sits on the window. c
// itself is never tested, so passing a sheet yields the sheet that encloses it, if any.
const ui::TabSheet* sheet_of(const ui::Control& c) {
    for (const ui::Control* p = c.parent(); p; p = p->parent()) {
        // A pointer dynamic_cast gives null for controls that are not sheets, so panels and group
        // boxes on the way up are skipped.
        if (auto* sheet = dynamic_cast<const ui::TabSheet*>(p)) return sheet;
    }
    return nullptr;
}

TEST_F(MainWindowLayout, NamedControlsHaveTheirKindCaptionTabAndBox) {
    for (const Expected& e : expected_controls) {
        // SCOPED_TRACE adds the control's name to every failure reported in this iteration.
        SCOPED_TRACE(e.name);
        // ASSERT ends the test at the first missing name, before find is asked for a control that
        // does not exist.
        ASSERT_TRUE(form1.has(e.name));
        const auto& c = form1.find<ui::Control>(e.name);
        EXPECT_EQ(forms_test::kind_of(c), e.kind);
        // Only entries with a non-null caption reach this check.
        if (e.caption) {
            EXPECT_EQ(forms_test::caption_of(c), e.caption);
        }
        const ui::TabSheet* sheet = sheet_of(c);
        // A control that is not on any tab fails here, and the assertion keeps the next line from
        // dereferencing null.
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->name(), e.sheet);
        if (e.box) {
            // Only the direct parent counts. A control nested one box deeper fails even when an
            // outer box matches.
            const ui::Control& box = *c.parent();
            // Either match is enough, so an entry can name its box as "GroupBox2" by name or as
            // "Výběr období " by caption. The box's name is printed on failure.
            EXPECT_TRUE(box.name() == e.box || forms_test::caption_of(box) == e.box) << box.name();
        }
    }
}

// Labels known only by their captions, in the box of the lists they label.
TEST_F(MainWindowLayout, UnnamedLabelsStandInTheBoxOfTheirLists) {
    // Each entry names a control whose parent box should hold the listed labels. Captions may
    // repeat across boxes; "Měsíc:" is expected both beside deditzam and beside sestboxmes.
    const std::pair<const char*, std::vector<std::string>> boxes[] = {
        {"deditzam", {"Zaměstnanec:", "Měsíc:", "Rok:"}},
        {"deditprhod", {"Příchod", "Hodiny", "Minuty", "Kód abs.", "Odchod"}},
        {"deditabtyp", {"Den:", "Typ:"}},
        {"sestboxmes", {"Měsíc:", "Rok:"}},
    };
    for (const auto& [member, captions] : boxes) {
        std::vector<std::string> labels;
        // Collects the caption of every direct child that is a Label, whatever its name. Labels
        // nested deeper inside the box are not seen.
        for (const ui::Control* c : form1.find<ui::Control>(member).parent()->children()) {
            if (auto* label = dynamic_cast<const ui::Label*>(c)) labels.push_back(label->caption());
        }
        // Only presence is checked, not order or count, so extra labels in the box still pass.
        for (const std::string& caption : captions) {
            EXPECT_NE(std::find(labels.begin(), labels.end(), caption), labels.end())
                << caption << " beside " << member;
        }
    }
}

// Where the layout places controls against each other; each pair shares a
// parent.
TEST_F(MainWindowLayout, ControlsStandWhereTheLayoutPutsThem) {
    enum Relation { LeftOf, Above };
    struct Placement {
        const char* first;
        Relation relation;
        const char* second;
    };
    // Relations compare outer edges, and touching counts as apart. For example, if Panel1 had left
    // 8 and width 200, GroupBox1's left could be 208 but not 207. Above works the same way with
    // top and height.
    const Placement placements[] = {
        // The list at the left, the editor at the top right, the overview
        // below it, the export button under the list.
        {"Panel1", LeftOf, "GroupBox1"},
        {"Panel1", LeftOf, "GroupBox2"},
        {"GroupBox1", Above, "GroupBox2"},
        {"Panel1", Above, "exporttvq"},
        // One row of selection controls, the summary and the icons.
        {"GroupBox11", Above, "GroupBox12"},
        {"prohlboxzam", LeftOf, "Label25"},
        {"Label25", LeftOf, "prohlboxmes"},
        {"prohlboxmes", LeftOf, "Label26"},
        {"Label26", LeftOf, "prohlboxrok"},
        {"prohlboxrok", LeftOf, "prohlsumar"},
        {"prohlsumar", Above, "prohlsumar2"},
        {"prohlsumar", LeftOf, "vypistisk"},
        {"prohlsumar", LeftOf, "exportcsv"},
        {"prohlsumar", LeftOf, "ikonatisk"},
        // Three group boxes and the reset icon in a row, the day grid below.
        {"GroupBox15", LeftOf, "GroupBox13"},
        {"GroupBox13", LeftOf, "GroupBox14"},
        {"GroupBox14", LeftOf, "Image6"},
        {"GroupBox13", Above, "GroupBox16"},
        // The weekday's name on top of the editor, three rows of an hour and
        // a minute list, the help beside the editor, the grid below.
        {"labelnormajmdne", Above, "editnorzachod"},
        {"Label15", Above, "editnorzachod"},
        {"Label16", Above, "editnorzacmin"},
        {"editnorzachod", LeftOf, "editnorzacmin"},
        {"editnorzachod", Above, "editnorkonhod"},
        {"editnorkonhod", LeftOf, "editnorkonmin"},
        {"editnorkonhod", Above, "editnorfondhod"},
        {"editnorfondhod", LeftOf, "editnorfondmin"},
        {"btnnormauloz", LeftOf, "cfgprestavky"},
        {"GroupBox5", LeftOf, "Memo1"},
        {"GroupBox5", Above, "GroupBox6"},
        {"GroupBox9", Above, "GroupBox10"},
        {"GroupBox8", Above, "GroupBox7"},
        // The buttons below the edits, the note on the year beside the editor
        // line by line, the grid below.
        {"Editsvatekden", Above, "btnsvatekuloz"},
        {"Editsvateknazev", Above, "btnsvateknovy"},
        {"GroupBox4", LeftOf, "Label10"},
        {"Label10", Above, "Label11"},
        {"Label11", Above, "Label12"},
        {"Label12", Above, "Label13"},
        {"GroupBox4", Above, "GroupBox3"},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(std::string(p.first) + " and " + p.second);
        const auto& a = form1.find<ui::Control>(p.first);
        const auto& b = form1.find<ui::Control>(p.second);
        // Coordinates are relative to the parent, so a pair is compared only when both controls
        // share one. The assertion stops a pair that does not.
        ASSERT_EQ(a.parent(), b.parent());
        if (p.relation == LeftOf) {
            // The right edge of a is its left plus its width.
            EXPECT_LE(a.left() + a.width(), b.left());
        } else {
            // The bottom edge of a is its top plus its height.
            EXPECT_LE(a.top() + a.height(), b.top());
        }
    }
    // The report's period controls sit in one box above the report grid.
    const auto& period = *form1.find<ui::Control>("sestboxmes").parent();
    // The period box and GroupBox18 must share a parent, or their tops would not be comparable.
    EXPECT_EQ(period.parent(), form1.find<ui::Control>("GroupBox18").parent());
    EXPECT_LE(period.top() + period.height(), form1.find<ui::Control>("GroupBox18").top());
}

// Checks the radio group's buttons in order, which one is selected, how the last rows are laid
// out, and that the duplicate check starts ticked.
TEST_F(MainWindowLayout, TerminalTypesInTheirGroupWithBexorSelected) {
    const std::vector<std::pair<std::string, std::string>> radios = {
        {"termarvin", "Quvel-Arvin,Arvel"},
        {"termbexor", "Quvel-Bexor, Bexil"},
        {"termcorta", "Quvel-Corta"},
        {"termovmo", "Quvel-Ovmo"},
        {"termgavro", "Quvel-Gavro"},
        {"termhulme", "Quvel-Hulme"},
        {"TVQ", "Data z TVQ"},
        {"termjarnu", "Quvel-Jarnu, Jarmi, Kelto, Lirra"},
    };
    const auto& group = form1.find<ui::RadioGroup>("RadioGroup1");
    // ASSERT keeps the loop from indexing buttons() past its end when the count differs from the
    // eight expected.
    ASSERT_EQ(group.buttons().size(), radios.size());
    for (size_t i = 0; i < radios.size(); ++i) {
        EXPECT_EQ(group.buttons()[i]->name(), radios[i].first);
        EXPECT_EQ(group.buttons()[i]->caption(), radios[i].second);
        // Exactly one button is checked, termbexor. It is second in list order, which agrees with
        // item_index 1 below.
        EXPECT_EQ(group.buttons()[i]->checked(), radios[i].first == "termbexor");
    }
    EXPECT_EQ(group.item_index(), 1);
    // Two columns, filled left to right: TVQ starts the last row, termjarnu ends it.
    const auto& tvq = form1.find<ui::RadioButton>("TVQ");
    const auto& jarnu = form1.find<ui::RadioButton>("termjarnu");
    // Eight buttons in two columns make four rows. TVQ, at index 6, opens the fourth row and
    // termjarnu, at index 7, closes it, so both share a top and TVQ stands further left.
    EXPECT_EQ(tvq.top(), jarnu.top());
    EXPECT_LT(tvq.left(), jarnu.left());
    // termhulme, at index 5, ends the third row, so its top must be smaller than TVQ's.
    EXPECT_LT(form1.find<ui::RadioButton>("termhulme").top(), tvq.top());

    // The duplicate check on the import tab starts ticked.
    EXPECT_TRUE(form1.find<ui::CheckBox>("impbezduplicit").checked());
}

TEST_F(MainWindowLayout, PickListsCarryTheirDesignItems) {
    struct Items {
        const char* name;
        std::vector<std::string> items;
    };
    // Items are zero-padded two-digit strings, compared as exact text in this order.
    const std::vector<std::string> hours24 = {"00", "01", "02", "03", "04", "05", "06", "07",
                                              "08", "09", "10", "11", "12", "13", "14", "15",
                                              "16", "17", "18", "19", "20", "21", "22", "23"};
    // hours25 appends "24" after "23", giving 25 entries from 00 to 24. Only editnorkonhod and
    // deditodhod use it.
    std::vector<std::string> hours25 = hours24;
    hours25.push_back("24");
    // Five-minute steps give twelve entries, from 00 to 55.
    const std::vector<std::string> minutes = {"00", "05", "10", "15", "20", "25",
                                              "30", "35", "40", "45", "50", "55"};
    const std::vector<std::string> months = {"01", "02", "03", "04", "05", "06",
                                             "07", "08", "09", "10", "11", "12"};
    // Both absence-code lists, deditprkod and deditodkod, share these three items.
    const std::vector<std::string> codes = {"Žádná", "Uznaná", "Neplacená"};
    const std::vector<Items> table = {
        {"editnorzachod", hours24},
        {"editnorzacmin", minutes},
        {"editnorkonhod", hours25},
        {"editnorkonmin", minutes},
        {"editnorfondhod", hours24},
        {"editnorfondmin", minutes},
        {"deditprhod", hours24},
        {"deditprmin", minutes},
        {"deditprkod", codes},
        {"deditodhod", hours25},
        {"deditodmin", minutes},
        {"deditodkod", codes},
        {"deditabtyp", {"Uznávaná", "Neplacená"}},
        {"deditmes", months},
    };
    for (const Items& t : table) {
        // Comparing the two vectors checks the item count, the order and each string.
        EXPECT_EQ(form1.find<ui::ComboBox>(t.name).items(), t.items) << t.name;
    }
}

// For each grid, checks its column count, title row, sort and colour settings, and, where given,
// its row count, fixed columns, column filling and empty data rows.
TEST_F(MainWindowLayout, GridsHaveTheirShapeTitlesAndBehaviour) {
    // Unset where the layout leaves it open.
    struct Grid {
        const char* name;
        int cols;
        // The std::optional members default to empty, and an empty one is not checked by the loop.
        std::optional<int> rows = {};
        std::optional<int> fixed_cols = {};
        std::optional<bool> auto_fill = {};
        // title_sort and colour have no default initialiser, so every entry in the table sets
        // them.
        bool title_sort;
        uint32_t colour;
        std::vector<std::string> titles;
    };
    // Designated initialisers must follow the member order. Omitted members keep their defaults,
    // so pruchodyGrid1's rows, fixed columns and filling go unchecked.
    const Grid grids[] = {
        {.name = "zamgrid1",
         .cols = 5,
         .fixed_cols = 1,
         .auto_fill = true,
         .title_sort = true,
         .colour = shade::purple,
         .titles = {"", "Jméno", "Os.číslo", "Poznámka", "Pořadové č."}},
        {.name = "prohlGrid",
         .cols = 9,
         .rows = 1,
         .fixed_cols = 1,
         .auto_fill = true,
         .title_sort = false,
         .colour = shade::navy,
         .titles = {"Den", "Datum", "Čas příchodu", "Kód příchodu", "Čas odchodu", "Kód odchodu",
                    "Uznáno", "Balanc", "Přestávky"}},
        {.name = "deditgrid1",
         .cols = 7,
         .rows = 1,
         .fixed_cols = 1,
         .auto_fill = true,
         .title_sort = false,
         .colour = shade::green,
         .titles = {"Den", "Datum", "Kód příchodu", "Čas příchodu", "Čas odchodu", "Kód odchodu",
                    "Přítomen"}},
        {.name = "normaGrid1",
         .cols = 4,
         .rows = 8,
         .fixed_cols = 1,
         .auto_fill = true,
         .title_sort = false,
         .colour = shade::blue,
         .titles = {"", "Začátek uznávané pracovní doby", "Konec uznávané pracovní doby",
                    "Denní fond pracovní doby"}},
        {.name = "pruchodyGrid1",
         .cols = 5,
         .title_sort = true,
         .colour = shade::maroon,
         .titles = {"Pořadí", "Datum čipnutí", "Osobní číslo pracovníka", "Jméno pracovníka",
                    "Kód absence"}},
        // An empty history shows the title row and one empty row.
        {.name = "importGrid1",
         .cols = 5,
         .rows = 2,
         .title_sort = true,
         .colour = shade::purple,
         .titles = {"Pořadí", "Datum spuštění importu", "První čipnutí v importu",
                    "Poslední čipnutí v importu", "Počet záznamů v importu"}},
        {.name = "svatkyGrid1",
         .cols = 5,
         .fixed_cols = 1,
         .auto_fill = true,
         .title_sort = true,
         .colour = shade::green,
         .titles = {"", "Den", "Měsíc", "Rok", "Jméno svátku"}},
        {.name = "sestGrid",
         .cols = 9,
         .rows = 1,
         .fixed_cols = 1,
         .auto_fill = true,
         .title_sort = true,
         .colour = shade::navy,
         .titles = {"Pracovník", "Uznáno", "Balanc", "Fond", "Přestávek", "Prac.dni", "Absencí",
                    "Víkend", "Noční"}},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        const auto& grid = form1.find<ui::StringGrid>(g.name);
        EXPECT_EQ(grid.col_count(), g.cols);
        // Every grid must have exactly one fixed row, the title row read at row 0 below.
        EXPECT_EQ(grid.fixed_rows(), 1);
        if (g.fixed_cols) {
            EXPECT_EQ(grid.fixed_cols(), *g.fixed_cols);
        }
        if (g.auto_fill) {
            EXPECT_EQ(grid.auto_fill_columns(), *g.auto_fill);
        }
        EXPECT_EQ(grid.title_sort(), g.title_sort);
        EXPECT_EQ(grid.font_colour(), g.colour);
        // Guards the table itself. Without it, a title list shorter than cols would be indexed
        // past its end.
        ASSERT_EQ(static_cast<int>(g.titles.size()), g.cols);
        // cell takes the column first and the row second, and row 0 holds the titles.
        for (int c = 0; c < g.cols; ++c) EXPECT_EQ(grid.cell(c, 0), g.titles[c]) << c;
        // Grids without a row count stop here, so their data rows are not inspected.
        if (!g.rows) continue;
        EXPECT_EQ(grid.row_count(), *g.rows);
        // Data rows start empty; only the norm grid has fixed row titles.
        for (int r = 1; r < grid.row_count(); ++r) {
            // For normaGrid1 the inner loop starts at column 1, because column 0 holds the weekday
            // names checked in the next test. Every other grid is checked from column 0.
            for (int c = g.name == std::string("normaGrid1") ? 1 : 0; c < g.cols; ++c) {
                EXPECT_EQ(grid.cell(c, r), "") << c << "," << r;
            }
        }
    }
}

TEST_F(MainWindowLayout, NormGridNamesTheWeekdaysInItsTitleColumn) {
    const auto& grid = form1.find<ui::StringGrid>("normaGrid1");
    const char* days[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
    // Row r must hold days[r - 1], so row 1 takes the first name and row 7 the last. With the
    // title row this accounts for all eight rows set in the grid test.
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(grid.cell(0, r), days[r - 1]);
}

TEST_F(MainWindowLayout, StatementAndReportGridsKeepTheirDesignColumnWidths) {
    const auto& statement = form1.find<ui::StringGrid>("prohlGrid");
    const std::vector<int> statement_widths = {64, 97, 97, 97, 97, 97, 97, 97, 102};
    // There are nine widths, one per column of prohlGrid, totalling 64 + 7 × 97 + 102 = 845.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(statement.col_width(c), statement_widths[c]) << c;
    EXPECT_EQ(statement.font_size(), 9);  // points: 12 pixels at 96 dots per inch

    const auto& report = form1.find<ui::StringGrid>("sestGrid");
    const std::vector<int> report_widths = {192, 80, 80, 80, 80, 80, 80, 80, 87};
    // The first report column is the widest. The nine widths total 192 + 7 × 80 + 87 = 839.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(report.col_width(c), report_widths[c]) << c;
}

TEST_F(MainWindowLayout, EditLimits) {
    // The name and note edits are limited to 30 characters, the personal number to 5, the holiday
    // day and month to 2 and the year to 4. The holiday name and the import file name are expected
    // at 0.
    const std::pair<const char*, int> limits[] = {
        {"Editzamjmeno", 30}, {"Editzamoscis", 5},  {"Editzamodd", 30},     {"Editsvatekden", 2},
        {"Editsvatekmes", 2}, {"Editsvatekrok", 4}, {"Editsvateknazev", 0}, {"editimportsoubor", 0},
    };
    for (const auto& [name, limit] : limits) {
        EXPECT_EQ(form1.find<ui::Edit>(name).max_length(), limit) << name;
    }
}

TEST_F(MainWindowLayout, HelpMemoHoldsItsFourteenLinesAndIsDisabled) {
    // There are fourteen entries. The empty strings are the blank lines between paragraphs, and
    // several lines keep a trailing space, which the exact comparison requires.
    const std::vector<std::string> lines = {
        "Ve spodní tabulce nejprve klikněte na údaj, který chcete ",
        "opravovat. Ten se pak přenese do editace.",
        "",
        "Začátek pracovní doby určuje čas od kterého se přítomnost na ",
        "pracovišti počítá do odpracované doby. ",
        "",
        "Konec analogicky udává, kdy se přítomnost přestane počítat ",
        "jako odpracovaná doba. ",
        "",
        "Položka Fond udává dobu, kterou by měl pracovník ten den ",
        "odpracovat.",
        "",
        "Tyto údaje lze nastavit různě pro jednotlivé dny týdne. Jen ",
        "přestávky platí pro všechny dny stejně.",
    };
    const auto& help = form1.find<ui::Memo>("Memo1");
    EXPECT_EQ(help.lines(), lines);
    // The help memo is expected to be disabled, while the other two memos are checked as read-only
    // instead.
    EXPECT_FALSE(help.enabled());
    EXPECT_TRUE(form1.find<ui::Memo>("Memostatistika").read_only());
    EXPECT_TRUE(form1.find<ui::Memo>("Memoimport").read_only());
}

// Lists the controls that start hidden, then checks the progress bars' ranges and which bar is
// visible and smooth.
TEST_F(MainWindowLayout, HiddenAtDesignTime) {
    for (const char* name : {"ProgressBarexport", "sestavaProgressBar", "sestexportcsv", "PrintBtn",
                             "editlabelpuvcasy", "Labelsvatek", "labelnorma"}) {
        // The seven listed controls all start hidden.
        EXPECT_FALSE(form1.find<ui::Control>(name).visible()) << name;
    }
    // Unlike the export and report bars, the import bar starts visible.
    EXPECT_TRUE(form1.find<ui::ProgressBar>("ProgressBarimport").visible());
    // All three bars share the range 0 to 100.
    for (const char* name : {"ProgressBarexport", "ProgressBarimport", "sestavaProgressBar"}) {
        const auto& bar = form1.find<ui::ProgressBar>(name);
        EXPECT_EQ(bar.min(), 0) << name;
        EXPECT_EQ(bar.max(), 100) << name;
    }
    EXPECT_TRUE(form1.find<ui::ProgressBar>("ProgressBarimport").smooth());
}

TEST_F(MainWindowLayout, IconsShowTheirHints) {
    const std::pair<const char*, const char*> hinted[] = {
        {"vypistisk", "Tiskni na tiskárnu nebo do PDF"},
        {"exportcsv", "Export do Excelu"},
        {"ikonatisk", "Uložení pro tisk"},
        {"Image6", "Reset předvýběru pracovníka a období provedete kliknutím na tuto ikonu Lupa"},
        {"sestexportcsv", "Export dat do Excelu"},
        {"PrintBtn", "Tisk na tiskárnu nebo do PDF"},
        {"exporttvq", "Export databáze do Tarvell"},
    };
    // Every hinted control must also show its hint, unlike the status label.
    for (const auto& [name, hint] : hinted) {
        const auto& c = form1.find<ui::Control>(name);
        EXPECT_EQ(c.hint(), hint) << name;
        EXPECT_TRUE(c.hint_shown()) << name;
    }
    // A non-empty icon means each listed image carries a picture. Image6 and sestexportcsv also
    // appear in the hint list above.
    for (const char* name : {"vypistisk", "exportcsv", "ikonatisk", "Image1", "Image2", "Image3",
                             "Image4", "Image5", "Image6", "sestexportcsv"}) {
        EXPECT_FALSE(form1.find<ui::Image>(name).icon().empty()) << name;
    }
    // Image5 is the only image whose size is checked, at 32 by 32.
    EXPECT_EQ(form1.find<ui::Image>("Image5").width(), 32);
    EXPECT_EQ(form1.find<ui::Image>("Image5").height(), 32);
    // The options carry no hint.
    EXPECT_EQ(form1.find<ui::CheckBox>("cfgprestavky").hint(), "");
    EXPECT_EQ(form1.find<ui::CheckBox>("cfgnocni").hint(), "");
}

TEST_F(MainWindowLayout, FontColoursOfTheColouredTexts) {
    // Colours are compared as 0xRRGGBB values from shade. prohlsumar2 is expected to stay black
    // while its neighbour prohlsumar is purple.
    const std::pair<const char*, uint32_t> colours[] = {
        {"ListZam1", shade::maroon},     {"labelmaxzam", shade::teal},
        {"prohlsumar", shade::purple},   {"prohlsumar2", shade::black},
        {"deditLabelDen", shade::red},   {"Memostatistika", shade::fuchsia},
        {"Memo1", shade::olive},         {"Memoimport", shade::olive},
        {"sestavasumar", shade::purple},
    };
    for (const auto& [name, colour] : colours) {
        EXPECT_EQ(form1.find<ui::Control>(name).font_colour(), colour) << name;
    }
    // Both the day label on the attendance editor and the weekday label on the norm editor are
    // expected in bold.
    EXPECT_TRUE(form1.find<ui::Label>("deditLabelDen").font_bold());
    EXPECT_TRUE(form1.find<ui::Label>("labelnormajmdne").font_bold());
}

}  // namespace
