#include "import/pass_browser.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "forms/unit1.h"
#include "import/pass_rows.h"
#include "store/employee_item.h"
#include "store/files.h"
#include "store/record_file.h"

namespace import {

namespace {

const char* const ALL_EMPLOYEES = "Všichni pracovníci (0)";
const std::array<const char*, 4> ORDERS = {"Netřídit", "Datum", "Jméno", "Os.číslo"};
// The grid column each order sorts by ("Netřídit" keeps file order).
const std::array<int, 4> ORDER_COLUMNS = {-1, 1, 3, 2};

}  // namespace

PassBrowser::PassBrowser(forms::Context& ctx) : ctx_(ctx), c_(ctx.form1) {
    c_.TabSheet5.on_show = [this] { TabSheet5Show(); };
    for (ui::ComboBox* list : {&c_.pruchodyboxobdobi, &c_.pruchodyboxzam, &c_.pruchodyboxtrid}) {
        list->on_change = [this] { ukazpruchody(); };
    }
    c_.Image5.on_click = [this] { Image5Click(); };
    c_.Image5.on_double_click = [this] { Image5Click(); };
}

void PassBrowser::TabSheet5Show() {
    c_.pruchodyboxobdobi.clear();
    c_.pruchodyboxzam.clear();
    c_.pruchodyboxtrid.clear();
    fill_periods();
    fill_employees();
    for (const char* item : ORDERS) c_.pruchodyboxtrid.add_item(item);
    c_.pruchodyboxtrid.select(0);
    ukazpruchody();
}

void PassBrowser::fill_periods() {
    // Only names of the exact pass-file form: a user's "printer.txt" is no month.
    const std::vector<std::string> names = store::search_pass_files();
    std::vector<std::string> items;
    for (const std::string& name : names) items.push_back(period_item(name));
    // The list is sorted as text, so 2015/10 comes before 2015/9.
    std::sort(items.begin(), items.end());
    c_.pruchodyboxobdobi.set_items(std::move(items));
    c_.pruchodyboxobdobi.select(static_cast<int>(names.size()) - 1);
}

void PassBrowser::fill_employees() {
    c_.pruchodyboxzam.add_item(ALL_EMPLOYEES);
    c_.pruchodyboxzam.select(0);
    for (const store::TZAM& z : ctx_.state.employees())
        c_.pruchodyboxzam.add_item(store::employee_item(z));
}

void PassBrowser::ukazpruchody() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    try {
        c_.pruchodyGrid1.set_row_count(1);
        c_.pruchodyGrid1.set_subject(c_.pruchodyboxobdobi.text() + '\n' + c_.pruchodyboxzam.text());
        c_.pruchodypocet.set_caption("Nalezeno: 0");
        list_passes();
    } catch (...) {
        // The listing keeps what it showed and reports nothing.
        ctx_.app.discard_failure();
    }
    // Also after a failure: a listing that found no file must not leave the
    // busy cursor on.
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void PassBrowser::list_passes() {
    uint64_t month = 0, year = 0;
    const std::string file = pass_file_of_period(c_.pruchodyboxobdobi.text(), month, year);
    if (file.empty()) return;  // no period to list
    const int64_t oscis = employee_of_item(c_.pruchodyboxzam.text());

    std::unordered_map<uint16_t, std::string> names;
    for (const store::TZAM& z : ctx_.state.employees())
        names[z.OSCIS] = z.JMENO;  // the last slot wins

    // Read record by record and kept only as listed, so the file's size
    // costs no memory of its own.
    std::vector<store::TPRUCHODY> listed;
    store::RecordFile<store::TPRUCHODY> f;
    f.open(file);
    while (!f.eof() && listed.size() < static_cast<std::size_t>(MAX_LISTED_PASSES)) {
        const store::TPRUCHODY p = f.read();
        if (oscis == 0 || p.OSCIS == oscis) listed.push_back(p);
    }
    f.close();
    const int n = static_cast<int>(listed.size());
    c_.pruchodyGrid1.set_row_count(n + 1);
    for (int row = 1; row <= n; ++row) {
        const store::TPRUCHODY& p = listed[static_cast<std::size_t>(row - 1)];
        c_.pruchodyGrid1.set_cell(0, row, std::to_string(row));
        c_.pruchodyGrid1.set_cell(1, row, pass_time_text(p.DEN, month, year, p.CAS));
        c_.pruchodyGrid1.set_cell(2, row, std::to_string(p.OSCIS));
        c_.pruchodyGrid1.set_cell(3, row, pass_name_text(p, names));
        c_.pruchodyGrid1.set_cell(4, row, pass_code_text(p));
    }
    c_.pruchodypocet.set_caption("Nalezeno: " + std::to_string(n));

    const std::string order = c_.pruchodyboxtrid.text();
    for (std::size_t i = 1; i < ORDERS.size(); ++i) {
        if (order == ORDERS[i]) c_.pruchodyGrid1.sort_by_column(ORDER_COLUMNS[i], false);
    }
}

void PassBrowser::Image5Click() {
    ctx_.app.message_box(std::string(" ") + "Web: " + forms::WEB_ADDRESS + " " +
                         "Pokud Vám funkce tohoto jednoduchého programu " +
                         "přestávají stačit, pořiďte si plnohodnotný program " +
                         "Tarvell na webu " + SIBLING_WEB + " ");
}

}  // namespace import
