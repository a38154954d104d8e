/*
 * Test double for the application services. process_messages_if_pending() counts each call and
 * runs at most one queued action: the earliest timed action that is due, otherwise the oldest
 * untimed one. Dialogs record each request and pop the next scripted answer.
 */
#include "ui/headless_application.h"

namespace ui {

void HeadlessApplication::process_messages_if_pending(const std::function<void()>& prepare) {
    // Counted before choosing, so an action queued for call N runs when process_calls reaches N.
    ++process_calls;
    // A timed action due now (or overdue) goes first; otherwise the oldest
    // untimed one. One action per call.
    auto chosen = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->at_call > 0 && it->at_call <= process_calls &&
            (chosen == pending_.end() || it->at_call < chosen->at_call)) {
            chosen = it;
        }
    }
    // Untimed actions run only when no timed one is due; a timed action not yet due can make a
    // call run nothing.
    if (chosen == pending_.end()) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->at_call == 0) {
                chosen = it;
                break;
            }
        }
    }
    if (chosen == pending_.end()) return;
    // prepare runs only when an action is about to run.
    if (prepare) prepare();
    // Taken off the queue before it runs: it may queue more or pump again.
    std::function<void()> action = std::move(chosen->action);
    pending_.erase(chosen);
    if (action) action();
}

void HeadlessApplication::queue(std::function<void()> action) {
    pending_.push_back({0, std::move(action)});
}

void HeadlessApplication::queue_at(int at_call, std::function<void()> action) {
    // Relative to the calls so far: with process_calls at 4, at_call 1 gives 5, the next call;
    // values below 1 count as 1, since 0 marks untimed.
    pending_.push_back({process_calls + (at_call < 1 ? 1 : at_call), std::move(action)});
}

void HeadlessApplication::message_box(const std::string& text) {
    messages.push_back(text);
    if (on_message_box) on_message_box(text);
}

namespace {

FileDialogResult next_answer(std::deque<FileDialogResult>& answers) {
    // With no answer queued, the dialog returns a value-initialised result.
    if (answers.empty()) return {};
    FileDialogResult r = std::move(answers.front());
    answers.pop_front();
    return r;
}

}  // namespace

FileDialogResult HeadlessApplication::open_dialog(const FileDialogRequest& request) {
    open_requests.push_back(request);
    return next_answer(open_answers);
}

FileDialogResult HeadlessApplication::save_dialog(const FileDialogRequest& request) {
    save_requests.push_back(request);
    return next_answer(save_answers);
}

ErrorChoice HeadlessApplication::error_dialog(const std::string& message) {
    errors.push_back(message);
    return error_answer;
}

}  // namespace ui
