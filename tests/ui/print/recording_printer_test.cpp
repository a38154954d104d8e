/*
 * Tests of the recording printer, which keeps each job in memory: its printer, orientation, page
 * size, pages with their lines and fonts, and whether it was sent. select_default takes the given
 * default, or the first printer when none is given. A fault hook lets a test fail any named
 * operation.
 */
#include "ui/print/recording_printer.h"

#include <gtest/gtest.h>

namespace {

using ui::print::Orientation;
using ui::print::PrintError;
using ui::print::RecordingPrinter;

TEST(RecordingPrinter, SelectsTheDefaultThenTheNamedPrinter) {
    RecordingPrinter p({"A", "B", "C"}, "B");
    p.select_default();
    EXPECT_EQ(p.selected(), "B");
    p.select("");  // the empty name changes nothing
    EXPECT_EQ(p.selected(), "B");
    p.select("C");
    EXPECT_EQ(p.selected(), "C");
    // An unknown name throws and leaves the earlier choice in place.
    EXPECT_THROW(p.select("D"), PrintError);
    EXPECT_EQ(p.selected(), "C");

    RecordingPrinter first({"A", "B"});
    first.select_default();
    EXPECT_EQ(first.selected(), "A");

    // With no printers at all, both choosing a printer and beginning a job throw.
    RecordingPrinter none(std::vector<std::string>{});
    EXPECT_THROW(none.select_default(), PrintError);
    EXPECT_THROW(none.begin_doc("job"), PrintError);
}

TEST(RecordingPrinter, KeepsEveryJobPageFontAndLine) {
    RecordingPrinter p({"PDF"});
    p.select_default();
    p.set_orientation(Orientation::Landscape);
    p.begin_doc("one");
    ui::print::Font f;
    f.name = "Courier New";
    p.set_font(f);
    p.text_out(100, 200, "first");
    f.bold = true;
    p.set_font(f);
    p.new_page();
    p.text_out(100, 300, "second");
    p.end_doc();
    EXPECT_THROW(p.text_out(0, 0, "after the job"), PrintError);

    ASSERT_EQ(p.jobs.size(), 1u);
    const auto& job = p.jobs[0];
    EXPECT_TRUE(job.sent);
    EXPECT_EQ(job.printer, "PDF");
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    // The job was begun after the landscape setting, so its page is 3508 wide and 2480 high.
    EXPECT_EQ(job.page, (ui::print::PageSize{3508, 2480}));
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines[0].y, 200);
    EXPECT_FALSE(job.pages[0].lines[0].font.bold);
    EXPECT_TRUE(job.pages[1].lines[0].font.bold);
    // Each set_font call is kept, so two calls give two fonts, and each line keeps the font that
    // was current when it was drawn.
    EXPECT_EQ(job.fonts.size(), 2u);
    EXPECT_EQ(job.texts(), (std::vector<std::string>{"first", "second"}));
}

TEST(RecordingPrinter, FaultHookFailsTheNamedOperation) {
    RecordingPrinter p({"PDF"});
    // The hook gets each operation's name; throwing only for "end_doc" lets the steps before it
    // succeed.
    p.fault = [](const std::string& op) {
        if (op == "end_doc") throw PrintError("printer jammed");
    };
    p.select_default();
    p.begin_doc("job");
    p.text_out(0, 0, "line");
    EXPECT_THROW(p.end_doc(), PrintError);
    // The failed job stays in jobs, unsent, and the next job is recorded as jobs[1].
    EXPECT_FALSE(p.jobs[0].sent);
    // The failed job is over: the next one can begin.
    EXPECT_FALSE(p.printing());
    p.fault = nullptr;
    p.begin_doc("again");
    p.end_doc();
    EXPECT_TRUE(p.jobs[1].sent);
}

}  // namespace
