#pragma once
// The desktop services the program asks for, done with Qt: message boxes,
// modal dialogs, the file and print dialogs, the mouse pointer, help pages,
// printing, starting the validation tool, today's date.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "forms/Desktop.h"

class QDialog;
class QPrinter;
class QWidget;

namespace kepqt {

// Builds the Qt dialog of a form; each dialog of the program registers one by
// the form's name. A form with none is shown as a plain list of its controls.
using DialogBuilder = std::function<std::unique_ptr<QDialog>(forms::Form&)>;
void RegisterDialog(const std::string& formName, DialogBuilder builder);

// "Name|pattern|Name|pattern|" as Qt name filters ("Name (pattern)"), with
// the patterns' ';' separators turned into spaces; a name that already ends
// with its patterns in brackets is kept as it is.
QStringList NameFilters(const std::string& filter);
// The filter to preselect: filterIndex is 1-based; out of range means the first.
int FilterPosition(int filterIndex, int filterCount);

// Tells each grid of `window` the block of cells selected on screen (none when
// only one cell is), so that the print command prints just that block.
void TakeGridSelections(QWidget* window);

class QtDesktop : public forms::Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;

  // The window that dialogs belong to (the main window once it exists).
  void SetParentWindow(QWidget* window) { parent_ = window; }

  forms::MsgAnswer MsgBox(const forms::MessageRequest& request) override;
  using forms::Desktop::MsgBox;
  void ShowModal(forms::Form& form) override;
  bool ShowFileDialog(forms::FileDialogRequest& request) override;
  bool ShowPrintDialog(forms::PrintRequest& request) override;
  bool Print(const forms::PrintJob& job, std::string* error) override;
  void SetMousePointer(forms::MousePointer pointer) override;
  forms::MousePointer CurrentMousePointer() const override { return pointer_; }
  void ShowHelp(const std::string& page) override;
  std::string FindProgram(const std::string& name) const override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder, std::string* error) override;
  std::chrono::year_month_day Today() const override;
  std::string ProgramFolder() const override;

  // The printer the print dialog chose (tests point it at a PDF file). It is
  // this program's own: the dialog's choices never reach the system's
  // default printer settings.
  QPrinter& printer();

 private:

  QPointer<QWidget> parent_;
  QString lastFolder_;  // the folder of the last file chosen in a file dialog
  std::unique_ptr<QPrinter> printer_;  // the dialog's choice, kept for printing
  forms::MousePointer pointer_ = forms::MousePointer::Default;
  QPointer<QDialog> help_;
};

}  // namespace kepqt
