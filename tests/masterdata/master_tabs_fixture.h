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
#include "support/temp_dir.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace testing_support {

constexpr int NORM_PAGE = 3;      // TabSheet4
constexpr int HOLIDAYS_PAGE = 6;  // TabSheet7

struct MasterTabsFixture {
    MasterTabsFixture() {
        app.set_clock(&clock);
        forms::build_unit1(form1);
        forms::build_unit2(form2);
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
        store::create_with<store::TSVATEK>(store::FSVATKY, records);
        show_page(HOLIDAYS_PAGE);
    }

    template <typename T>
    T& get(const std::string& name) {
        return form1.find<T>(name);
    }

    TempDir dir;
    ui::FixedClock clock{ui::DateTime{2015, 3, 10, 9, 30, 0, 0}};
    ui::HeadlessApplication app;
    ui::Window form1{app, "Form1"};
    ui::Window form2{app, "Form2"};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
    std::unique_ptr<masterdata::HolidaysTab> holidays;
    std::unique_ptr<masterdata::NormTab> norm;
};

}  // namespace testing_support
