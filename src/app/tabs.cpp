#include "app/tabs.h"

#include "masterdata/employees_tab.h"

namespace app {

Tabs::Tabs(forms::Context& ctx) : employees(std::make_unique<masterdata::EmployeesTab>(ctx)) {}

Tabs::~Tabs() = default;

}  // namespace app
