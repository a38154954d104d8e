#pragma once
// The failures that views discard on purpose (the statement run, the report,
// the pass browser): a test that provokes one takes it; every other one is a
// fault that the fixtures report when the test ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/headless_application.h"

namespace testing_support {

// The failures discarded so far, taken off the application's list.
inline std::vector<std::string> take_discarded(ui::HeadlessApplication& app) {
    return std::exchange(app.discarded, {});
}

// Fails the running test when a view discarded a failure the test did not take.
inline void expect_no_discards(const ui::HeadlessApplication& app) {
    EXPECT_EQ(app.discarded, std::vector<std::string>{}) << "failures discarded by a view";
}

}  // namespace testing_support
