#include "import/pass_browser.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "forms/unit1.h"
#include "import/pass_rows.h"
#include "store/employee_item.h"
#include "store/files.h"
#include "store/patterns.h"

namespace import {

namespace {

const char* const ALL_EMPLOYEES = "Všichni pracovníci (0)";
const std::array<const char*, 4> ORDERS = {"Netřídit", "Datum", "Jméno", "Os.číslo"};
// The grid column each order sorts by ("Netřídit" keeps file order).
const std::array<int, 4> ORDER_COLUMNS = {-1, 1, 3, 2};

}  // namespace

PassBrowser::PassBrowser(forms::Context& ctx)
    : ctx_(ctx),
      pruchodyboxobdobi_(ctx.form1.find<ui::ComboBox>("pruchodyboxobdobi")),
      pruchodyboxzam_(ctx.form1.find<ui::ComboBox>("pruchodyboxzam")),
      pruchodyboxtrid_(ctx.form1.find<ui::ComboBox>("pruchodyboxtrid")),
      pruchodypocet_(ctx.form1.find<ui::Label>("pruchodypocet")),
      pruchodyGrid1_(ctx.form1.find<ui::StringGrid>("pruchodyGrid1")) {
    ctx.form1.find<ui::TabSheet>("TabSheet5").on_show = [this] { TabSheet5Show(); };
    for (ui::ComboBox* list : {&pruchodyboxobdobi_, &pruchodyboxzam_, &pruchodyboxtrid_}) {
        list->on_change = [this] { ukazpruchody(); };
    }
    auto& icon = ctx.form1.find<ui::Image>("Image5");
    icon.on_click = [this] { Image5Click(); };
    icon.on_double_click = [this] { Image5Click(); };
}

void PassBrowser::TabSheet5Show() {
    pruchodyboxobdobi_.clear();
    pruchodyboxzam_.clear();
    pruchodyboxtrid_.clear();
    fill_periods();
    fill_employees();
    for (const char* item : ORDERS) pruchodyboxtrid_.add_item(item);
    pruchodyboxtrid_.select(0);
    ukazpruchody();
}

void PassBrowser::fill_periods() {
    // Only names of the exact pass-file form: a user's "printer.txt" is no month.
    const std::vector<std::string> names = store::search_pass_files();
    std::vector<std::string> items;
    for (const std::string& name : names) items.push_back(period_item(name));
    // The list is sorted as text, so 2015/10 comes before 2015/9.
    std::sort(items.begin(), items.end());
    pruchodyboxobdobi_.set_items(std::move(items));
    pruchodyboxobdobi_.select(static_cast<int>(names.size()) - 1);
}

void PassBrowser::fill_employees() {
    pruchodyboxzam_.add_item(ALL_EMPLOYEES);
    pruchodyboxzam_.select(0);
    for (const store::TZAM& z : ctx_.state.ZAM) pruchodyboxzam_.add_item(store::employee_item(z));
}

void PassBrowser::ukazpruchody() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    try {
        pruchodyGrid1_.set_row_count(1);
        pruchodyGrid1_.set_subject(pruchodyboxobdobi_.text() + '\n' + pruchodyboxzam_.text());
        pruchodypocet_.set_caption("Nalezeno: 0");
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
    const std::string file = pass_file_of_period(pruchodyboxobdobi_.text(), month, year);
    if (file.empty()) return;  // no period to list
    const int64_t oscis = employee_of_item(pruchodyboxzam_.text());

    std::unordered_map<uint16_t, std::string> names;
    for (const store::TZAM& z : ctx_.state.ZAM) names[z.OSCIS] = z.JMENO;  // the last slot wins

    const std::vector<store::TPRUCHODY> passes = store::read_all<store::TPRUCHODY>(file);
    std::vector<const store::TPRUCHODY*> listed;
    for (const store::TPRUCHODY& p : passes) {
        if (oscis == 0 || p.OSCIS == oscis) listed.push_back(&p);
    }
    const int n = static_cast<int>(listed.size());
    pruchodyGrid1_.set_row_count(n + 1);
    for (int row = 1; row <= n; ++row) {
        const store::TPRUCHODY& p = *listed[static_cast<std::size_t>(row - 1)];
        pruchodyGrid1_.set_cell(0, row, std::to_string(row));
        pruchodyGrid1_.set_cell(1, row, pass_time_text(p.DEN, month, year, p.CAS));
        pruchodyGrid1_.set_cell(2, row, std::to_string(p.OSCIS));
        pruchodyGrid1_.set_cell(3, row, pass_name_text(p, names));
        pruchodyGrid1_.set_cell(4, row, pass_code_text(p));
    }
    pruchodypocet_.set_caption("Nalezeno: " + std::to_string(n));

    const std::string order = pruchodyboxtrid_.text();
    for (std::size_t i = 1; i < ORDERS.size(); ++i) {
        if (order == ORDERS[i]) pruchodyGrid1_.sort_by_column(ORDER_COLUMNS[i], false);
    }
}

void PassBrowser::Image5Click() {
    ctx_.app.message_box(std::string(" ") + "Web: " + forms::WEB_ADDRESS + " " +
                         "Pokud Vám funkce tohoto jednoduchého programu " +
                         "přestávají stačit, pořiďte si plnohodnotný program " +
                         "Tarvell na webu " + SIBLING_WEB + " ");
}

}  // namespace import
