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
#include "support/forms_fixture.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "ui/headless_application.h"
#include "ui/window.h"

namespace import_testing {

struct TabFixture : testing_support::FormsFixture {
    TabFixture() : FormsFixture({2024, 3, 5, 7, 4, 9}) {
        testing_support::create_with<store::TIMPORT>(store::FIMPORT, {});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
    }

    ui::PageControl& pages() { return get<ui::PageControl>("PageControl1"); }
};

using testing_support::bytes_of;

}  // namespace import_testing
