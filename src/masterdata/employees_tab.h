#pragma once
// The employees tab "Zaměstnanci": the list and overview grid of the employee
// table, the editor with new, save and delete, and the allow-delete guard.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/context.h"
#include "masterdata/employees_controls.h"
#include "store/records.h"
#include "ui/controls.h"

namespace masterdata {

// Messages of the tab, exactly as the user sees them.
inline const std::string MSG_LIMIT = "Již nelze přidávat další zaměstnance.";
inline const std::string MSG_DELETE_WARNING =
    "Smazáním zaměstnance program nevratně smaže i jeho záznamy docházky!";
inline const std::string MSG_LAST_EMPLOYEE = "V programu musí zůstat alespoň jeden pracovník";
inline const std::string PLACEHOLDER_NOTE = "Nové";
inline const std::string NO_SLOT = "...";

// The slot shown in the editor's slot label ("3/12" -> 3); 0 when it holds none.
int editor_slot(const std::string& caption);

class EmployeesTab {
  public:
    explicit EmployeesTab(forms::Context& ctx);

    void TabSheet1Show();
    void ListZam1Click();
    void zamgrid1Click();
    void btnzamnovyClick();
    void BtnzamulozClick();
    void zammazanienChange();
    void BtnzamsmazClick();

  private:
    void fill_list();
    void fill_grid();
    void load_editor(int slot);
    void rest_state();
    void update_new_button();
    std::string slot_text(int slot) const;

    forms::Context& ctx_;
    store::State& st_;
    EmployeesControls c_;
};

}  // namespace masterdata
