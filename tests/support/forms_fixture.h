#pragma once
// Both windows' layouts on the headless application, in a fresh working
// directory and with a fixed clock, with empty memory tables. The tab
// fixtures build on it and wire the tabs they test; every failure a view
// discards and the test did not take fails the test when it ends.
#include <string>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "store/state.h"
#include "support/discards.h"
#include "support/temp_dir.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace testing_support {

struct FormsFixture {
    explicit FormsFixture(ui::DateTime now) : clock(now) { app.set_clock(&clock); }
    ~FormsFixture() { expect_no_discards(app); }
    FormsFixture(const FormsFixture&) = delete;
    FormsFixture& operator=(const FormsFixture&) = delete;

    template <typename T>
    T& get(const std::string& name) {
        return form1.find<T>(name);
    }

    TempDir dir;  // first: everything below lives in it
    ui::FixedClock clock;
    ui::HeadlessApplication app;
    forms::Form1 form1{app};
    forms::Form2 form2{app};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
};

}  // namespace testing_support
