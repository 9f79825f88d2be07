/*
 * Implements the test desktop. Each MsgBox, ShowModal, ShowFileDialog and ShowPrintDialog call
 * first records its request and then takes the front of that kind's own first-in-first-out queue
 * of expectations. The queues are independent, so order is checked only within one kind. An empty
 * queue or a mismatch is reported with ADD_FAILURE, which lets the test run on. The destructor
 * reports every expectation still queued. Print and StartProgram succeed unless a failure reason
 * was set beforehand.
 */
#include "ScriptedDesktop.h"

#include <gtest/gtest.h>

#include "forms/Form.h"

namespace kep::test {

namespace {
// Shows the text, the title and the icon as its integer value, for failure messages.
std::string Describe(const forms::MessageRequest& r) {
  return "\"" + r.text + "\" (title \"" + r.title + "\", icon " + std::to_string(static_cast<int>(r.icon)) + ")";
}
}  // namespace

ScriptedDesktop::ScriptedDesktop() = default;

ScriptedDesktop::~ScriptedDesktop() {
  for (const auto& m : expectedMessages_)
    ADD_FAILURE() << "expected message box never shown: " << (m.text ? *m.text : std::string("(any)"));
  for (const auto& d : expectedDialogs_) ADD_FAILURE() << "expected dialog never shown: " << d.formName;
  if (!expectedFiles_.empty()) ADD_FAILURE() << expectedFiles_.size() << " expected file dialog(s) never shown";
  if (!expectedPrints_.empty()) ADD_FAILURE() << expectedPrints_.size() << " expected print dialog(s) never shown";
}

void ScriptedDesktop::ExpectMessage(std::string text, forms::MsgAnswer answer) {
  expectedMessages_.push_back({std::move(text), answer});
}

void ScriptedDesktop::ExpectAnyMessage(forms::MsgAnswer answer) { expectedMessages_.push_back({std::nullopt, answer}); }

void ScriptedDesktop::ExpectDialog(std::string formName, std::function<void(forms::Form&)> action) {
  expectedDialogs_.push_back({std::move(formName), std::move(action)});
}

void ScriptedDesktop::ExpectFileDialog(std::optional<std::string> fileName) {
  expectedFiles_.push_back(std::move(fileName));
}

void ScriptedDesktop::ExpectPrintDialog(std::optional<forms::PrintRequest> answer) {
  expectedPrints_.push_back(std::move(answer));
}

// Lets a test check part way through, before the destructor reports leftovers.
bool ScriptedDesktop::AllExpectationsMet() const {
  return expectedMessages_.empty() && expectedDialogs_.empty() && expectedFiles_.empty() && expectedPrints_.empty();
}

forms::MsgAnswer ScriptedDesktop::MsgBox(const forms::MessageRequest& request) {
  messages_.push_back(request);
  // The watcher sees every message box, including unexpected ones, before any answer is chosen.
  if (watchMessage_) watchMessage_(request);
  // AnswerAnyMessage takes effect only once the queue is empty; queued expectations are still used
  // first.
  if (expectedMessages_.empty() && answerAny_)
    return request.buttons == forms::MsgButtons::OkOnly ? forms::MsgAnswer::Ok : forms::MsgAnswer::No;
  if (expectedMessages_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << Describe(request);
    // An unexpected question gets Cancel here, not the No that AnswerAnyMessage gives.
    return request.buttons == forms::MsgButtons::OkOnly ? forms::MsgAnswer::Ok : forms::MsgAnswer::Cancel;
  }
  ExpectedMessage expected = expectedMessages_.front();
  expectedMessages_.pop_front();
  // A text mismatch still uses up the expectation and returns its answer, so the expectations
  // after it stay in step.
  if (expected.text && *expected.text != request.text)
    ADD_FAILURE() << "message box \"" << request.text << "\" shown where \"" << *expected.text << "\" was expected";
  return expected.answer;
}

void ScriptedDesktop::ShowModal(forms::Form& form) {
  shownForms_.push_back(form.Name());
  if (expectedDialogs_.empty()) {
    ADD_FAILURE() << "unexpected dialog: " << form.Name();
    // An unexpected dialog is hidden without any action being played on it.
    form.Hide();
    return;
  }
  ExpectedDialog expected = std::move(expectedDialogs_.front());
  expectedDialogs_.pop_front();
  // A name mismatch is reported, but the action still runs on the form that was shown.
  if (expected.formName != form.Name())
    ADD_FAILURE() << "dialog " << form.Name() << " shown where " << expected.formName << " was expected";
  if (expected.action) expected.action(form);
}

bool ScriptedDesktop::ShowFileDialog(forms::FileDialogRequest& request) {
  // Recorded before fileName is filled in, so FileDialogs() holds each request as it was offered.
  fileDialogs_.push_back(request);
  if (expectedFiles_.empty()) {
    ADD_FAILURE() << "unexpected file dialog";
    return false;
  }
  auto answer = expectedFiles_.front();
  expectedFiles_.pop_front();
  // std::nullopt plays a cancel: request.fileName is left unchanged.
  if (!answer) return false;
  request.fileName = *answer;
  return true;
}

bool ScriptedDesktop::ShowPrintDialog(forms::PrintRequest& request) {
  printDialogs_.push_back(request);
  if (expectedPrints_.empty()) {
    ADD_FAILURE() << "unexpected print dialog";
    return false;
  }
  auto answer = expectedPrints_.front();
  expectedPrints_.pop_front();
  if (!answer) return false;
  // The scripted answer replaces the whole request, and the copy kept in printDialogs_ above still
  // holds the preset values.
  request = *answer;
  return true;
}

bool ScriptedDesktop::Print(const forms::PrintJob& job, std::string* error) {
  // A failed print is not added to printJobs_, and the reason is written only when `error` is
  // non-null.
  if (!printFailure_.empty()) {
    if (error) *error = printFailure_;
    return false;
  }
  printJobs_.push_back(job);
  return true;
}

void ScriptedDesktop::SetMousePointer(forms::MousePointer pointer) {
  pointer_ = pointer;
  pointers_.push_back(pointer);
}

bool ScriptedDesktop::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& workingFolder, std::string* error) {
  // Every attempt is recorded, including ones made to fail.
  started_.push_back({program, arguments, workingFolder});
  if (startFailure_.empty()) return true;
  if (error) *error = startFailure_;
  return false;
}

}  // namespace kep::test
