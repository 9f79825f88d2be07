#pragma once
// The help window: local HTML pages in a text browser, which runs no script.
// Links to other local pages open in place; any other link opens in the
// desktop's own browser.

#include <QDialog>

class QTextBrowser;

namespace kepqt {

class HelpDialog : public QDialog {
  Q_OBJECT
 public:
  explicit HelpDialog(QWidget* parent = nullptr);
  void ShowPage(const QString& path);
  QTextBrowser* browser() const { return browser_; }

 private:
  void FollowLink(const QUrl& url);
  QTextBrowser* browser_;
};

}  // namespace kepqt
