#pragma once
// A desktop for tests: it records every message box, dialog and print job, and
// answers from queues that the test fills beforehand. A message box or dialog
// that the test did not expect fails the test, as does an expectation left over
// when the desktop goes away.

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/Desktop.h"

namespace kep::test {

class ScriptedDesktop : public forms::Desktop {
 public:
  ScriptedDesktop();
  ~ScriptedDesktop() override;

  // ---- what the test expects, in order
  // A message box whose text equals `text`, answered with `answer`.
  void ExpectMessage(std::string text, forms::MsgAnswer answer = forms::MsgAnswer::Ok);
  // A message box with any text (for traps whose wording the test does not fix).
  void ExpectAnyMessage(forms::MsgAnswer answer = forms::MsgAnswer::Ok);
  // From now on, every message box that no expectation is left for is
  // answered Ok (or No, for a question), and is no failure: for a test that
  // looks at the messages afterwards.
  void AnswerAnyMessage() { answerAny_ = true; }
  // A modal form named `formName`; `action` plays the user (presses its buttons).
  void ExpectDialog(std::string formName, std::function<void(forms::Form&)> action);
  // A file dialog answered with `fileName`, or cancelled with std::nullopt.
  void ExpectFileDialog(std::optional<std::string> fileName);
  void ExpectPrintDialog(std::optional<forms::PrintRequest> answer);

  void SetToday(std::chrono::year_month_day day) { today_ = day; }
  void SetProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
  // Puts a program on the search path at `path` ("" takes it off again).
  void SetProgramOnPath(const std::string& name, std::string path) { programsOnPath_[name] = std::move(path); }
  // Makes StartProgram fail with this reason ("" lets it succeed again).
  void FailStartingPrograms(std::string reason) { startFailure_ = std::move(reason); }
  void FailPrinting(std::string reason) { printFailure_ = std::move(reason); }
  // Called with each message box as it is shown, before it is answered: the
  // test looks at the world while the message waits for the user.
  void WhileMessageShown(std::function<void(const forms::MessageRequest&)> watch) { watchMessage_ = std::move(watch); }
  // File services in place of the machine's own (nullptr: the machine's again).
  void SetFiles(forms::FileSystem* files) { files_ = files; }

  // ---- what happened
  const std::vector<forms::MessageRequest>& Messages() const { return messages_; }
  const std::vector<forms::FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  const std::vector<forms::PrintJob>& PrintJobs() const { return printJobs_; }
  // What each print dialog offered (its preset orientation and copies), in order.
  const std::vector<forms::PrintRequest>& PrintDialogs() const { return printDialogs_; }
  const std::vector<std::string>& HelpPages() const { return helpPages_; }
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
  };
  const std::vector<Started>& StartedPrograms() const { return started_; }
  const std::vector<std::string>& ShownForms() const { return shownForms_; }
  // Every pointer change, in order.
  const std::vector<forms::MousePointer>& PointerHistory() const { return pointers_; }
  // True when every expectation has been used.
  bool AllExpectationsMet() const;

  // ---- forms::Desktop
  forms::MsgAnswer MsgBox(const forms::MessageRequest& request) override;
  using forms::Desktop::MsgBox;
  void ShowModal(forms::Form& form) override;
  bool ShowFileDialog(forms::FileDialogRequest& request) override;
  bool ShowPrintDialog(forms::PrintRequest& request) override;
  bool Print(const forms::PrintJob& job, std::string* error) override;
  void SetMousePointer(forms::MousePointer pointer) override;
  forms::MousePointer CurrentMousePointer() const override { return pointer_; }
  void ShowHelp(const std::string& page) override { helpPages_.push_back(page); }
  std::string FindProgram(const std::string& name) const override {
    const auto found = programsOnPath_.find(name);
    return found == programsOnPath_.end() ? "" : found->second;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder, std::string* error) override;
  std::chrono::year_month_day Today() const override { return today_; }
  std::string ProgramFolder() const override { return programFolder_; }
  forms::FileSystem& Files() override { return files_ ? *files_ : forms::RealFileSystem(); }

 private:
  bool answerAny_ = false;
  struct ExpectedMessage {
    std::optional<std::string> text;
    forms::MsgAnswer answer;
  };
  struct ExpectedDialog {
    std::string formName;
    std::function<void(forms::Form&)> action;
  };
  std::deque<ExpectedMessage> expectedMessages_;
  std::deque<ExpectedDialog> expectedDialogs_;
  std::deque<std::optional<std::string>> expectedFiles_;
  std::deque<std::optional<forms::PrintRequest>> expectedPrints_;

  std::vector<forms::MessageRequest> messages_;
  std::vector<forms::FileDialogRequest> fileDialogs_;
  std::vector<forms::PrintJob> printJobs_;
  std::vector<forms::PrintRequest> printDialogs_;
  std::vector<std::string> helpPages_;
  std::vector<Started> started_;
  std::vector<std::string> shownForms_;
  std::vector<forms::MousePointer> pointers_;
  forms::MousePointer pointer_ = forms::MousePointer::Default;
  std::chrono::year_month_day today_{std::chrono::year{2014}, std::chrono::month{5}, std::chrono::day{15}};
  std::string programFolder_ = ".";
  std::string printFailure_;
  std::string startFailure_;
  std::map<std::string, std::string> programsOnPath_;
  forms::FileSystem* files_ = nullptr;
  std::function<void(const forms::MessageRequest&)> watchMessage_;
};

}  // namespace kep::test
