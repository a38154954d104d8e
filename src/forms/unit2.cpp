#include "forms/unit2.h"

#include "forms/layout.h"

namespace forms {

void build_unit2(ui::Window& form2) {
    form2.set_caption("Tisk sestavy");
    form2.set_bounds(0, 0, 466, 234);

    add_label(form2, nullptr, "Label1", "Zvolte tiskárnu:", 16, 8, 130);
    auto& printers = form2.add<ui::ListBox>(nullptr, "TiskListBox1");
    printers.set_bounds(18, 26, 437, 166);
    auto& print = form2.add<ui::Button>(nullptr, "TiskButton1");
    print.set_bounds(360, 200, 95, 24);
    print.set_caption("Spustit tisk");

    // The print window is created hidden; the print buttons show it.
    form2.hide();
}

Form2::Form2(ui::Application& app) : ui::Window(app, "Form2") {
    build_unit2(*this);
}

}  // namespace forms
