#include "qt/QtDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "forms/Form.h"
#include "qt/ControlBinding.h"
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

// The button `number` (from 1) of a box with these buttons, in their order.
QMessageBox::StandardButton NthButton(forms::MsgButtons b, int number) {
  using B = QMessageBox;
  std::vector<B::StandardButton> order;
  switch (b) {
    case forms::MsgButtons::OkOnly: order = {B::Ok}; break;
    case forms::MsgButtons::OkCancel: order = {B::Ok, B::Cancel}; break;
    case forms::MsgButtons::AbortRetryIgnore: order = {B::Abort, B::Retry, B::Ignore}; break;
    case forms::MsgButtons::YesNoCancel: order = {B::Yes, B::No, B::Cancel}; break;
    case forms::MsgButtons::YesNo: order = {B::Yes, B::No}; break;
    case forms::MsgButtons::RetryCancel: order = {B::Retry, B::Cancel}; break;
  }
  return number >= 1 && number <= static_cast<int>(order.size()) ? order[static_cast<std::size_t>(number - 1)]
                                                                 : order.front();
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

// A modal box or dialog takes the activation from the window it opened
// over. When it closes, a window manager gives the activation back; without
// one (a bare X server, a kiosk, a remote desktop) the input focus is left
// with no window of the program. Keys still reach the window's focus widget,
// but Qt then moves its focus within the window without focus events, so
// that no control takes the focus and no leaving check runs; a grid's
// closing editor leaves the window with no focus widget at all.
//
// So the window is activated again once the modal has closed and the
// handler that opened it has run on (a leaving check puts the focus back in
// its box after its message): Qt's focus goes first where the window's form
// says the focus is, so that the activation's focus event finds the form
// agreeing. Where another modal has opened meanwhile, that one's close
// comes back here instead.
class ModalReturn {
 public:
  explicit ModalReturn(QWidget* parent) : window_(QApplication::activeWindow()) {
    if (!window_ && parent) window_ = parent->window();
  }
  ~ModalReturn() {
    if (window_) QTimer::singleShot(0, window_.data(), [window = window_] { Return(window); });
  }
  ModalReturn(const ModalReturn&) = delete;
  ModalReturn& operator=(const ModalReturn&) = delete;

 private:
  static void Return(QWidget* window) {
    if (!window || !window->isVisible()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) return;
    // A widget inside the control's own (a grid's open editor) keeps it; one
    // hidden meanwhile (an editor the message closed) does not.
    if (QWidget* focused = ControlBinding::FocusedWidget(window)) {
      const QWidget* current = window->focusWidget();
      const bool inside = current && current->isVisible() && (current == focused || focused->isAncestorOf(current));
      if (!inside) focused->setFocus(Qt::OtherFocusReason);
    }
    if (!window->isActiveWindow()) window->activateWindow();
  }

  QPointer<QWidget> window_;
};

}  // namespace

void RegisterDialog(const std::string& formName, DialogBuilder builder) { Registry()[formName] = std::move(builder); }

namespace {

// The "Name|pattern|" pairs of a filter text, patterns split at ';'.
std::vector<std::pair<QString, QStringList>> FilterPairs(const std::string& filter) {
  const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  std::vector<std::pair<QString, QStringList>> pairs;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (!p.trimmed().isEmpty()) patterns << p.trimmed();
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    pairs.emplace_back(parts[i].trimmed(), patterns);
  }
  return pairs;
}

// Shows every folder and the files that match the chosen filter's patterns,
// read as the filters were written: "*.*" is every file, names without a dot
// included (the file system model alone would want a dot).
class FileFilterProxy : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  // A pattern that starts with "!" keeps out the names it matches.
  void SetPatterns(const QStringList& patterns) {
    patterns_.clear();
    excluded_.clear();
    bool every = false;
    for (const QString& p : patterns) {
      if (p.startsWith(QLatin1Char('!'))) {
        excluded_ << QRegularExpression::fromWildcard(p.mid(1), Qt::CaseInsensitive);
      } else if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
        every = true;
      } else {
        patterns_ << QRegularExpression::fromWildcard(p, Qt::CaseInsensitive);
      }
    }
    if (every) patterns_.clear();  // every file
    invalidateFilter();
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    // The source model greys the names its own filter would refuse.
    return QSortFilterProxyModel::flags(index) | Qt::ItemIsEnabled;
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex i = files->index(row, 0, parent);
    if (files->isDir(i)) return true;
    const QString name = files->fileName(i);
    auto matches = [&name](const QRegularExpression& re) { return re.match(name).hasMatch(); };
    if (std::any_of(excluded_.begin(), excluded_.end(), matches)) return false;
    return patterns_.isEmpty() || std::any_of(patterns_.begin(), patterns_.end(), matches);
  }

 private:
  QList<QRegularExpression> patterns_;  // empty: every file
  QList<QRegularExpression> excluded_;  // names kept out whatever the patterns say
};

}  // namespace

// A name that already shows its patterns in brackets ("All Files (*.*)") is
// taken as it is; another gets them appended in brackets.
QStringList NameFilters(const std::string& filter) {
  QStringList filters;
  for (const auto& [name, patterns] : FilterPairs(filter)) {
    const QString shown = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    filters << (name.endsWith(QLatin1Char(')')) ? name : name + QLatin1Char(' ') + shown);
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
  if (request.defaultButton != 1) box.setDefaultButton(NthButton(request.buttons, request.defaultButton));
  // The hourglass would hide that the program waits for an answer.
  const bool busy = pointer_ == forms::MousePointer::Hourglass;
  if (busy) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  const ModalReturn back(parent_);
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
  const ModalReturn back(parent_);
  WatchFormVisible(*dialog, form);
  while (form.Visible()) {
    dialog->exec();
    if (form.Visible()) form.Unload();
  }
}

namespace {

// The proposed name is shown selected, so that a name or a path the user
// types replaces it. The dialog writes the name into its box again once it
// has read the folder and finds the file there (a statement already saved),
// which leaves it unselected: it is selected again then, unless the user has
// changed it.
void SelectProposedName(QFileDialog& dialog, const QString& proposed) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) return;
  name->selectAll();
  auto* files = dialog.proxyModel() ? qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel()) : nullptr;
  if (!files) return;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, name, [name, proposed] {
    QTimer::singleShot(0, name, [name, proposed] {
      if (name->text() == proposed && name->selectedText() != proposed) name->selectAll();
    });
  });
}

}  // namespace

// The dialog is Qt's own, the same on every desktop, so that the filters mean
// what they say. It starts in the folder of the proposed name, else in the
// folder the request names, else in the folder last chosen in this run, else
// in the user's home folder.
bool QtDesktop::ShowFileDialog(forms::FileDialogRequest& request) {
  using forms::FileDialogRequest;
  QFileDialog dialog(parent_, ToQ(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const bool open = request.kind == FileDialogRequest::Kind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open && (request.flags & forms::dialogflags::FileMustExist) ? QFileDialog::ExistingFile
                                                                                  : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & forms::dialogflags::OverwritePrompt));

  auto* proxy = new FileFilterProxy(&dialog);
  dialog.setProxyModel(proxy);
  if (auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel())) files->setNameFilterDisables(true);
  const auto pairs = FilterPairs(request.filter);
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int chosen = FilterPosition(request.filterIndex, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[chosen]);
    proxy->SetPatterns(pairs[static_cast<std::size_t>(chosen)].second);
    QObject::connect(&dialog, &QFileDialog::filterSelected, proxy, [proxy, filters, pairs](const QString& shown) {
      const qsizetype i = filters.indexOf(shown);
      if (i >= 0) proxy->SetPatterns(pairs[static_cast<std::size_t>(i)].second);
    });
  }

  QString folder = !request.folder.empty() && QFileInfo(ToQ(request.folder)).isDir() ? ToQ(request.folder)
                   : lastFolder_.isEmpty()                                          ? QDir::homePath()
                                                                                    : lastFolder_;
  const QFileInfo proposed(ToQ(request.fileName));
  if (!request.fileName.empty() && proposed.isAbsolute()) folder = proposed.absolutePath();
  dialog.setDirectory(folder);
  if (!request.fileName.empty()) {
    dialog.selectFile(proposed.fileName());
    SelectProposedName(dialog, proposed.fileName());
  }

  const ModalReturn back(parent_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().first();
  lastFolder_ = QFileInfo(chosen).absolutePath();
  request.fileName = FromQ(QDir::toNativeSeparators(chosen));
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
  const ModalReturn back(parent_);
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

std::string QtDesktop::FindProgram(const std::string& name) const {
  return FromQ(QStandardPaths::findExecutable(ToQ(name)));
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
