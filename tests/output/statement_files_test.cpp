// The statement's text file and CSV file, written from the statement the tab
// shows, through the save dialog, byte for byte.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using output_test::ReportFixture;
using testing_support::read_text;

store::TSEANCE session(uint16_t day, int32_t from, int32_t to, uint16_t code_to = 0) {
    store::TSEANCE s;
    s.DEN = day;
    s.MES = 2;
    s.CASPR = from;
    s.CASOD = to;
    s.KODOD = code_to;
    return s;
}

// February 2015 of Novák Jan (7): the 1st is a Sunday. A day with one break,
// a day of two sessions with a positive balance, an open session, a holiday,
// a recognised and an unpaid absence, a Saturday's work, and a holiday whose
// name holds ";" and '"'.
struct StatementFiles : ::testing::Test {
    // Novák Jan (7) becomes the only employee, so the statement lists name him alone. The holiday
    // with year 0 still lands on 12.02.2015 in the expected files. Absence code 1 is credited
    // 08:00 and code 2 is credited 00:00. The 10th's session is listed before the 7th's, yet the
    // output runs in day order.
    StatementFiles() {
        f.state.replace_employees({{"Novák Jan", 7, ""}});
        f.state.SVATEK = {{5, 2, 2015, "Velký pátek"}, {12, 2, 0, "Den \"D\"; pokus"}};
        testing_support::create_with<store::TABSENCE>(store::FABSENCE,
                                                      {{6, 2, 2015, 7, 1}, {9, 2, 2015, 7, 2}});
        testing_support::create_with<store::TSEANCE>(
            "se7r2015", {session(2, 6 * 60, 14 * 60 + 30), session(3, 6 * 60, 12 * 60, 1),
                         session(3, 12 * 60 + 40, 15 * 60), session(4, 7 * 60, 0),
                         session(10, 0, 10 * 60), session(7, 8 * 60, 16 * 60)});
        // The form is shown and the statement tab is chosen before the month. Choosing month index
        // 1 ("02") runs the statement for the fixture clock's year, 2015.
        f.form1.show();
        f.get<ui::PageControl>("PageControl1").choose_page(1);
        f.get<ui::ComboBox>("prohlboxmes").choose(1);
    }
    // Queues one accepted answer for the next save dialog. Answers are used in queue order, one
    // per dialog, so queue them in the same order as the clicks.
    void save_as(const std::string& path) { f.app.save_answers.push_back({true, path}); }

    // Built with no employees, because the constructor above supplies its own.
    ReportFixture f;
};

// The summary adds up the credited column: 08:00 + 08:20 + 08:00 (holiday) + 08:00 (absence) +
// 08:00 (holiday) = 40:20, and 40:20 − 152:00 = −111:40. Saturday's 8 hours are not credited. The
// text form drops diacritics from day names and headers, cuts long cells to the column's width,
// and shows the open session's departure as plain 00:00.
const std::string STATEMENT_TEXT =
    "Docházka pracovníka: Novák Jan (7) za období: 02 / 2015\n"
    "\n"
    "| Den     | Datum      | Cas prich | Kod prich | Cas od | Kod od | Uznano | Balanc | Prest \n"
    "| Nedele  | 01.02.2015 |           |           |        |        |        |        |       \n"
    "| Pondeli | 02.02.2015 | 06:00     |           | 14:30  |        | 08:00  |        | 30 mi \n"
    "| Utery   | 03.02.2015 | 06:00     |           | 12:00  | 1      | 08:20  | 00:20  | 30 mi \n"
    "|         |            | 12:40     |           | 15:00  |        |        |        |       \n"
    "| Streda  | 04.02.2015 | 07:00     |           | 00:00  |        | 00:00  | -08:00 |       \n"
    "| Ctvrtek | 05.02.2015 | Svatek:   | Velký p  |        |        | 08:00  |        |       \n"
    "| Patek   | 06.02.2015 | Absence:  | Uznana    |        |        | 08:00  |        |       \n"
    "| Sobota  | 07.02.2015 | 08:00     |           | 16:00  |        |        |        |       \n"
    "| Nedele  | 08.02.2015 |           |           |        |        |        |        |       \n"
    "| Pondeli | 09.02.2015 | Absence:  | Neplacena |        |        | 00:00  |        |       \n"
    "| Utery   | 10.02.2015 | 00:00 ??  |           | 10:00  |        | 00:00  | -08:00 |       \n"
    "| Streda  | 11.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Ctvrtek | 12.02.2015 | Svatek:   | Den \"D\";  |        |        | 08:00  |        |       "
    "\n"
    "| Patek   | 13.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Sobota  | 14.02.2015 |           |           |        |        |        |        |       \n"
    "| Nedele  | 15.02.2015 |           |           |        |        |        |        |       \n"
    "| Pondeli | 16.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Utery   | 17.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Streda  | 18.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Ctvrtek | 19.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Patek   | 20.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Sobota  | 21.02.2015 |           |           |        |        |        |        |       \n"
    "| Nedele  | 22.02.2015 |           |           |        |        |        |        |       \n"
    "| Pondeli | 23.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Utery   | 24.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Streda  | 25.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Ctvrtek | 26.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Patek   | 27.02.2015 |           |           |        |        | 00:00  | -08:00 |       \n"
    "| Sobota  | 28.02.2015 |           |           |        |        |        |        |       \n"
    "\n"
    "Sumář měsíce: Odpracoval: 40:20, Fond: 152:00, Balanc: -111:40\n";

const std::string STATEMENT_CSV =
    "Docházka pracovníka: Novák Jan (7) za období: 02 / 2015;\n"
    "\n"
    "Den;Datum;Čas příchodu;Kód příchodu;Čas odchodu;Kód odchodu;Uznáno;Balanc;Přestávky;\n"
    "Neděle;01.02.2015;;;;;;;;\n"
    "Pondělí;02.02.2015;06:00;;14:30;;08:00;;30 min;\n"
    "Úterý;03.02.2015;06:00;;12:00;1;08:20;00:20;30 min;\n"
    ";;12:40;;15:00;;;;;\n"
    "Středa;04.02.2015;07:00;;00:00 ??;;00:00;-08:00;;\n"
    "Čtvrtek;05.02.2015;Svátek:;Velký pátek;;;08:00;;;\n"
    "Pátek;06.02.2015;Absence:;Uznávaná;;;08:00;;;\n"
    "Sobota;07.02.2015;08:00;;16:00;;;;;\n"
    "Neděle;08.02.2015;;;;;;;;\n"
    "Pondělí;09.02.2015;Absence:;Neplacená;;;00:00;;;\n"
    "Úterý;10.02.2015;00:00 ??;;10:00;;00:00;-08:00;;\n"
    "Středa;11.02.2015;;;;;00:00;-08:00;;\n"
    "Čtvrtek;12.02.2015;Svátek:;\"Den \"\"D\"\"; pokus\";;;08:00;;;\n"
    "Pátek;13.02.2015;;;;;00:00;-08:00;;\n"
    "Sobota;14.02.2015;;;;;;;;\n"
    "Neděle;15.02.2015;;;;;;;;\n"
    "Pondělí;16.02.2015;;;;;00:00;-08:00;;\n"
    "Úterý;17.02.2015;;;;;00:00;-08:00;;\n"
    "Středa;18.02.2015;;;;;00:00;-08:00;;\n"
    "Čtvrtek;19.02.2015;;;;;00:00;-08:00;;\n"
    "Pátek;20.02.2015;;;;;00:00;-08:00;;\n"
    "Sobota;21.02.2015;;;;;;;;\n"
    "Neděle;22.02.2015;;;;;;;;\n"
    "Pondělí;23.02.2015;;;;;00:00;-08:00;;\n"
    "Úterý;24.02.2015;;;;;00:00;-08:00;;\n"
    "Středa;25.02.2015;;;;;00:00;-08:00;;\n"
    "Čtvrtek;26.02.2015;;;;;00:00;-08:00;;\n"
    "Pátek;27.02.2015;;;;;00:00;-08:00;;\n"
    "Sobota;28.02.2015;;;;;;;;\n"
    "\n"
    "Sumář měsíce: Odpracoval: 40:20, Fond: 152:00, Balanc: -111:40;\n";

// The 5000-byte file must come out as exactly the statement, so the file is truncated, not
// overwritten in place.
TEST_F(StatementFiles, TextFileAndCsvFileHoldTheGridByteForByte) {
    // An existing file is replaced without a question.
    testing_support::write_text("tisk.txt", std::string(5000, 'x'));
    // Both actions are tested through both gestures: a single click for the text file here and a
    // double click for the CSV below. The cancel test swaps the two gestures.
    save_as("tisk.txt");
    f.get<ui::Image>("ikonatisk").click();
    save_as("tisk.csv");
    f.get<ui::Image>("exportcsv").double_click();

    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
    // The dialog proposes its own default names; the paths actually written come from the queued
    // answers.
    ASSERT_EQ(f.app.save_requests.size(), 2u);
    EXPECT_EQ(f.app.save_requests[0].file_name, "tisk_dochazky.txt");
    EXPECT_EQ(f.app.save_requests[1].file_name, "export_dochazky.csv");
    EXPECT_EQ(f.app.save_requests[1].title, "Uložit jako");
    EXPECT_EQ(read_text("tisk.txt"), STATEMENT_TEXT);
    EXPECT_EQ(read_text("tisk.csv"), STATEMENT_CSV);
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

// No answer is queued, so both dialogs count as cancelled. Both requests are still recorded, but
// nothing is written under the proposed names and no error or message is shown.
TEST_F(StatementFiles, CancelledDialogWritesNothing) {
    f.get<ui::Image>("ikonatisk").double_click();
    f.get<ui::Image>("exportcsv").click();
    EXPECT_EQ(f.app.save_requests.size(), 2u);
    EXPECT_FALSE(store::exists("tisk_dochazky.txt"));
    EXPECT_FALSE(store::exists("export_dochazky.csv"));
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_TRUE(f.app.errors.empty());
}

// With only the header row left, the CSV still has its title, header and summary lines. The
// summary text is copied from the label exactly as it stands, spaces included, which gives the
// double blank after "Sumář měsíce:".
TEST_F(StatementFiles, AnEmptyGridGivesTitleHeaderAndSummary) {
    f.get<ui::StringGrid>("prohlGrid").set_row_count(1);
    f.get<ui::Label>("prohlsumar").set_caption(" Odpracoval: 00:00 ");
    save_as("prazdny.csv");
    f.get<ui::Image>("exportcsv").click();
    EXPECT_EQ(
        read_text("prazdny.csv"),
        "Docházka pracovníka: Novák Jan (7) za období: 02 / 2015;\n"
        "\n"
        "Den;Datum;Čas příchodu;Kód příchodu;Čas odchodu;Kód odchodu;Uznáno;Balanc;Přestávky;\n"
        "\n"
        "Sumář měsíce:  Odpracoval: 00:00 ;\n");
}

// A failure reaches the error dialog and the cursor is normal again. With no
// employee to name, the file is left empty.
TEST_F(StatementFiles, FailuresReachTheErrorDialog) {
    // Each row gives the path answered in the dialog, whether the employee list is emptied first,
    // and the one error expected.
    struct Row {
        std::string path;
        bool no_employee;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"chybi/tisk.txt", false, "File not found: chybi/tisk.txt"},
        {"bez_zamestnance.txt", true, "List index (-1) out of bounds"},
    };
    // Both rows run on the same fixture. Errors are cleared each time so that each row's single
    // error is counted alone.
    for (const Row& r : rows) {
        // With the list empty, the selected employee index is −1, and the title line cannot name
        // anyone.
        if (r.no_employee) f.get<ui::ComboBox>("prohlboxzam").set_items({});
        f.app.errors.clear();
        save_as(r.path);
        f.get<ui::Image>("ikonatisk").click();
        ASSERT_EQ(f.app.errors.size(), 1u) << r.path;
        EXPECT_EQ(f.app.errors[0], r.error);
        EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    }
    // The second failure happens after the file was opened, so the file exists but stays empty.
    // The first failure never creates its file, because its directory does not exist.
    EXPECT_TRUE(store::exists("bez_zamestnance.txt"));
    EXPECT_EQ(read_text("bez_zamestnance.txt"), "");
}

}  // namespace
