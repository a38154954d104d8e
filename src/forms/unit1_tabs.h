#pragma once
// The builders of the main window's eight tabs, one per file (unit1_*.cpp).
// Each creates the tab's controls inside its sheet, whose client area is
// SHEET_WIDTH x SHEET_HEIGHT at the designed window height.
#include "ui/window.h"

namespace forms {

constexpr int SHEET_WIDTH = 888;
constexpr int SHEET_HEIGHT = 512;

void build_employees_tab(ui::Window& form1, ui::TabSheet& sheet);    // TabSheet1
void build_statement_tab(ui::Window& form1, ui::TabSheet& sheet);    // TabSheet2
void build_day_editing_tab(ui::Window& form1, ui::TabSheet& sheet);  // TabSheet3
void build_norm_tab(ui::Window& form1, ui::TabSheet& sheet);         // TabSheet4
void build_passes_tab(ui::Window& form1, ui::TabSheet& sheet);       // TabSheet5
void build_import_tab(ui::Window& form1, ui::TabSheet& sheet);       // TabSheet6
void build_holidays_tab(ui::Window& form1, ui::TabSheet& sheet);     // TabSheet7
void build_report_tab(ui::Window& form1, ui::TabSheet& sheet);       // TabSheet8

}  // namespace forms
