#include "app/tabs.h"

namespace app {

Tabs::Tabs(forms::Context&) {}
Tabs::~Tabs() = default;

}  // namespace app
