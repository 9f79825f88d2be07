#include "qt/QtDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <algorithm>
#include <map>

#include "forms/Form.h"
#include "qt/FormDialog.h"
#include "qt/HelpDialog.h"
#include "qt/QtText.h"

namespace kepqt {

namespace {

std::map<std::string, DialogBuilder>& Registry() {
  static std::map<std::string, DialogBuilder> registry;
  return registry;
}

QMessageBox::StandardButtons ButtonsOf(forms::MsgButtons b) {
  using B = QMessageBox;
  switch (b) {
    case forms::MsgButtons::OkOnly: return B::Ok;
    case forms::MsgButtons::OkCancel: return B::Ok | B::Cancel;
    case forms::MsgButtons::AbortRetryIgnore: return B::Abort | B::Retry | B::Ignore;
    case forms::MsgButtons::YesNoCancel: return B::Yes | B::No | B::Cancel;
    case forms::MsgButtons::YesNo: return B::Yes | B::No;
    case forms::MsgButtons::RetryCancel: return B::Retry | B::Cancel;
  }
  return B::Ok;
}

QMessageBox::Icon IconOf(forms::MsgIcon i) {
  switch (i) {
    case forms::MsgIcon::None: return QMessageBox::NoIcon;
    case forms::MsgIcon::Critical: return QMessageBox::Critical;
    case forms::MsgIcon::Question: return QMessageBox::Question;
    case forms::MsgIcon::Exclamation: return QMessageBox::Warning;
    case forms::MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// A box closed with Escape or the title bar answers as its cancelling button
// would; a box with no such button answers with its first.
forms::MsgAnswer AnswerOf(int button, forms::MsgButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return forms::MsgAnswer::Ok;
    case QMessageBox::Cancel: return forms::MsgAnswer::Cancel;
    case QMessageBox::Abort: return forms::MsgAnswer::Abort;
    case QMessageBox::Retry: return forms::MsgAnswer::Retry;
    case QMessageBox::Ignore: return forms::MsgAnswer::Ignore;
    case QMessageBox::Yes: return forms::MsgAnswer::Yes;
    case QMessageBox::No: return forms::MsgAnswer::No;
    default: break;
  }
  switch (buttons) {
    case forms::MsgButtons::OkOnly: return forms::MsgAnswer::Ok;
    case forms::MsgButtons::YesNo: return forms::MsgAnswer::No;
    case forms::MsgButtons::AbortRetryIgnore: return forms::MsgAnswer::Abort;
    default: return forms::MsgAnswer::Cancel;
  }
}

}  // namespace

void RegisterDialog(const std::string& formName, DialogBuilder builder) { Registry()[formName] = std::move(builder); }

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1].trimmed();
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (pattern.isEmpty()) pattern = QStringLiteral("*");
    filters << parts[i].trimmed() + QStringLiteral(" (") + pattern + QLatin1Char(')');
  }
  return filters;
}

int FilterPosition(int filterIndex, int filterCount) {
  return filterIndex >= 1 && filterIndex <= filterCount ? filterIndex - 1 : 0;
}

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop() {
  if (pointer_ == forms::MousePointer::Hourglass) QGuiApplication::restoreOverrideCursor();
  delete help_.data();
}

forms::MsgAnswer QtDesktop::MsgBox(const forms::MessageRequest& request) {
  QMessageBox box(IconOf(request.icon), request.title.empty() ? QStringLiteral("Kep") : ToQ(request.title),
                  ToQ(request.text), ButtonsOf(request.buttons), parent_);
  box.setTextFormat(Qt::PlainText);
  // The hourglass would hide that the program waits for an answer.
  const bool busy = pointer_ == forms::MousePointer::Hourglass;
  if (busy) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (busy) QGuiApplication::restoreOverrideCursor();
  return AnswerOf(answer, request.buttons);
}

// Runs the form's dialog until the form is hidden or unloaded. Closing the
// dialog asks the form (QueryUnload); a refusal shows it again.
void QtDesktop::ShowModal(forms::Form& form) {
  const auto found = Registry().find(form.Name());
  std::unique_ptr<QDialog> dialog =
      found != Registry().end() ? found->second(form) : MakeFormDialog(form, parent_);
  if (!dialog) return;
  WatchFormVisible(*dialog, form);
  while (form.Visible()) {
    dialog->exec();
    if (form.Visible()) form.Unload();
  }
}

bool QtDesktop::ShowFileDialog(forms::FileDialogRequest& request) {
  using forms::FileDialogRequest;
  QFileDialog dialog(parent_, ToQ(request.title));
  const bool open = request.kind == FileDialogRequest::Kind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open && (request.flags & forms::dialogflags::FileMustExist) ? QFileDialog::ExistingFile
                                                                                  : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & forms::dialogflags::OverwritePrompt));
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[FilterPosition(request.filterIndex, static_cast<int>(filters.size()))]);
  }
  if (!request.fileName.empty()) {
    const QFileInfo proposed(ToQ(request.fileName));
    if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.fileName = FromQ(QDir::toNativeSeparators(dialog.selectedFiles().first()));
  return true;
}

QPrinter& QtDesktop::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

// The dialog changes only this program's printer object, never the system's
// default printer. It opens with the request's orientation and copies.
bool QtDesktop::ShowPrintDialog(forms::PrintRequest& request) {
  TakeGridSelections(parent_ ? parent_->window() : nullptr);
  QPrinter& p = printer();
  p.setPageOrientation(request.orientation == forms::Orientation::Landscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
  p.setCopyCount(std::max(request.copies, 1));
  QPrintDialog dialog(&p, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  request.orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? forms::Orientation::Landscape
                                                                                : forms::Orientation::Portrait;
  request.copies = p.copyCount();
  return true;
}

void QtDesktop::SetMousePointer(forms::MousePointer pointer) {
  if (pointer == pointer_) return;
  if (pointer == forms::MousePointer::Hourglass) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (pointer_ == forms::MousePointer::Hourglass) {
    QGuiApplication::restoreOverrideCursor();
  }
  pointer_ = pointer;
}

void QtDesktop::ShowHelp(const std::string& page) {
  QString path = ToQ(page);
  if (QFileInfo(path).isRelative()) path = QDir(ToQ(ProgramFolder())).filePath(path);
  if (!help_) help_ = new HelpDialog(parent_);
  static_cast<HelpDialog*>(help_.data())->ShowPage(path);
}

bool QtDesktop::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workingFolder, std::string* error) {
  QStringList args;
  for (const std::string& a : arguments) args << ToQ(a);
  if (QProcess::startDetached(ToQ(program), args, ToQ(workingFolder))) return true;
  if (error) *error = "The program " + program + " could not be started.";
  return false;
}

std::chrono::year_month_day QtDesktop::Today() const {
  const QDate d = QDate::currentDate();
  return std::chrono::year_month_day{std::chrono::year{d.year()}, std::chrono::month{static_cast<unsigned>(d.month())},
                                     std::chrono::day{static_cast<unsigned>(d.day())}};
}

std::string QtDesktop::ProgramFolder() const { return FromQ(QCoreApplication::applicationDirPath()); }

}  // namespace kepqt
