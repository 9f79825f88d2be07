// The help window: the program's own pages, no script, and where links may go.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

#include "qt/HelpDialog.h"
#include "qt/QtDesktop.h"

namespace {

// The pages as shipped (the build copies them beside the program).
QString ShippedPage(const char* name) {
  return QDir::cleanPath(QStringLiteral(KEP_TEST_DATA "/../../resources/") + QString::fromLatin1(name));
}

class HelpWindow : public ::testing::Test {
 protected:
  HelpWindow() {
    desktop.SetParentWindow(&main);
    write("index.html",
          "<html><head><script>document.title='hacked'</script></head>"
          "<body onload=\"document.body.innerHTML='ran'\"><h1>Index</h1>"
          "<a href=\"next.html\">Next</a> <a href=\"gone.html\">Gone</a>"
          "<script>document.write('SCRIPT-RAN')</script></body></html>");
    write("next.html", "<html><body>Second page</body></html>");
    write("tool.sh", "#!/bin/sh\necho run\n");
  }
  void write(const char* name, const char* text) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  kepqt::HelpDialog* help() const { return main.findChild<kepqt::HelpDialog*>(); }
  QString shown() const { return help()->browser()->toPlainText(); }

  QTemporaryDir dir;
  QWidget main;
  kepqt::QtDesktop desktop;
};

TEST_F(HelpWindow, ShowsAShippedPageBesideTheMainWindow) {
  desktop.ShowHelp(ShippedPage("26Qhelp.html").toStdString());
  ASSERT_NE(help(), nullptr);
  EXPECT_TRUE(help()->isVisible());
  EXPECT_FALSE(help()->isModal());
  EXPECT_TRUE(help()->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(help()->windowTitle(), "Kep Help");
  EXPECT_TRUE(shown().contains("Form 26Q"));
  EXPECT_TRUE(shown().contains("Create File"));

  // The program knows the window and its page by their names.
  EXPECT_EQ(main.findChild<QDialog*>("frmHelp"), help());
  EXPECT_EQ(help()->findChild<QTextBrowser*>("WebBrowser1"), help()->browser());

  // A second request reuses the same window.
  desktop.ShowHelp(ShippedPage("CommonHelp.html").toStdString());
  EXPECT_EQ(main.findChildren<kepqt::HelpDialog*>().size(), 1);
  EXPECT_TRUE(shown().contains("Preparing a quarterly"));
}

TEST_F(HelpWindow, RunsNoScript) {
  desktop.ShowHelp(dir.filePath("index.html").toStdString());
  EXPECT_TRUE(shown().contains("Index"));
  EXPECT_FALSE(shown().contains("SCRIPT-RAN"));
  EXPECT_NE(help()->browser()->documentTitle(), "hacked");
}

TEST_F(HelpWindow, LinksGoOnlyWhereTheyMay) {
  std::vector<QUrl> opened;
  desktop.ShowHelp(dir.filePath("index.html").toStdString());
  help()->SetExternalOpener([&](const QUrl& url) { opened.push_back(url); });
  QTextBrowser* browser = help()->browser();

  // Nothing leaves the window for a script link, a program or a local file
  // that is not a page.
  for (const char* link : {"javascript:alert(1)", "tool.sh", "file:///bin/sh", "ftp://example.org/x", "shell:startup"})
    emit browser->anchorClicked(QUrl(QString::fromLatin1(link)));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(shown().contains("Index"));

  // Web and mail links go to the desktop's browser, as they are.
  emit browser->anchorClicked(QUrl("https://www.example.org/tds"));
  emit browser->anchorClicked(QUrl("mailto:help@example.org"));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl("https://www.example.org/tds"));
  EXPECT_EQ(opened[1], QUrl("mailto:help@example.org"));

  // Local pages open in place; a missing one says so.
  emit browser->anchorClicked(QUrl("next.html"));
  EXPECT_TRUE(shown().contains("Second page"));
  emit browser->anchorClicked(QUrl("gone.html"));
  EXPECT_TRUE(shown().contains("could not be found"));
}

TEST_F(HelpWindow, MissingPageSaysWhichOne) {
  desktop.ShowHelp(dir.filePath("27EQhelp.html").toStdString());
  ASSERT_NE(help(), nullptr);
  EXPECT_TRUE(help()->isVisible());
  EXPECT_TRUE(shown().contains("could not be found"));
  EXPECT_TRUE(shown().contains("27EQhelp.html"));
}

}  // namespace
