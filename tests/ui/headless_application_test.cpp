/*
 * Tests of the headless application that stands in for a real one: a message pump, a queue of
 * actions and dialogs that take prepared answers. The tests expect each process_messages call to
 * run at most one action: a plain queued one, or a timed one whose call count has come, which goes
 * first. Dialogs take their answers in the order they were given and record every request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless_application.h"

namespace {

using Strings = std::vector<std::string>;

TEST(HeadlessApplication, QueuedActionsRunOnePerCallInOrder) {
    ui::HeadlessApplication app;
    Strings log;
    app.queue([&] { log.push_back("a"); });
    app.queue([&] {
        log.push_back("b");
        app.queue([&] { log.push_back("queued by b"); });
    });
    app.queue_at(5, [&] { log.push_back("at 5"); });
    app.queue_at(2, [&] { log.push_back("at 2"); });

    // A trace of six calls: call 1 runs "a"; call 2 is the one "at 2" is due on, so it runs ahead
    // of "b"; call 3 runs "b", which queues one more action; call 4 runs that; call 5 runs "at 5";
    // call 6 finds nothing, yet is still counted in process_calls.
    Strings after_call[6];
    for (int i = 1; i <= 6; ++i) {
        app.process_messages();
        after_call[i - 1] = log;
    }
    EXPECT_EQ(after_call[0], Strings{"a"});
    EXPECT_EQ(after_call[1], (Strings{"a", "at 2"}));  // a timed action takes its call
    EXPECT_EQ(after_call[2], (Strings{"a", "at 2", "b"}));
    EXPECT_EQ(after_call[3], (Strings{"a", "at 2", "b", "queued by b"}));
    EXPECT_EQ(after_call[4], (Strings{"a", "at 2", "b", "queued by b", "at 5"}));
    EXPECT_EQ(after_call[5], after_call[4]);
    EXPECT_EQ(app.process_calls, 6);
}

TEST(HeadlessApplication, QueueAtCountsFromTheCallsAlreadyMade) {
    ui::HeadlessApplication app;
    app.process_messages();
    app.process_messages();
    int ran_at = 0;
    // Two calls are already made, so a delay of 3 makes the action run on call 5, not call 3.
    app.queue_at(3, [&] { ran_at = app.process_calls; });
    for (int i = 0; i < 5; ++i) app.process_messages();
    EXPECT_EQ(ran_at, 5);
}

TEST(HeadlessApplication, ActionMayPumpAgainWithoutRunningItself) {
    ui::HeadlessApplication app;
    int runs = 0;
    app.queue([&] {
        ++runs;
        // The nested pump inside the running action does not start the same action again, so runs
        // stays 1.
        app.process_messages();
    });
    app.process_messages();
    EXPECT_EQ(runs, 1);
}

TEST(HeadlessApplication, DialogsAreRecordedAndAnsweredInOrder) {
    ui::HeadlessApplication app;
    app.open_answers.push_back({true, "/media/usb/log.txt"});
    app.open_answers.push_back({false, "/media/usb/other.txt"});
    EXPECT_EQ(app.open_dialog({"Otevřít", ""}).file_name, "/media/usb/log.txt");
    // The second answer is a cancel, yet it still carries its file name.
    ui::FileDialogResult cancelled = app.open_dialog({"Otevřít", "log.txt"});
    EXPECT_FALSE(cancelled.accepted);
    EXPECT_EQ(cancelled.file_name, "/media/usb/other.txt");
    // With no answer left, the dialog is cancelled with no name.
    ui::FileDialogResult none = app.save_dialog({"Uložit", "sestava.csv"});
    EXPECT_FALSE(none.accepted);
    EXPECT_EQ(none.file_name, "");
    ASSERT_EQ(app.open_requests.size(), 2u);
    EXPECT_EQ(app.open_requests[1].file_name, "log.txt");
    EXPECT_EQ(app.save_requests.at(0).file_name, "sestava.csv");

    Strings seen_while_open;
    // The hook runs after the text is stored, so it sees one message, not zero.
    app.on_message_box = [&](const std::string& text) {
        seen_while_open.push_back(text + " / " + std::to_string(app.messages.size()));
    };
    app.message_box("Hotovo");
    EXPECT_EQ(app.messages, Strings{"Hotovo"});
    EXPECT_EQ(seen_while_open, Strings{"Hotovo / 1"});
}

}  // namespace
