// The desktop services done with Qt.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTextBrowser>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "forms/Form.h"
#include "qt/HelpDialog.h"
#include "qt/QtDesktop.h"
#include "window/FileDialogs.h"
#include "ModalHelper.h"
#include "StateWaits.h"

namespace {

using kepqt_test::WhenModalShows;

TEST(FileFilter, PairsBecomeQtNameFilters) {
  EXPECT_EQ(kepqt::NameFilters("Text Files (*.txt)|*.txt|All Files|*.*|"),
            (QStringList{"Text Files (*.txt)", "All Files (*.*)"}));
  EXPECT_EQ(kepqt::NameFilters("All Files (*.*)|*.*|"), QStringList{"All Files (*.*)"});
  EXPECT_EQ(kepqt::NameFilters("Wex Files |*.wex|"), QStringList{"Wex Files (*.wex)"});
  EXPECT_EQ(kepqt::NameFilters("Statements|*.txt;*.fvu|"), QStringList{"Statements (*.txt *.fvu)"});
  EXPECT_EQ(kepqt::NameFilters("Kep files|*.kep"), QStringList{"Kep files (*.kep)"});  // no closing bar
  // A description that already has parentheses is kept as it stands, so the "*;!*.ss3" pattern
  // never shows in the filter text.
  EXPECT_EQ(kepqt::NameFilters("Saved Statements (all but *.ss3)|*;!*.ss3|"),
            QStringList{"Saved Statements (all but *.ss3)"});
  EXPECT_TRUE(kepqt::NameFilters("").isEmpty());
}

// FilterPosition maps a one-based filter index onto a zero-based position among count filters; 1
// gives 0 and 2 gives 1, while anything outside 1..count, such as 0 or 3 with two filters, falls
// back to 0.
TEST(FileFilter, IndexPastTheLastMeansTheFirst) {
  EXPECT_EQ(kepqt::FilterPosition(1, 2), 0);
  EXPECT_EQ(kepqt::FilterPosition(2, 2), 1);
  EXPECT_EQ(kepqt::FilterPosition(3, 2), 0);
  EXPECT_EQ(kepqt::FilterPosition(0, 2), 0);
}

// The desktop's date type is compared field by field with QDate, the casts only making the field
// types comparable.
TEST(QtDesktop, TodayIsTheSystemDate) {
  kepqt::QtDesktop desktop;
  const auto today = desktop.Today();
  const QDate d = QDate::currentDate();
  EXPECT_EQ(static_cast<int>(today.year()), d.year());
  EXPECT_EQ(static_cast<unsigned>(today.month()), static_cast<unsigned>(d.month()));
  EXPECT_EQ(static_cast<unsigned>(today.day()), static_cast<unsigned>(d.day()));
}

// WhenModalShows must be armed before MsgBox, because MsgBox blocks in the box's own event loop
// until a button closes it; the handler records what the box shows and clicks No to end that loop.
TEST(QtDesktop, MessageBoxShowsTitleButtonsAndReturnsTheAnswer) {
  kepqt::QtDesktop desktop;
  QString title, text;
  int buttonCount = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenModalShows([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttonCount = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::No)->click();
  });
  const auto answer = desktop.MsgBox("Save the statement?", forms::MsgButtons::YesNoCancel, forms::MsgIcon::Question, "");
  EXPECT_EQ(answer, forms::MsgAnswer::No);
  // An empty title argument gives the box the title "Kep".
  EXPECT_EQ(title, "Kep");
  EXPECT_EQ(text, "Save the statement?");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttonCount, 3);
}

// The button a request names is the one Enter presses: the second of Yes/No
// is No.
TEST(QtDesktop, MessageBoxEnterPressesTheDefaultButton) {
  kepqt::QtDesktop desktop;
  // The request's default button is one-based among its buttons: 1 picks Yes and 2 picks No for
  // YesNo.
  for (const int defaultButton : {1, 2}) {
    SCOPED_TRACE(defaultButton);
    WhenModalShows([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    const auto answer = desktop.MsgBox(forms::MessageRequest{"Replace it?", forms::MsgButtons::YesNo,
                                                             forms::MsgIcon::Exclamation, "Kep", defaultButton});
    EXPECT_EQ(answer, defaultButton == 2 ? forms::MsgAnswer::No : forms::MsgAnswer::Yes);
  }
}

// Hourglass is set twice and Default once; the override cursor must still be gone afterwards, so
// repeated Hourglass calls do not stack one QGuiApplication override per call.
TEST(QtDesktop, MouseHourglassIsTheWaitCursorAndIsRestored) {
  kepqt::QtDesktop desktop;
  desktop.SetMousePointer(forms::MousePointer::Hourglass);
  desktop.SetMousePointer(forms::MousePointer::Hourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  desktop.SetMousePointer(forms::MousePointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(desktop.CurrentMousePointer(), forms::MousePointer::Default);
}

TEST(QtDesktop, StartProgramRefusesAMissingProgramWithAReason) {
  kepqt::QtDesktop desktop;
  std::string error;
  // The arguments hold a space and shell characters; only the refusal of the missing program and a
  // non-empty reason are checked.
  EXPECT_FALSE(desktop.StartProgram("/nonexistent/validator", {"a b", ";rm -rf"}, "/tmp", &error));
  EXPECT_FALSE(error.empty());
}

TEST(QtDesktop, PrintsATableToThePrinter) {
  QTemporaryDir dir;
  kepqt::QtDesktop desktop;
  const QString pdf = dir.filePath("out.pdf");
  // printer() exposes the desktop's QPrinter, so output goes to a PDF file in the temporary folder
  // instead of a printer.
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  desktop.printer().setOutputFileName(pdf);
  forms::PrintJob job;
  job.title = "Challan";
  // The first row of cells is the heading row.
  job.headingRows = 1;
  job.cells.push_back({"Sr", "Amount"});
  for (int i = 1; i <= 200; ++i) job.cells.push_back({std::to_string(i), "100.00"});
  std::string error;
  ASSERT_TRUE(desktop.Print(job, &error)) << error;
  QFile out(pdf);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray bytes = out.readAll();
  // The output must start with the PDF header; the page count below subtracts the "/Type /Pages"
  // nodes because each also matches "/Type /Page".
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // 200 rows do not fit on one page: the table runs on.
  EXPECT_GT(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
}

// ShowFileDialog sets the dialog up from the request and, when it is accepted, writes the chosen
// path back into request.fileName and returns true.
TEST(QtDesktop, FileDialogTakesTheRequestsSettingsAndReturnsTheChoice) {
  QTemporaryDir dir;
  const QString existing = dir.filePath("statement.txt");
  QFile(existing).open(QIODevice::WriteOnly);
  kepqt::QtDesktop desktop;
  forms::FileDialogRequest request;
  request.kind = forms::FileDialogRequest::Kind::Open;
  request.flags = forms::dialogflags::FileMustExist;
  request.filter = "Text Files|*.txt|All Files|*.*|";
  request.filterIndex = 3;  // past the last: the first
  request.fileName = dir.filePath("proposed.txt").toStdString();
  request.title = "Open a statement";
  QString title, filter, directory;
  // AnyFile is the starting value, so reading ExistingFile later shows that the request changed
  // the mode.
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  WhenModalShows([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filter = dialog->selectedNameFilter();
    mode = dialog->fileMode();
    // The dialog opens in the folder of the proposed fileName, which need not exist itself.
    directory = dialog->directory().absolutePath();
    dialog->selectFile(existing);
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(desktop.ShowFileDialog(request));
  EXPECT_EQ(title, "Open a statement");
  EXPECT_EQ(filter, "Text Files (*.txt)");
  // FileMustExist on an Open request gives ExistingFile mode.
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(directory, QDir(dir.path()).absolutePath());
  // The file picked in the dialog replaces the proposed name in the request.
  EXPECT_EQ(request.fileName, existing.toStdString());
}

// The files a dialog lists under each filter: "*.*" takes names without a
// dot too; a pattern takes its own files in either case, and folders always;
// a pattern after "!" keeps its files out (the saved statements' grid files).
TEST(QtDesktop, FileDialogFiltersListTheFilesTheirNamesPromise) {
  QTemporaryDir dir;
  // File names mix cases and extensions, and a subfolder is added, so each filter's matching rules
  // show in the listing.
  for (const char* name : {"README", "statement.txt", "CHALLANS.WEX", "status.wex", "README1.ss3"})
    QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
  QDir(dir.path()).mkdir("sub");
  struct Case {
    std::string filter;
    std::vector<std::string> listed;
  };
  // The program's own saved-statement filter; its expected listing leaves out README1.ss3 and
  // keeps everything else.
  const std::string saved = kep::basGlobalFunctions::FileFilter(kep::basGlobalFunctions::FileKind::SavedStatement);
  for (const Case& c : {Case{"All Files (*.*)|*.*|",
                             {"CHALLANS.WEX", "README", "README1.ss3", "statement.txt", "status.wex", "sub"}},
                        Case{"Wex Files |*.wex|", {"CHALLANS.WEX", "status.wex", "sub"}},
                        Case{saved, {"CHALLANS.WEX", "README", "statement.txt", "status.wex", "sub"}}}) {
    SCOPED_TRACE(c.filter);
    kepqt::QtDesktop desktop;
    forms::FileDialogRequest request;
    request.kind = forms::FileDialogRequest::Kind::Open;
    request.flags = forms::dialogflags::FileMustExist;
    request.filter = c.filter;
    request.filterIndex = 1;
    // A proposed name inside the folder makes the dialog open there.
    request.fileName = dir.filePath("x").toStdString();
    QStringList filterShown;
    std::vector<std::string> listed;
    bool allEnabled = true;
    WhenModalShows([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      filterShown = dialog->nameFilters();
      // The proxy model holds the rows the dialog's view shows, after its name filtering.
      QAbstractProxyModel* model = dialog->proxyModel();
      auto folderIndex = [&] {
        // The folder's index is looked up again on each call, because the file system model fills
        // the folder in the background and the proxy reorders as rows arrive.
        return model->mapFromSource(static_cast<QFileSystemModel*>(model->sourceModel())->index(dir.path()));
      };
      const int want = static_cast<int>(c.listed.size());
      // Waiting for the expected count alone cannot show that no extra row follows, hence the
      // drain of pending events after it.
      if (!QTest::qWaitFor([&] { return model->rowCount(folderIndex()) >= want; }, kepqt_test::kStateDeadlineMs))
        ADD_FAILURE() << "the folder's files never came";
      // Every row the folder's listing has sent is in: a file the filter
      // wrongly let in would show among them.
      if (!kepqt_test::HandlePendingEvents()) ADD_FAILURE() << "the dialog never came to rest";
      const QModelIndex folder = folderIndex();
      for (int r = 0; r < model->rowCount(folder); ++r) {
        const QModelIndex i = model->index(r, 0, folder);
        listed.push_back(i.data().toString().toStdString());
        // Qt's file dialog can show non-matching files disabled instead of hiding them, so every
        // listed row must also be enabled.
        allEnabled = allEnabled && (model->flags(i) & Qt::ItemIsEnabled);
      }
      // Rejecting ends the dialog's loop so ShowFileDialog returns.
      static_cast<QDialog*>(dialog)->reject();
    });
    desktop.ShowFileDialog(request);
    EXPECT_EQ(filterShown, kepqt::NameFilters(c.filter));
    // Sorting removes the proxy's own ordering, such as folders first, before comparing.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.listed);
    EXPECT_TRUE(allEnabled);
  }
}

// With no folder in the proposed name, a dialog opens in the user's home
// folder, not the program's working folder, and then where the last file was
// chosen.
TEST(QtDesktop, FileDialogStartsAtHomeThenInTheLastFolderChosen) {
  // The working folder is moved to an empty temporary one so that a dialog opening there would be
  // told apart from home; it is put back after the three showings.
  QTemporaryDir work, other;
  const QString before = QDir::currentPath();
  QDir::setCurrent(work.path());
  const QString chosen = QDir(other.path()).filePath("saved.kep");
  kepqt::QtDesktop desktop;
  std::vector<QString> folders;
  // Each showing proposes an empty name, records the folder the dialog opened in and either picks
  // a file in other or cancels.
  auto show = [&](bool choose) {
    forms::FileDialogRequest request;
    request.kind = forms::FileDialogRequest::Kind::Save;
    request.filter = "All Files (*.*)|*.*|";
    request.fileName = "";
    WhenModalShows([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      folders.push_back(dialog->directory().absolutePath());
      if (choose) {
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
      } else {
        static_cast<QDialog*>(dialog)->reject();
      }
    });
    desktop.ShowFileDialog(request);
  };
  // Home first; after a file is chosen in other, both later showings open there, so a cancel
  // leaves the remembered folder alone.
  show(true);
  show(false);
  show(false);
  QDir::setCurrent(before);
  EXPECT_EQ(folders, (std::vector<QString>{QDir::home().absolutePath(), QDir(other.path()).absolutePath(),
                                           QDir(other.path()).absolutePath()}));
}

// A folder the request names is where the dialog starts, unless the
// proposed name has a folder of its own.
TEST(QtDesktop, FileDialogStartsInTheFolderTheRequestNames) {
  QTemporaryDir named, proposed;
  kepqt::QtDesktop desktop;
  std::vector<QString> folders;
  // The first name has no folder, so request.folder decides; the second carries its own folder,
  // which wins over request.folder.
  for (const std::string& name : {std::string("26QRQ1"), QDir(proposed.path()).filePath("x").toStdString()}) {
    forms::FileDialogRequest request;
    request.kind = forms::FileDialogRequest::Kind::Save;
    request.filter = "All Files (*.*)|*.*|";
    request.fileName = name;
    request.folder = named.path().toStdString();
    WhenModalShows([&](QWidget* w) {
      folders.push_back(qobject_cast<QFileDialog*>(w)->directory().absolutePath());
      static_cast<QDialog*>(w)->reject();
    });
    desktop.ShowFileDialog(request);
  }
  EXPECT_EQ(folders, (std::vector<QString>{QDir(named.path()).absolutePath(), QDir(proposed.path()).absolutePath()}));
}

// A Save dialog shows its proposed name selected, so that a name or a path
// the user types replaces it: the statement's own name after an Open (a file
// that exists, which the dialog also picks in its list once the folder is
// read), and a name not yet saved.
TEST(QtDesktop, SaveDialogProposesItsNameSelectedForTypingOver) {
  QTemporaryDir dir;
  const QString opened = dir.filePath("26QRQ1");
  QFile(opened).open(QIODevice::WriteOnly);
  // A second file lets the wait below count two rows once the folder is read.
  QFile(dir.filePath("24QRQ4")).open(QIODevice::WriteOnly);
  // One proposed name exists and is also picked in the list; the other is not yet saved.
  for (const QString& proposed : {opened, dir.filePath("27QRQ2")}) {
    SCOPED_TRACE(proposed.toStdString());
    kepqt::QtDesktop desktop;
    forms::FileDialogRequest request;
    request.kind = forms::FileDialogRequest::Kind::Save;
    request.filter = kep::basGlobalFunctions::FileFilter(kep::basGlobalFunctions::FileKind::SavedStatement);
    request.filterIndex = 1;
    request.fileName = proposed.toStdString();
    QString selected;
    WhenModalShows([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      QAbstractProxyModel* model = dialog->proxyModel();
      auto folderIndex = [&] {
        return model->mapFromSource(static_cast<QFileSystemModel*>(model->sourceModel())->index(dir.path()));
      };
      if (!QTest::qWaitFor([&] { return model->rowCount(folderIndex()) >= 2; }, 5000))
        ADD_FAILURE() << "the folder's files never came";
      QLineEdit* name = nullptr;
      // The focused widget is polled until it is a line edit, the dialog's name box; the
      // assignment inside the condition keeps it for the steps below.
      if (!QTest::qWaitFor([&] { return (name = qobject_cast<QLineEdit*>(QApplication::focusWidget())); }, 5000)) {
        ADD_FAILURE() << "no name box has the focus";
        // Rejecting on failure lets ShowFileDialog return instead of blocking, and its ASSERT_TRUE
        // then reports the failure.
        static_cast<QDialog*>(dialog)->reject();
        return;
      }
      // The name stays selected once the dialog has read the folder.
      const QString want = QFileInfo(proposed).fileName();
      if (!QTest::qWaitFor([&] { return name->selectedText() == want; }, 5000))
        ADD_FAILURE() << "the proposed name is not selected";
      selected = name->selectedText();
      // The typed keys replace the selected name, and Return accepts the dialog.
      QTest::keyClicks(name, "26QRQ3");
      QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(desktop.ShowFileDialog(request));
    EXPECT_EQ(selected, QFileInfo(proposed).fileName());
    // The typed name is joined to the dialog's folder and returned with native separators.
    EXPECT_EQ(request.fileName, QDir::toNativeSeparators(dir.filePath("26QRQ3")).toStdString());
  }
}

// Cancelling returns false and leaves request.fileName exactly as proposed.
TEST(QtDesktop, CancelledFileDialogKeepsTheProposedName) {
  kepqt::QtDesktop desktop;
  forms::FileDialogRequest request;
  request.kind = forms::FileDialogRequest::Kind::Save;
  request.fileName = "kept.txt";
  WhenModalShows([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(desktop.ShowFileDialog(request));
  EXPECT_EQ(request.fileName, "kept.txt");
}

TEST(QtDesktop, HelpShowsLocalPagesAndFollowsLocalLinksInPlace) {
  QTemporaryDir dir;
  auto write = [&](const char* name, const char* html) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
  };
  // The first page has a local link and a script whose only output would be "ran".
  write("index.htm", "<html><body><a href=\"next.htm\">Next</a><script>document.write('ran')</script></body></html>");
  write("next.htm", "<html><body>Second page</body></html>");
  QWidget parent;
  kepqt::QtDesktop desktop;
  // The help dialog is created as a child of the parent window, which is how findChild finds it.
  desktop.SetParentWindow(&parent);
  desktop.ShowHelp(dir.filePath("index.htm").toStdString());
  auto* help = parent.findChild<kepqt::HelpDialog*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->browser()->toPlainText().contains("Next"));
  // "ran" appears only inside the script, so its absence shows that the script did not run.
  EXPECT_FALSE(help->browser()->toPlainText().contains("ran"));
  // Emitting anchorClicked stands for a click on the link; the relative "next.htm" resolves
  // against the folder of the page shown and opens in the same browser.
  emit help->browser()->anchorClicked(QUrl("next.htm"));
  EXPECT_EQ(help->browser()->source(), QUrl::fromLocalFile(dir.filePath("next.htm")));
  EXPECT_TRUE(help->browser()->toPlainText().contains("Second page"));
  // A missing page shows a message in the same dialog.
  desktop.ShowHelp(dir.filePath("missing.htm").toStdString());
  EXPECT_TRUE(help->browser()->toPlainText().contains("could not be found"));
}

// ---- modal forms ------------------------------------------------------------------------

class OkForm : public forms::Form {
 public:
  // No dialog is registered for this form name, so the desktop builds one from the registered
  // controls, naming each widget after its control; OK hides the form, which ends ShowModal.
  explicit OkForm(forms::Desktop& d) : forms::Form("frmNoDialogYet", d) {
    Register(name);
    Register(ok);
    ok.SetCaption("OK");
    ok.Click.Connect([this] { Hide(); });
  }
  forms::TextBox name{"txtName"};
  forms::CommandButton ok{"cmdOK"};
};

// The caption becomes the window title, and text typed into the "txtName" widget comes back
// through the TextBox.
TEST(QtDesktop, FormWithoutADialogIsShownAsItsControlsUntilHidden) {
  kepqt::QtDesktop desktop;
  OkForm form(desktop);
  form.SetCaption("Enter a name");
  QString title;
  WhenModalShows([&](QWidget* w) {
    title = w->windowTitle();
    auto* edit = w->findChild<QLineEdit*>("txtName");
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Asha");
    w->findChild<QPushButton*>("cmdOK")->click();
  });
  form.ShowModal();
  EXPECT_EQ(title, "Enter a name");
  EXPECT_EQ(form.name.Text(), "Asha");
  EXPECT_FALSE(form.Visible());
}

TEST(QtDesktop, ClosingADialogAsksTheFormAndARefusalKeepsItOpen) {
  kepqt::QtDesktop desktop;
  OkForm form(desktop);
  int asked = 0;
  // The form is asked through QueryUnload on each close; a true cancel keeps it shown.
  form.QueryUnload.Connect([&](bool& cancel) {
    ++asked;
    cancel = asked == 1;  // refuse the first close only
  });
  // While no asking has been counted yet, the handler arms itself again, so the dialog brought
  // back after the refused close is closed too; the second close hides the form, two askings in
  // all.
  std::function<void(QWidget*)> closeIt = [&](QWidget* w) {
    static_cast<QDialog*>(w)->reject();
    if (asked == 0) WhenModalShows(closeIt);
  };
  WhenModalShows(closeIt);
  form.ShowModal();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(form.Visible());
}

TEST(QtDesktop, RegisteredDialogIsUsedForItsForm) {
  kepqt::QtDesktop desktop;
  OkForm form(desktop);
  bool built = false;
  // RegisterDialog ties a form name to a factory that builds the QDialog shown for forms of that
  // name; the factory gets the form and runs only when ShowModal is called.
  kepqt::RegisterDialog("frmRegistered", [&](forms::Form&) {
    built = true;
    auto d = std::make_unique<QDialog>();
    d->setObjectName("custom");
    return d;
  });
  // Registered just reuses Form's constructor, giving a form named "frmRegistered" with no
  // controls.
  class Registered : public forms::Form {
   public:
    using forms::Form::Form;
  } registered("frmRegistered", desktop);
  QString shown;
  WhenModalShows([&](QWidget* w) {
    shown = w->objectName();
    registered.Hide();  // a handler hides the form; the dialog closes by itself
  });
  registered.ShowModal();
  EXPECT_TRUE(built);
  // The object name shows that the registered factory's dialog was the one shown, not a dialog
  // built from the controls.
  EXPECT_EQ(shown, "custom");
}

}  // namespace
