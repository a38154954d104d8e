// An employee named like the placeholder of "Nový" is an employee like any
// other: stored by the editor and by the exchange import, and there after a
// restart, while the real placeholder stays out of the file.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"

namespace {

using store::PLACEHOLDER_NAME;
using store::TZAM;

TEST(PlaceholderName, EmployeesOfThatNameSurviveARestart) {
    testing_support::MainWindowFixture f;
    auto& form = f.open().form1();
    form.find<ui::Button>("btnzamnovy").click();
    form.find<ui::Edit>("Editzamjmeno").type(PLACEHOLDER_NAME);
    form.find<ui::Button>("Btnzamuloz").click();
    form.find<ui::Button>("btnzamnovy").click();  // a real placeholder, never saved

    testing_support::write_text("export.tvq", "zam;8;" + PLACEHOLDER_NAME + ";Sklad\n");
    form.find<ui::PageControl>("PageControl1").choose_page(5);
    form.find<ui::RadioButton>("TVQ").choose();
    f.app.open_answers.push_back({true, "export.tvq"});
    form.find<ui::Button>("btnimportprochazet").click();
    form.find<ui::Button>("btnimportstart").click();
    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
    EXPECT_EQ(f.window->state().POCZAM(), 4);  // the placeholder was there all along

    // Table order: the sorted table of the last reload, then the imported one.
    const TZAM saved{PLACEHOLDER_NAME, 2, ""};
    const TZAM imported{PLACEHOLDER_NAME, 8, "Sklad"};
    const TZAM sample{"Pokusný Uživatel", 1, "Testovací odd."};
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI),
              (std::vector<TZAM>{saved, sample, imported}));

    f.window.reset();
    f.open();
    EXPECT_EQ(f.window->state().ZAM, (std::vector<TZAM>{saved, imported, sample}));
    EXPECT_EQ(f.window->form1().find<ui::ListBox>("ListZam1").items(),
              (std::vector<std::string>{PLACEHOLDER_NAME, PLACEHOLDER_NAME, "Pokusný Uživatel"}));
}

}  // namespace
