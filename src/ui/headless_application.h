#pragma once
// The application services without a screen: message boxes and error dialogs
// are recorded, dialog answers scripted, and "process pending events" runs the
// actions a test queued.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/application.h"

namespace ui {

class HeadlessApplication : public Application {
  public:
    void process_messages() override { process_messages_if_pending({}); }
    // Pending are the actions due at this call.
    void process_messages_if_pending(const std::function<void()>& prepare) override;
    void sleep_ms(int ms) override { slept_ms += ms; }
    void message_box(const std::string& text) override;
    void error_box(const std::string& text) override { error_boxes.push_back(text); }
    FileDialogResult open_dialog(const FileDialogRequest& request) override;
    FileDialogResult save_dialog(const FileDialogRequest& request) override;
    ErrorChoice error_dialog(const std::string& message) override;
    void terminate() override { terminated = true; }

    // Queues an action for the next process_messages() call (one action per call,
    // in order). `at_call` runs it at that call number instead (1 = the first
    // call after queuing).
    void queue(std::function<void()> action);
    void queue_at(int at_call, std::function<void()> action);

    // Answers for the next dialogs, in order; with none queued a dialog is
    // cancelled with an empty name.
    std::deque<FileDialogResult> open_answers;
    std::deque<FileDialogResult> save_answers;
    ErrorChoice error_answer = ErrorChoice::GoOn;
    // Runs when a message box is shown (after it was recorded), e.g. to act
    // "while the box is open".
    std::function<void(const std::string&)> on_message_box;

    std::vector<std::string> messages;     // every message box text
    std::vector<std::string> error_boxes;  // every error box text
    std::vector<std::string> errors;       // every error dialog text
    std::vector<std::string> discarded;    // every failure a handler discarded
    std::vector<FileDialogRequest> open_requests;
    std::vector<FileDialogRequest> save_requests;
    int process_calls = 0;
    long slept_ms = 0;
    bool terminated = false;

  protected:
    void failure_discarded(const std::string& message) override { discarded.push_back(message); }

  private:
    struct Pending {
        int at_call;
        std::function<void()> action;
    };
    std::deque<Pending> pending_;
};

}  // namespace ui
