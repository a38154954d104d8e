// Which of the thirteen edit controls are enabled, and what they select,
// after each event of the day editing tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editing_fixture.h"
#include "support/record_files.h"

namespace {

using editing_test::EditingFixture;
using eval_test::absence;
using eval_test::holiday;
using eval_test::session;

// "on"/"off" for controls that must agree, "mixed" when they do not.
std::string enabled_text(std::initializer_list<const ui::Control*> controls) {
    // Counts the enabled controls: none gives "off", all gives "on", anything between gives
    // "mixed", so a one-control list such as the absence type can only read "on" or "off".
    int on = 0;
    for (const ui::Control* c : controls) on += c->enabled() ? 1 : 0;
    if (on == 0) return "off";
    return on == static_cast<int>(controls.size()) ? "on" : "mixed";
}

std::string buttons_text(std::initializer_list<const ui::Button*> buttons) {
    std::string out;
    // Each enabled button adds the first byte of its caption and each disabled one a "-"; with the
    // captions Ulož, Smaž and Nový, "U-N" means the first and third are enabled.
    for (const ui::Button* b : buttons) out += b->enabled() ? b->caption().substr(0, 1) : "-";
    return out;
}

// S[session combos: enabled, arrival item code item departure item code item |
// Ulož Smaž Nový] A[type: enabled, item | Ulož Smaž Nová] day[...] old[...]
std::string editor_state(EditingFixture& f) {
    // The six session combos in the order the S[...] part prints them: arrival hour, minute and
    // code, then departure hour, minute and code.
    auto& ph = f.combo("deditprhod");
    auto& pm = f.combo("deditprmin");
    auto& pk = f.combo("deditprkod");
    auto& oh = f.combo("deditodhod");
    auto& om = f.combo("deditodmin");
    auto& ok = f.combo("deditodkod");
    auto& typ = f.combo("deditabtyp");
    std::string loaded = "-";
    // With -1 meaning no selected item, the sum is -6 only when none of the six has an item, and
    // the times then print as a single "-".
    if (ph.item_index() + pm.item_index() + pk.item_index() + oh.item_index() + om.item_index() +
            ok.item_index() !=
        -6) {
        loaded = ph.text() + ":" + pm.text() + " " + pk.text() + " " + oh.text() + ":" + om.text() +
                 " " + ok.text();
    }
    // The absence type prints "-" when it has no item, and the day and old-times labels print
    // their captions as they stand, empty when cleared.
    return "S[" + enabled_text({&ph, &pm, &pk, &oh, &om, &ok}) + " " + loaded + " | " +
           buttons_text(
               {&f.button("deditbtnuloz"), &f.button("deditbtnsmaz"), &f.button("deditbtnnovy")}) +
           "] A[" + enabled_text({&typ}) + " " + (typ.item_index() < 0 ? "-" : typ.text()) + " | " +
           buttons_text({&f.button("deditabbtnuloz"), &f.button("deditabbtnsmaz"),
                         &f.button("deditabbtnnovy")}) +
           "] day[" + f.day_label().caption() + "] old[" + f.old_times().caption() + "]";
}

// The editors at rest after a grid rebuild: everything is off and the day label is cleared, but
// the old times of the session loaded first (360 and 840 minutes, 06:00 and 14:00) stay.
const std::string REST = "S[off - | ---] A[off - | ---] day[] old[360,840]";
// The 3rd's session, stored as 06:00 code 1 to 14:00 code 2, shows its codes as the items Uznaná
// and Neplacená, with all three session buttons enabled.
const std::string SESSION_LOADED =
    "S[on 06:00 Uznaná 14:00 Neplacená | USN] A[off - | ---] day[03] old[360,840]";

struct StateCase {
    const char* name;
    std::function<void(EditingFixture&)> event;
    std::string expected;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

// Choosing month item 2 builds the grid again; the cases use it as the event that puts the editors
// back at rest.
void rebuild(EditingFixture& f) {
    f.months().choose(2);
}

// Every case first loads the session of the 3rd (old times 360,840).
const StateCase STATE_CASES[] = {
    {"TabShown", [](auto& f) { f.tab->TabSheet3Show(); },
     "S[off - | ---] A[off - | ---] day[] old[]"},
    {"GridBuilt", rebuild, REST},
    {"HolidayRow", [](auto& f) { f.click("02.03.2015"); },
     "S[off - | ---] A[off - | ---] day[X] old[360,840]"},
    {"AbsenceRow", [](auto& f) { f.click("04.03.2015"); },
     "S[off - | ---] A[on Neplacená | US-] day[04] old[360,840]"},
    {"SessionRow", [](auto& f) { f.click("03.03.2015"); }, SESSION_LOADED},
    {"EmptyDayRow", [](auto& f) { f.click("05.03.2015"); },
     "S[off - | --N] A[off - | --N] day[05] old[]"},
    {"ZeroSessionRowIsAnEmptyDay", [](auto& f) { f.click("06.03.2015"); },
     "S[off - | --N] A[off - | --N] day[06] old[]"},
    {"NewSession",
     [](auto& f) {
         f.click("05.03.2015");
         // New on an empty day fills the session editors with 06:00 Žádná to 14:00 Žádná and
         // leaves only Ulož enabled.
         f.button("deditbtnnovy").click();
     },
     "S[on 06:00 Žádná 14:00 Žádná | U--] A[off - | ---] day[05] old[]"},
    {"NewAbsence",
     [](auto& f) {
         f.click("05.03.2015");
         f.button("deditabbtnnovy").click();
     },
     "S[off - | ---] A[on Uznávaná | U--] day[05] old[]"},
    {"NewSessionFromALoadedSession", [](auto& f) { f.button("deditbtnnovy").click(); },
     "S[on 06:00 Žádná 14:00 Žádná | U--] A[off - | ---] day[03] old[]"},
    {"FocusEnteringLoadsTheCurrentRow",
     [](auto& f) {
         f.button("deditbtnnovy").click();
         // Entering the grid reloads its current row, the 3rd, and that replaces the new session's
         // defaults.
         f.grid().enter();
     },
     SESSION_LOADED},
    {"SessionSaved", [](auto& f) { f.button("deditbtnuloz").click(); }, REST},
    {"SessionDeleted", [](auto& f) { f.button("deditbtnsmaz").click(); }, REST},
    {"AbsenceSaved",
     [](auto& f) {
         f.click("04.03.2015");
         f.button("deditabbtnuloz").click();
     },
     REST},
    {"AbsenceDeleted",
     [](auto& f) {
         f.click("04.03.2015");
         f.button("deditabbtnsmaz").click();
     },
     REST},
    // The title row is no day.
    {"TitleRowClicked", [](auto& f) { f.grid().click_cell(0, 3); }, SESSION_LOADED},
    {"FocusEnteringOnTheTitleRow",
     [](auto& f) {
         f.grid().set_current(1, 0);
         // Entering with the title row current loads nothing, so the 3rd's session stays in the
         // editors.
         f.grid().enter();
     },
     SESSION_LOADED},
    {"FocusEnteringWithNoCurrentRow",
     [](auto& f) {
         rebuild(f);
         // After the rebuild no row is current, so entering finds nothing to load and the editors
         // stay at rest.
         f.grid().enter();
     },
     REST},
    // A failed build keeps the editors as they were; with only the titles in
    // the grid, nothing can be clicked into them.
    {"ClickAfterAFailedBuild",
     [](auto& f) {
         std::filesystem::remove(store::FABSENCE);
         rebuild(f);
         // The rebuild must leave exactly one discarded message, the one for the missing absence
         // file.
         EXPECT_EQ(testing_support::take_discarded(f.app),
                   std::vector<std::string>{"File not found: nepritomnosti"});
         f.grid().enter();
         f.grid().click_cell(0, 1);
     },
     SESSION_LOADED},
};

class EditorStates : public testing::TestWithParam<StateCase> {};

TEST_P(EditorStates, AfterEvent) {
    const StateCase& c = GetParam();
    EditingFixture f;
    // A holiday on the 2nd; clicking its row shows X as the day label.
    f.state.SVATEK = {holiday(2, 3, 2015, "Svátek")};
    // An absence of employee 12 on the 4th with code 2, which the type combo shows as Neplacená.
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {absence(4, 3, 2015, 12, 2)});
    // The 3rd holds 06:00 code 1 to 14:00 code 2, and the 6th holds a 00:00 to 00:00 record that
    // clicks like an empty day.
    EditingFixture::store_sessions(
        12, 2015,
        {session(3, 3, {"06:00", 1, "14:00", 2}), session(6, 3, {"00:00", 1, "00:00", 1})});
    f.tab->TabSheet3Show();
    // Before any click even the old times are empty, unlike REST.
    EXPECT_EQ(editor_state(f), "S[off - | ---] A[off - | ---] day[] old[]");
    f.click("03.03.2015");
    // ASSERT stops the case when the starting load already differs, because every expected state
    // builds on it.
    ASSERT_EQ(editor_state(f), SESSION_LOADED);
    c.event(f);
    EXPECT_EQ(editor_state(f), c.expected);
    EXPECT_TRUE(f.app.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorStates, testing::ValuesIn(STATE_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
