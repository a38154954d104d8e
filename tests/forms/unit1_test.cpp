// The main window's layout as the tabs rely on it: names, kinds, captions,
// items, grid shapes and the state the window is designed with.
#include "forms/unit1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_tree.h"
#include "ui/headless_application.h"

namespace {

using forms_test::Kind;

class MainWindowLayout : public ::testing::Test {
  protected:
    MainWindowLayout() { forms::build_unit1(form1); }
    ui::HeadlessApplication app;
    ui::Window form1{app, "Form1"};
};

TEST_F(MainWindowLayout, WindowCaptionSizeAndTabsInOrder) {
    EXPECT_EQ(form1.caption(), "..:: Kalvino, verze 1.20 ::..        ..:: Vortemix ::..");
    EXPECT_EQ(form1.width(), 910);
    EXPECT_EQ(form1.height(), 656);

    auto& pages = form1.find<ui::PageControl>("PageControl1");
    EXPECT_EQ(pages.left(), 8);
    EXPECT_EQ(pages.top(), 8);
    EXPECT_EQ(pages.width(), 896);
    const std::vector<std::string> captions = {
        "Zaměstnanci", "Prohlížení docházky", "Editace docházky", "Nastavení prac. doby",
        "Průchody",    "Import z term.",      "Svátky",           "Sestava"};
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

TEST_F(MainWindowLayout, TallControlsStartAtTheirBaseValues) {
    struct Base {
        const char* name;
        bool top;
        int value;
    };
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
        EXPECT_EQ(b.top ? c.top() : c.height(), b.value) << b.name;
    }
}

TEST_F(MainWindowLayout, StatusLineHoldsTheAdvertAndNeverShowsItAsTooltip) {
    const std::string text =
        ".......:::   Pokud Vám nestačí základní funkce Kalvino, pořiďte si plnohodnotnou "
        "Tarvell na webu  " +
        forms::WEB_ADDRESS + "  :::.......";
    EXPECT_EQ(forms::status_default_text(), text);

    const auto& status = form1.find<ui::Label>("Label20");
    EXPECT_EQ(status.parent(), &form1);
    EXPECT_EQ(status.left(), 16);
    EXPECT_EQ(status.width(), 872);
    EXPECT_EQ(status.caption(), text);
    EXPECT_EQ(status.hint(), text);
    EXPECT_FALSE(status.show_hint());
    EXPECT_EQ(status.font_colour(), ui::colour::red);
}

// The controls other code reaches by name, with the tab they must sit on.
struct Expected {
    const char* name;
    Kind kind;
    const char* caption;
    const char* sheet;
};

const Expected expected_controls[] = {
    {"ListZam1", Kind::ListBox, "", "TabSheet1"},
    {"Editzamjmeno", Kind::Edit, "", "TabSheet1"},
    {"Labeloscis", Kind::Label, "...", "TabSheet1"},
    {"btnzamnovy", Kind::Button, "Nový", "TabSheet1"},
    {"Btnzamuloz", Kind::Button, "Uložit", "TabSheet1"},
    {"Btnzamsmaz", Kind::Button, "Smazat", "TabSheet1"},
    {"zammazanien", Kind::CheckBox, "Povol mazání", "TabSheet1"},
    {"labelmaxzam", Kind::Label, "Maximálně 500 zam.", "TabSheet1"},
    {"GroupBox2", Kind::GroupBox, "Info přehled", "TabSheet1"},
    {"exporttvq", Kind::Button, "Export dat do TVQ", "TabSheet1"},
    {"ProgressBarexport", Kind::ProgressBar, "", "TabSheet1"},

    {"GroupBox11", Kind::GroupBox, "Výběr pracovníka a období ", "TabSheet2"},
    {"prohlboxzam", Kind::ComboBox, "", "TabSheet2"},
    {"prohlboxmes", Kind::ComboBox, "", "TabSheet2"},
    {"prohlboxrok", Kind::ComboBox, "", "TabSheet2"},
    {"prohlsumar", Kind::Label, "Odpracoval: 0:00,  Fond: 0:00,  Balanc: 0:00", "TabSheet2"},
    {"prohlsumar2", Kind::Label, "Víkend: 0:00, Noční: 0:00", "TabSheet2"},
    {"vypistisk", Kind::Image, "", "TabSheet2"},
    {"GroupBox12", Kind::GroupBox, "Výpis docházky ", "TabSheet2"},
    {"prohlGrid", Kind::StringGrid, "", "TabSheet2"},

    {"deditzam", Kind::ComboBox, "", "TabSheet3"},
    {"deditprkod", Kind::ComboBox, "", "TabSheet3"},
    {"deditbtnuloz", Kind::Button, "Ulož", "TabSheet3"},
    {"deditbtnsmaz", Kind::Button, "Smaž", "TabSheet3"},
    {"deditbtnnovy", Kind::Button, "Nový", "TabSheet3"},
    {"deditabbtnuloz", Kind::Button, "Ulož", "TabSheet3"},
    {"deditabbtnsmaz", Kind::Button, "Smaž", "TabSheet3"},
    {"deditabbtnnovy", Kind::Button, "Nová", "TabSheet3"},
    {"deditLabelDen", Kind::Label, "...", "TabSheet3"},
    {"editlabelpuvcasy", Kind::Label, "...", "TabSheet3"},
    {"GroupBox13", Kind::GroupBox, "Editace příchodu / odchodu", "TabSheet3"},
    {"GroupBox14", Kind::GroupBox, "Celodenní absence", "TabSheet3"},
    {"Image6", Kind::Image, "", "TabSheet3"},

    {"labelnormajmdne", Kind::Label, "Den", "TabSheet4"},
    {"labelnorma", Kind::Label, "...", "TabSheet4"},
    {"btnnormauloz", Kind::Button, "Ulož nastavení", "TabSheet4"},
    {"cfgprestavky", Kind::CheckBox, "Přestávky", "TabSheet4"},
    {"cfgnocni", Kind::CheckBox, "Noční", "TabSheet4"},
    {"Memostatistika", Kind::Memo, "", "TabSheet4"},
    {"Label14", Kind::Label, "Začátek pracovní doby:", "TabSheet4"},
    {"normaGrid1", Kind::StringGrid, "", "TabSheet4"},

    {"pruchodyboxobdobi", Kind::ComboBox, "", "TabSheet5"},
    {"pruchodyboxtrid", Kind::ComboBox, "", "TabSheet5"},
    {"pruchodypocet", Kind::Label, "Nalezeno: 0", "TabSheet5"},
    {"Image5", Kind::Image, "", "TabSheet5"},
    {"GroupBox10", Kind::GroupBox, "Nalezené záznamy z průchodů:", "TabSheet5"},

    {"editimportsoubor", Kind::Edit, "", "TabSheet6"},
    {"btnimportprochazet", Kind::Button, "Procházet", "TabSheet6"},
    {"btnimportstart", Kind::Button, "Spustit import", "TabSheet6"},
    {"RadioGroup1", Kind::RadioGroup, "Typ terminálu", "TabSheet6"},
    {"impbezduplicit", Kind::CheckBox, "Kontrola duplicit", "TabSheet6"},
    {"labelimportbar", Kind::Label, "Průběh importu", "TabSheet6"},
    {"ProgressBarimport", Kind::ProgressBar, "", "TabSheet6"},
    {"Memoimport", Kind::Memo, "", "TabSheet6"},
    {"GroupBox7", Kind::GroupBox, "Historie importů z terminálů", "TabSheet6"},

    {"Editsvatekden", Kind::Edit, "", "TabSheet7"},
    {"Editsvateknazev", Kind::Edit, "", "TabSheet7"},
    {"btnsvatekuloz", Kind::Button, "Uložit", "TabSheet7"},
    {"btnsvateksmaz", Kind::Button, "Smaž", "TabSheet7"},
    {"btnsvateknovy", Kind::Button, "Nový", "TabSheet7"},
    {"Labelsvatek", Kind::Label, "...", "TabSheet7"},
    {"Label13", Kind::Label, "rok nastavený na nulu.", "TabSheet7"},
    {"GroupBox3", Kind::GroupBox, "Tabulka svátků - přehled", "TabSheet7"},

    {"sestboxmes", Kind::ComboBox, "", "TabSheet8"},
    {"sestboxrok", Kind::ComboBox, "", "TabSheet8"},
    {"sestavastart", Kind::Button, "Zobraz", "TabSheet8"},
    {"sestavasumar", Kind::Label, "Tlačítkem Zobraz spustíte výpočet.", "TabSheet8"},
    {"sestavasumar2", Kind::Label, "", "TabSheet8"},
    {"sestavaProgressBar", Kind::ProgressBar, "", "TabSheet8"},
    {"sestexportcsv", Kind::Image, "", "TabSheet8"},
    {"PrintBtn", Kind::Button, "Tisk", "TabSheet8"},
    {"GroupBox18", Kind::GroupBox, "Sestava - vysledovka", "TabSheet8"},
};

const ui::TabSheet* sheet_of(const ui::Control& c) {
    for (const ui::Control* p = c.parent(); p; p = p->parent()) {
        if (auto* sheet = dynamic_cast<const ui::TabSheet*>(p)) return sheet;
    }
    return nullptr;
}

TEST_F(MainWindowLayout, NamedControlsHaveTheirKindCaptionAndTab) {
    for (const Expected& e : expected_controls) {
        ASSERT_TRUE(form1.has(e.name)) << e.name;
        const auto& c = form1.find<ui::Control>(e.name);
        EXPECT_EQ(forms_test::kind_of(c), e.kind) << e.name;
        EXPECT_EQ(forms_test::caption_of(c), e.caption) << e.name;
        const ui::TabSheet* sheet = sheet_of(c);
        ASSERT_NE(sheet, nullptr) << e.name;
        EXPECT_EQ(sheet->name(), e.sheet) << e.name;
    }
}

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
    ASSERT_EQ(group.buttons().size(), radios.size());
    for (size_t i = 0; i < radios.size(); ++i) {
        EXPECT_EQ(group.buttons()[i]->name(), radios[i].first);
        EXPECT_EQ(group.buttons()[i]->caption(), radios[i].second);
        EXPECT_EQ(group.buttons()[i]->checked(), radios[i].first == "termbexor");
    }
    EXPECT_EQ(group.item_index(), 1);
    // Two columns, filled left to right: TVQ starts the last row, termjarnu ends it.
    const auto& tvq = form1.find<ui::RadioButton>("TVQ");
    const auto& jarnu = form1.find<ui::RadioButton>("termjarnu");
    EXPECT_EQ(tvq.top(), jarnu.top());
    EXPECT_LT(tvq.left(), jarnu.left());
    EXPECT_LT(form1.find<ui::RadioButton>("termhulme").top(), tvq.top());

    EXPECT_TRUE(form1.find<ui::CheckBox>("impbezduplicit").checked());
}

TEST_F(MainWindowLayout, PickListsCarryTheirDesignItems) {
    struct Items {
        const char* name;
        std::vector<std::string> items;
    };
    const std::vector<std::string> hours24 = {"00", "01", "02", "03", "04", "05", "06", "07",
                                              "08", "09", "10", "11", "12", "13", "14", "15",
                                              "16", "17", "18", "19", "20", "21", "22", "23"};
    std::vector<std::string> hours25 = hours24;
    hours25.push_back("24");
    const std::vector<std::string> minutes = {"00", "05", "10", "15", "20", "25",
                                              "30", "35", "40", "45", "50", "55"};
    const std::vector<std::string> months = {"01", "02", "03", "04", "05", "06",
                                             "07", "08", "09", "10", "11", "12"};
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
        // Filled by their tabs when shown.
        {"deditzam", {}},
        {"deditrok", {}},
        {"prohlboxzam", {}},
        {"prohlboxmes", {}},
        {"prohlboxrok", {}},
        {"sestboxmes", {}},
        {"sestboxrok", {}},
        {"pruchodyboxobdobi", {}},
        {"pruchodyboxzam", {}},
        {"pruchodyboxtrid", {}},
    };
    for (const Items& t : table) {
        const auto& combo = form1.find<ui::ComboBox>(t.name);
        EXPECT_EQ(combo.items(), t.items) << t.name;
        EXPECT_EQ(combo.item_index(), -1) << t.name;
    }
}

TEST_F(MainWindowLayout, GridsHaveTheirShapeTitlesAndBehaviour) {
    struct Grid {
        const char* name;
        int cols, rows, fixed_rows, fixed_cols;
        bool auto_fill, title_sort;
        uint32_t colour;
        std::vector<std::string> titles;
    };
    const Grid grids[] = {
        {"zamgrid1",
         5,
         2,
         1,
         1,
         true,
         true,
         ui::colour::purple,
         {"", "Jméno", "Os.číslo", "Poznámka", "Pořadové č."}},
        {"prohlGrid",
         9,
         1,
         1,
         1,
         true,
         false,
         ui::colour::navy,
         {"Den", "Datum", "Čas příchodu", "Kód příchodu", "Čas odchodu", "Kód odchodu", "Uznáno",
          "Balanc", "Přestávky"}},
        {"deditgrid1",
         7,
         1,
         1,
         1,
         true,
         false,
         ui::colour::green,
         {"Den", "Datum", "Kód příchodu", "Čas příchodu", "Čas odchodu", "Kód odchodu",
          "Přítomen"}},
        {"normaGrid1",
         4,
         8,
         1,
         1,
         true,
         false,
         ui::colour::blue,
         {"", "Začátek uznávané pracovní doby", "Konec uznávané pracovní doby",
          "Denní fond pracovní doby"}},
        {"pruchodyGrid1",
         5,
         1,
         1,
         1,
         false,
         true,
         ui::colour::maroon,
         {"Pořadí", "Datum čipnutí", "Osobní číslo pracovníka", "Jméno pracovníka", "Kód absence"}},
        {"importGrid1",
         5,
         2,
         1,
         1,
         false,
         true,
         ui::colour::purple,
         {"Pořadí", "Datum spuštění importu", "První čipnutí v importu",
          "Poslední čipnutí v importu", "Počet záznamů v importu"}},
        {"svatkyGrid1",
         5,
         2,
         1,
         1,
         true,
         true,
         ui::colour::green,
         {"", "Den", "Měsíc", "Rok", "Jméno svátku"}},
        {"sestGrid",
         9,
         1,
         1,
         1,
         true,
         true,
         ui::colour::navy,
         {"Pracovník", "Uznáno", "Balanc", "Fond", "Přestávek", "Prac.dni", "Absencí", "Víkend",
          "Noční"}},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        const auto& grid = form1.find<ui::StringGrid>(g.name);
        EXPECT_EQ(grid.col_count(), g.cols);
        EXPECT_EQ(grid.row_count(), g.rows);
        EXPECT_EQ(grid.fixed_rows(), g.fixed_rows);
        EXPECT_EQ(grid.fixed_cols(), g.fixed_cols);
        EXPECT_EQ(grid.auto_fill_columns(), g.auto_fill);
        EXPECT_EQ(grid.title_sort(), g.title_sort);
        EXPECT_EQ(grid.font_colour(), g.colour);
        ASSERT_EQ(static_cast<int>(g.titles.size()), g.cols);
        for (int c = 0; c < g.cols; ++c) EXPECT_EQ(grid.cell(c, 0), g.titles[c]) << c;
        // Data rows start empty; only the norm grid has fixed row titles.
        for (int r = 1; r < grid.row_count(); ++r) {
            for (int c = g.name == std::string("normaGrid1") ? 1 : 0; c < g.cols; ++c) {
                EXPECT_EQ(grid.cell(c, r), "") << c << "," << r;
            }
        }
    }
}

TEST_F(MainWindowLayout, NormGridNamesTheWeekdaysInItsTitleColumn) {
    const auto& grid = form1.find<ui::StringGrid>("normaGrid1");
    const char* days[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(grid.cell(0, r), days[r - 1]);
}

TEST_F(MainWindowLayout, StatementAndReportGridsKeepTheirDesignColumnWidths) {
    const auto& statement = form1.find<ui::StringGrid>("prohlGrid");
    const std::vector<int> statement_widths = {64, 97, 97, 97, 97, 97, 97, 97, 102};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(statement.col_width(c), statement_widths[c]) << c;
    EXPECT_GT(statement.font_size(), 0);

    const auto& report = form1.find<ui::StringGrid>("sestGrid");
    const std::vector<int> report_widths = {192, 80, 80, 80, 80, 80, 80, 80, 87};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(report.col_width(c), report_widths[c]) << c;
}

TEST_F(MainWindowLayout, EditLimits) {
    const std::pair<const char*, int> limits[] = {
        {"Editzamjmeno", 30}, {"Editzamoscis", 5},  {"Editzamodd", 30},     {"Editsvatekden", 2},
        {"Editsvatekmes", 2}, {"Editsvatekrok", 4}, {"Editsvateknazev", 0}, {"editimportsoubor", 0},
    };
    for (const auto& [name, limit] : limits) {
        EXPECT_EQ(form1.find<ui::Edit>(name).max_length(), limit) << name;
    }
}

TEST_F(MainWindowLayout, HelpMemoHoldsItsFourteenLinesAndIsDisabled) {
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
    EXPECT_FALSE(help.enabled());
    EXPECT_TRUE(form1.find<ui::Memo>("Memostatistika").read_only());
    EXPECT_TRUE(form1.find<ui::Memo>("Memoimport").read_only());
    EXPECT_TRUE(form1.find<ui::Memo>("Memoimport").lines().empty());
}

TEST_F(MainWindowLayout, HiddenAtDesignTime) {
    for (const char* name : {"ProgressBarexport", "sestavaProgressBar", "sestexportcsv", "PrintBtn",
                             "editlabelpuvcasy", "Labelsvatek", "labelnorma"}) {
        EXPECT_FALSE(form1.find<ui::Control>(name).visible()) << name;
    }
    EXPECT_TRUE(form1.find<ui::ProgressBar>("ProgressBarimport").visible());
    for (const char* name : {"ProgressBarexport", "ProgressBarimport", "sestavaProgressBar"}) {
        const auto& bar = form1.find<ui::ProgressBar>(name);
        EXPECT_EQ(bar.min(), 0) << name;
        EXPECT_EQ(bar.max(), 100) << name;
        EXPECT_EQ(bar.position(), 0) << name;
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
    for (const auto& [name, hint] : hinted) {
        const auto& c = form1.find<ui::Control>(name);
        EXPECT_EQ(c.hint(), hint) << name;
        EXPECT_TRUE(c.show_hint()) << name;
    }
    for (const char* name : {"vypistisk", "exportcsv", "ikonatisk", "Image1", "Image2", "Image3",
                             "Image4", "Image5", "Image6", "sestexportcsv"}) {
        EXPECT_FALSE(form1.find<ui::Image>(name).icon().empty()) << name;
    }
    // The options carry no hint.
    EXPECT_EQ(form1.find<ui::CheckBox>("cfgprestavky").hint(), "");
    EXPECT_EQ(form1.find<ui::CheckBox>("cfgnocni").hint(), "");
}

TEST_F(MainWindowLayout, FontColoursOfTheColouredTexts) {
    const std::pair<const char*, uint32_t> colours[] = {
        {"ListZam1", ui::colour::maroon},
        {"labelmaxzam", ui::colour::teal},
        {"prohlsumar", ui::colour::purple},
        {"prohlsumar2", ui::colour::black},
        {"deditLabelDen", ui::colour::red},
        {"Memostatistika", 0xFF00FF},
        {"Memo1", 0x808000},
        {"Memoimport", 0x808000},
        {"sestavasumar", ui::colour::purple},
    };
    for (const auto& [name, colour] : colours) {
        EXPECT_EQ(form1.find<ui::Control>(name).font_colour(), colour) << name;
    }
    EXPECT_TRUE(form1.find<ui::Label>("deditLabelDen").font_bold());
    EXPECT_TRUE(form1.find<ui::Label>("labelnormajmdne").font_bold());
}

}  // namespace
