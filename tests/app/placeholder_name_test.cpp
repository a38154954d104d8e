// An employee named like the placeholder of "Nový" is an employee like any
// other: stored by the editor and by the exchange import, and there after a
// restart, while the real placeholder stays out of the file.
#include <gtest/gtest.h>

#include <sstream>

#include "main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"

namespace {

using store::PLACEHOLDER_NAME;
using store::TZAM;

void import_exchange_file(testing_support::MainWindowFixture& f, const std::string& name) {
    ui::Window& form = f.window->form1();
    form.find<ui::PageControl>("PageControl1").choose_page(5);
    form.find<ui::RadioButton>("TVQ").choose();
    f.app.open_answers.push_back({true, name});
    form.find<ui::Button>("btnimportprochazet").click();
    form.find<ui::Button>("btnimportstart").click();
    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
}

TEST(PlaceholderName, EmployeesOfThatNameSurviveARestart) {
    testing_support::MainWindowFixture f;
    auto& form = f.open().form1();
    form.find<ui::Button>("btnzamnovy").click();
    form.find<ui::Edit>("Editzamjmeno").type(PLACEHOLDER_NAME);
    form.find<ui::Button>("Btnzamuloz").click();
    form.find<ui::Button>("btnzamnovy").click();  // a real placeholder, never saved

    testing_support::write_text("dovoz.tvq", "zam;8;" + PLACEHOLDER_NAME + ";Sklad\n");
    import_exchange_file(f, "dovoz.tvq");
    EXPECT_EQ(f.window->state().POCZAM(), 4);  // the placeholder was there all along

    // Table order: the sorted table of the last reload, then the imported one.
    const TZAM saved{PLACEHOLDER_NAME, 2, ""};
    const TZAM imported{PLACEHOLDER_NAME, 8, "Sklad"};
    const TZAM sample{"Pokusný Uživatel", 1, "Testovací odd."};
    const std::vector<TZAM> stored = {saved, sample, imported};
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI), stored);

    f.window.reset();
    f.open();
    EXPECT_EQ(f.window->state().employees(), (std::vector<TZAM>{saved, imported, sample}));
    EXPECT_EQ(f.window->form1().find<ui::ListBox>("ListZam1").items(),
              (std::vector<std::string>{PLACEHOLDER_NAME, PLACEHOLDER_NAME, "Pokusný Uživatel"}));

    // The export writes both of them as employees, but not the placeholder of
    // an employee being created. Read back into the same data, no line of it
    // is taken, and the placeholder is gone at the next start.
    f.window->form1().find<ui::Button>("btnzamnovy").click();
    f.app.save_answers.push_back({true, "export.tvq"});
    f.window->form1().find<ui::Button>("exporttvq").click();
    std::istringstream exported(testing_support::read_text("export.tvq"));
    std::vector<std::string> employee_lines;
    for (std::string line; std::getline(exported, line);)
        if (line.starts_with("zam;")) employee_lines.push_back(line);
    EXPECT_EQ(employee_lines, (std::vector<std::string>{
                                  "zam;2;" + PLACEHOLDER_NAME + ";",
                                  "zam;8;" + PLACEHOLDER_NAME + ";Sklad",
                                  "zam;1;Pokusný Uživatel;Testovací odd.",
                              }));
    import_exchange_file(f, "export.tvq");
    EXPECT_EQ(f.app.messages.back(), "Nalezeno 4 chybných záznamů! Korektních bylo 2.");
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI), stored);

    f.window.reset();
    f.open();
    EXPECT_EQ(f.window->state().employees(), (std::vector<TZAM>{saved, imported, sample}));
}

}  // namespace
