#pragma once
// The help window: local HTML pages in a text browser, which runs no script
// and fetches nothing from the network. Links to other local pages open in
// place; web and mail links open in the desktop's own browser; any other link
// does nothing. One window serves the whole run, shown beside the main window
// (not modal), maximised when it first opens.

#include <QDialog>
#include <functional>

class QTextBrowser;
class QUrl;

namespace kepqt {

class HelpDialog : public QDialog {
  Q_OBJECT
 public:
  explicit HelpDialog(QWidget* parent = nullptr);
  // Shows `path`, or a message naming it when there is no such page.
  void ShowPage(const QString& path);
  QTextBrowser* browser() const { return browser_; }

  // Where web and mail links go; the desktop's browser unless a test says otherwise.
  using ExternalOpener = std::function<void(const QUrl&)>;
  void SetExternalOpener(ExternalOpener opener) { openExternal_ = std::move(opener); }

 private:
  void Load(const QString& path);
  void FollowLink(const QUrl& url);
  QTextBrowser* browser_;
  ExternalOpener openExternal_;
  bool shownBefore_ = false;
};

}  // namespace kepqt
