// Holidays, the norm and the options saved on their tabs act on the very next
// statement run, without a restart.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_files.h"

namespace {

constexpr int STATEMENT_PAGE = 1, NORM_PAGE = 3, HOLIDAYS_PAGE = 6;

struct Changes : testing_support::MainWindowFixture {
    Changes() {
        open();
        // The sample employee worked 06:00-14:30 on Monday 2 March 2015.
        testing_support::create_with<store::TSEANCE>(store::session_file_name(1, 2015),
                                                     {{2, 3, 6 * 60, 0, 14 * 60 + 30, 0}});
    }
    template <typename T>
    T& get(const std::string& name) {
        return window->form1().find<T>(name);
    }
    void page(int i) { get<ui::PageControl>("PageControl1").choose_page(i); }
    // Shows the statement tab, which runs the statement of March 2015 once.
    store::StatementTotals statement() {
        page(STATEMENT_PAGE);
        return window->state().totals;
    }
    void save_monday(int fund_hour, bool toggle_breaks) {
        page(NORM_PAGE);
        get<ui::StringGrid>("normaGrid1").click_cell(1, 1);
        get<ui::ComboBox>("editnorfondhod").choose(fund_hour);
        if (toggle_breaks) get<ui::CheckBox>("cfgprestavky").toggle();
        get<ui::Button>("btnnormauloz").click();
    }
    void save_holiday(const std::string& day, const std::string& name) {
        page(HOLIDAYS_PAGE);
        get<ui::Button>("btnsvateknovy").click();
        get<ui::Edit>("Editsvatekden").type(day);
        get<ui::Edit>("Editsvatekmes").type("3");
        get<ui::Edit>("Editsvateknazev").type(name);
        get<ui::Button>("btnsvatekuloz").click();
    }
};

TEST(MasterChanges, TheNextStatementUsesTheSavedNormHolidaysAndOptions) {
    Changes f;
    const store::StatementTotals before = f.statement();

    // Monday's fund of 6 hours: the two Mondays up to today, 10 March, lose 2
    // hours each.
    f.save_monday(6, false);
    const store::StatementTotals six = f.statement();
    EXPECT_EQ(six.SESTFOND, before.SESTFOND - 2 * 120);
    EXPECT_EQ(six.SESTUZNANO, before.SESTUZNANO);

    // A holiday on Tuesday 10 March credits that day's fund.
    f.save_holiday("10", "Den firmy");
    const store::StatementTotals holiday = f.statement();
    EXPECT_EQ(holiday.SESTUZNANO, six.SESTUZNANO + 8 * 60);
    EXPECT_EQ(holiday.SESTFOND, six.SESTFOND);

    // A refused holiday changes nothing the statement sees.
    f.save_holiday("32", "Nikdy");
    EXPECT_EQ(f.app.messages.size(), 1u);
    EXPECT_EQ(f.statement().SESTUZNANO, holiday.SESTUZNANO);

    // Breaks no longer deducted: the 8.5-hour day keeps its half hour.
    f.save_monday(6, true);
    EXPECT_TRUE(store::exists(store::FDISPRES));
    EXPECT_EQ(f.statement().SESTUZNANO, holiday.SESTUZNANO + 30);
    EXPECT_TRUE(f.app.errors.empty());
}

}  // namespace
