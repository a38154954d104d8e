#pragma once
// The main window's layout with the holidays and norm tabs wired, on the
// headless application, in a fresh working directory and with a fixed clock.
// The tabs are opened as the user opens them: a page switch, in the guard.
#include <memory>
#include <string>
#include <vector>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "masterdata/holidays_tab.h"
#include "masterdata/norm_tab.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "store/state.h"
#include "support/forms_fixture.h"
#include "support/record_files.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace testing_support {

constexpr int NORM_PAGE = 3;      // TabSheet4
constexpr int HOLIDAYS_PAGE = 6;  // TabSheet7

struct MasterTabsFixture : testing_support::FormsFixture {
    MasterTabsFixture() : FormsFixture({2015, 3, 10, 9, 30, 0, 0}) {
        holidays = std::make_unique<masterdata::HolidaysTab>(ctx);
        norm = std::make_unique<masterdata::NormTab>(ctx);
        form1.show();  // the first page, not wired here, is the visible one
    }

    // The user switches to a page; its show handler runs in the guard.
    void show_page(int page) {
        auto& pages = get<ui::PageControl>("PageControl1");
        if (pages.active_index() == page) pages.choose_page(0);
        pages.choose_page(page);
    }
    void open_holidays(const std::vector<store::TSVATEK>& records) {
        testing_support::create_with<store::TSVATEK>(store::FSVATKY, records);
        show_page(HOLIDAYS_PAGE);
    }

    std::unique_ptr<masterdata::HolidaysTab> holidays;
    std::unique_ptr<masterdata::NormTab> norm;
};

}  // namespace testing_support
