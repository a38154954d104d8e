#pragma once
// The two windows on the headless application, in a fresh working directory
// with a fixed clock, holding the data files the start-up would create.
#include <string>
#include <vector>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/discards.h"
#include "support/record_bytes.h"
#include "support/temp_dir.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace import_testing {

class TabFixture {
  public:
    TabFixture() {
        app.set_clock(&clock);
        forms::build_unit1(form1);
        forms::build_unit2(form2);
        store::create_with<store::TIMPORT>(store::FIMPORT, {});
        store::create_with<store::TABSENCE>(store::FABSENCE, {});
    }
    ~TabFixture() { testing_support::expect_no_discards(app); }
    TabFixture(const TabFixture&) = delete;
    TabFixture& operator=(const TabFixture&) = delete;

    template <typename T>
    T& find(const std::string& name) {
        return form1.find<T>(name);
    }
    ui::PageControl& pages() { return find<ui::PageControl>("PageControl1"); }

    testing_support::TempDir dir;  // first: everything below lives in it
    ui::HeadlessApplication app;
    ui::FixedClock clock{ui::DateTime{2024, 3, 5, 7, 4, 9}};
    ui::Window form1{app, "Form1"};
    ui::Window form2{app, "Form2"};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
};

using testing_support::bytes_of;

}  // namespace import_testing
