// The program: the main window on GTK 2, its data in the working directory.
#include <iostream>
#include <memory>

#include "app/main_window.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"

int main(int argc, char** argv) {
    std::unique_ptr<ui::gtk::GtkApplication> gui;
    try {
        gui = std::make_unique<ui::gtk::GtkApplication>(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "kalvino: " << e.what() << '\n';
        return 1;
    }
    app::MainWindow window(*gui);
    ui::gtk::realize(window.form1());
    ui::gtk::realize(window.form2());
    window.show();
    gui->run(window.form1());
    return 0;
}
