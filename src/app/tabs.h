#pragma once
// Every tab of the main window and the print window, wired to their controls.
#include <memory>

#include "forms/context.h"

namespace masterdata {
class EmployeesTab;
}

namespace app {

struct Tabs {
    explicit Tabs(forms::Context& ctx);
    ~Tabs();
    std::unique_ptr<masterdata::EmployeesTab> employees;
};

}  // namespace app
