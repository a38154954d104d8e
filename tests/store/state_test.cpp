/*
 * Tests how a State is filled from the master files and written back. load_employees,
 * load_holidays and load_norm read records into State's tables. The first two keep at most MAXPRAC
 * or MAXSVATKY records, report held and kept counts, and leave the file untouched. load_norm needs
 * seven records and keeps the table unchanged if it finds fewer. The employee table also carries
 * placeholder marks on 1-based slots; these follow cuts, sets, sorts and replacements, and
 * rewrite_stored_employees leaves marked slots out of the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using store::State;
using store::TNORMA;
using store::TSVATEK;
using store::TZAM;
using testing_support::read_bytes;
using testing_support::TempDir;
using testing_support::write_bytes;

// The names run Z1..Zn and the second field runs 1..n, so each record shows its original position.
std::vector<TZAM> employees(int count) {
    std::vector<TZAM> v;
    for (int i = 1; i <= count; ++i)
        v.push_back({std::string("Z").append(std::to_string(i)), static_cast<uint16_t>(i), ""});
    return v;
}

// The first field runs 1..count, and the other fields are the same in every record.
std::vector<TNORMA> norm_records(int count) {
    std::vector<TNORMA> v;
    for (int i = 1; i <= count; ++i) v.push_back({static_cast<uint16_t>(i), 6, 0, 18, 0, 8, 0});
    return v;
}

// A file of `records` whole records, all zero and sparse past the first few,
// and a trailing piece: only what the table keeps is read.
void sparse_file(const std::string& name, std::size_t record_size, int64_t records,
                 const std::vector<uint8_t>& head) {
    write_bytes(name, head);
    // resize_file pads with zero bytes up to records * size + 3, so the file holds `records` whole
    // records plus a 3-byte trailing piece. With records = 0 it holds only the piece.
    std::filesystem::resize_file(name, static_cast<uintmax_t>(records) * record_size + 3);
}

TEST(Loaders, KeepTheFirstRecordsUpToTheTableLimitsAndLeaveTheFile) {
    struct Case {
        int64_t records;
        int64_t kept;
    };
    // 1 GiB of records is the file that once took the program's memory.
    const int64_t gib_of_employees = (int64_t{1} << 30) / TZAM::size;
    const int64_t gib_of_holidays = (int64_t{1} << 30) / TSVATEK::size;
    // The cases cover an empty file, one below the limit, exactly at it, one above it, and a huge
    // file. kept is always min(records, MAXPRAC).
    for (const Case& c :
         {Case{0, 0}, Case{store::MAXPRAC - 1, store::MAXPRAC - 1},
          Case{store::MAXPRAC, store::MAXPRAC}, Case{store::MAXPRAC + 1, store::MAXPRAC},
          Case{gib_of_employees, store::MAXPRAC}}) {
        TempDir dir;
        sparse_file(store::FPRACOVNICI, TZAM::size, c.records,
                    testing_support::bytes_of(
                        employees(static_cast<int>(std::min<int64_t>(c.records, 3)))));
        const auto size_before = std::filesystem::file_size(store::FPRACOVNICI);
        State s;
        const store::Loaded loaded = store::load_employees(s);
        // held counts only whole records, so the 3-byte trailing piece is not included. cut() is
        // true exactly when held exceeds kept.
        EXPECT_EQ(loaded.held, c.records);
        EXPECT_EQ(loaded.kept, c.kept);
        EXPECT_EQ(loaded.cut(), c.records > c.kept);
        ASSERT_EQ(s.POCZAM(), c.kept) << c.records;
        // When at least three records are kept, the third is the written head record and the last
        // comes from the zero-filled area, which decodes equal to TZAM{}.
        if (c.kept >= 3) {
            EXPECT_EQ(s.employees()[2], employees(3)[2]);
            EXPECT_EQ(s.employees().back(), TZAM{});
        }
        // Loading must not shorten or trim the file, trailing piece included.
        EXPECT_EQ(std::filesystem::file_size(store::FPRACOVNICI), size_before);
    }
    for (const Case& c :
         {Case{store::MAXSVATKY, store::MAXSVATKY}, Case{store::MAXSVATKY + 1, store::MAXSVATKY},
          Case{gib_of_holidays, store::MAXSVATKY}}) {
        TempDir dir;
        sparse_file(store::FSVATKY, TSVATEK::size, c.records,
                    testing_support::bytes_of(std::vector<TSVATEK>{{24, 12, 0, "Štědrý den"}}));
        State s;
        const store::Loaded loaded = store::load_holidays(s);
        EXPECT_EQ(loaded.held, c.records);
        ASSERT_EQ(s.POCSVATKU(), c.kept) << c.records;
        // Whatever the file's size, the first holiday comes from the written head.
        EXPECT_EQ(s.SVATEK[0].NAZEV, "Štědrý den");
    }
}

TEST(LoadNorm, AGibibyteNormGivesItsFirstSeven) {
    TempDir dir;
    // The file holds about 2^30 / TNORMA::size records, of which only the first seven are read.
    sparse_file(store::FNORMA, TNORMA::size, (int64_t{1} << 30) / TNORMA::size,
                testing_support::bytes_of(norm_records(7)));
    State s;
    store::load_norm(s);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.NORMA[static_cast<std::size_t>(i)], norm_records(7)[i]);
}

TEST(Loaders, EmptyMasterFileGivesAnEmptyTableAndAMissingOneFails) {
    TempDir dir;
    State s;
    // The table is filled first, so the check below shows that an empty file empties it rather
    // than leaving it as it was.
    s.replace_employees(employees(2));
    write_bytes(store::FPRACOVNICI, {});
    store::load_employees(s);
    EXPECT_EQ(s.POCZAM(), 0);
    // No holidays file was created in this directory, so loading it throws.
    EXPECT_THROW(store::load_holidays(s), store::IoError);
}

TEST(LoadNorm, ReadsExactlySevenRecordsByPosition) {
    TempDir dir;
    std::vector<TNORMA> eight = norm_records(8);
    eight[0].DEN = 99;  // the weekday is the position; the field is kept as read
    testing_support::create_with(store::FNORMA, eight);
    State s;
    store::load_norm(s);
    // The eighth record is not read.
    EXPECT_EQ(s.NORMA[0], eight[0]);
    EXPECT_EQ(s.NORMA[6], eight[6]);
}

TEST(LoadNorm, FewerThanSevenFailsAndLeavesTheTableAsItWas) {
    TempDir dir;
    testing_support::create_with(store::FNORMA,
                                 std::vector<TNORMA>(6, TNORMA{1, 9, 9, 9, 9, 9, 9}));
    State s;
    // With six records the load fails, and NORMA must not take even those six.
    const auto before = s.NORMA;
    try {
        store::load_norm(s);
        ADD_FAILURE() << "no failure";
    } catch (const store::IoError& e) {
        EXPECT_STREQ(e.what(), "Read past end of file");
        EXPECT_EQ(e.file(), store::FNORMA);
    }
    EXPECT_EQ(s.NORMA, before);
}

// Returns the 1-based slots that carry a mark. The scan runs two past the table's end, so a mark
// left behind by a cut would still show.
std::vector<int> marked(const State& s) {
    std::vector<int> slots;
    for (int slot = 1; slot <= s.POCZAM() + 2; ++slot)
        if (s.is_placeholder(slot)) slots.push_back(slot);
    return slots;
}

// The placeholder marks follow the table's size: a cut takes the marks of the
// slots it removes, so an employee appended into such a slot later is stored.
TEST(EmployeeTable, MarksStayOnSlotsOfTheTable) {
    State s;
    s.replace_employees(employees(2));
    // Each add returns the 1-based slot it filled: two employees, then slots 3, 4 and 5.
    EXPECT_EQ(s.add_placeholder({store::PLACEHOLDER_NAME, 3, "Nové"}), 3);
    EXPECT_EQ(s.append_employee({"Z4", 4, ""}), 4);
    EXPECT_EQ(s.add_placeholder({store::PLACEHOLDER_NAME, 5, "Nové"}), 5);
    EXPECT_EQ(marked(s), (std::vector<int>{3, 5}));
    // placeholders_up_to(n) counts marks at slots up to n: none through 2, slot 3 by 4, and slots
    // 3 and 5 by 5.
    EXPECT_EQ(s.placeholders_up_to(2), 0);
    EXPECT_EQ(s.placeholders_up_to(4), 1);
    EXPECT_EQ(s.placeholders_up_to(5), 2);

    // Cutting to four removes slot 5 together with its mark, so the employee appended next into
    // slot 5 is unmarked.
    s.cut_employees(4);
    EXPECT_EQ(s.POCZAM(), 4);
    EXPECT_EQ(marked(s), std::vector<int>{3});
    EXPECT_EQ(s.append_employee({"Z5", 6, ""}), 5);
    EXPECT_EQ(marked(s), std::vector<int>{3});
    s.cut_employees(9);  // no longer than it is
    EXPECT_EQ(s.POCZAM(), 5);

    // Setting a real employee into a marked slot clears the mark.
    s.set_employee(3, {"Z3", 3, ""});
    EXPECT_EQ(marked(s), std::vector<int>{});
    s.add_placeholder({store::PLACEHOLDER_NAME, 7, "Nové"});
    // The placeholder went into slot 6, and the cut to two removes it along with slot 3's record.
    s.cut_employees(2);
    EXPECT_EQ(marked(s), std::vector<int>{});
    s.add_placeholder({store::PLACEHOLDER_NAME, 7, "Nové"});
    // replace_employees drops every mark, including the one just added at slot 3.
    s.replace_employees(employees(4));
    EXPECT_EQ(marked(s), std::vector<int>{});
}

// The sort moves each mark with its record, so a placeholder stays out of the
// file wherever the name order puts it.
TEST(EmployeeTable, SortKeepsEachMarkOnItsRecord) {
    State s;
    s.replace_employees({{"C", 1, ""}, {"A", 2, ""}});
    s.add_placeholder({"B", 3, "Nové"});
    s.append_employee({"0", 4, ""});
    s.sort_employees([](const TZAM& a, const TZAM& b) { return a.JMENO > b.JMENO; });
    EXPECT_EQ(s.employees(),
              (std::vector<TZAM>{{"0", 4, ""}, {"A", 2, ""}, {"B", 3, "Nové"}, {"C", 1, ""}}));
    // Placeholder "B" ends in slot 3, and the mark is there with it.
    EXPECT_EQ(marked(s), std::vector<int>{3});
}

TEST(Rewriters, EmployeeRewriteLeavesOutThePlaceholdersAndTheNamedSlot) {
    TempDir dir;
    State s;
    s.replace_employees(employees(3));
    s.add_placeholder({store::PLACEHOLDER_NAME, 4, "Nové"});
    const std::vector<TZAM> table = s.employees();
    // Only the three real employees are written. The second argument below also leaves out slot 2,
    // so table[1] is missing from the file.
    store::rewrite_stored_employees(s);
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI),
              (std::vector<TZAM>{table[0], table[1], table[2]}));
    store::rewrite_stored_employees(s, 2);
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI), (std::vector<TZAM>{table[0], table[2]}));
}

// A placeholder cut off the table takes its mark along: an employee appended
// into its slot later is stored like any other.
TEST(Rewriters, EmployeeAppendedWhereAPlaceholderWasIsStored) {
    TempDir dir;
    State s;
    s.replace_employees(employees(1));
    s.add_placeholder({store::PLACEHOLDER_NAME, 2, "Nové"});
    // The cut takes slot 2's mark with it, so the Z2 appended there is written like the others.
    s.cut_employees(1);
    s.append_employee({"Z2", 2, ""});
    store::rewrite_stored_employees(s);
    EXPECT_EQ(store::read_all<TZAM>(store::FPRACOVNICI), s.employees());
}

TEST(Rewriters, HolidaysAndNormRoundTripThroughTheLoaders) {
    TempDir dir;
    State s;
    s.SVATEK = {{24, 12, 0, "Štědrý den"}, {25, 3, 2016, "Velký pátek"}};
    for (int i = 0; i < 7; ++i) s.NORMA[i] = norm_records(7)[i];
    store::rewrite_holidays(s);
    store::rewrite_norm(s);
    // Exactly seven norm records are written, 7 * TNORMA::size bytes with nothing extra.
    EXPECT_EQ(read_bytes(store::FNORMA).size(), 7 * TNORMA::size);

    State loaded;
    store::load_holidays(loaded);
    store::load_norm(loaded);
    // Loading what the rewriters wrote gives back the same holidays and norm.
    EXPECT_EQ(loaded.SVATEK, s.SVATEK);
    EXPECT_EQ(loaded.NORMA, s.NORMA);
}

}  // namespace
