/*
 * Shows local help pages in a text browser and sends every clicked link through FollowLink.
 * Anchors within the page scroll, local .htm and .html files load in place, http, https and mailto
 * links go to the external opener, and other links are dropped. ShowPage loads the page before
 * showing the window: maximised the first time, only shown again afterwards, and always raised.
 */
#include "qt/HelpDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kepqt {

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser(this)), openExternal_([](const QUrl& url) {
        QDesktopServices::openUrl(url);
      }) {
  // The names the program knows the window and its page by.
  setObjectName(QStringLiteral("frmHelp"));
  browser_->setObjectName(QStringLiteral("WebBrowser1"));
  setWindowTitle(QStringLiteral("Kep Help"));
  setModal(false);
  resize(800, 600);
  // Every link comes through FollowLink, which decides where it may go.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpDialog::FollowLink);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
}

void HelpDialog::Load(const QString& path) {
  const QFileInfo page(path);
  // A missing or unreadable path replaces the browser's content with a message rather than leaving
  // the old page up.
  if (page.isFile() && page.isReadable()) {
    browser_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
  } else {
    browser_->setPlainText(QStringLiteral("The help page %1 could not be found.\n\n"
                                          "The help pages are installed in the program's folder; "
                                          "installing the program again restores them.")
                               .arg(QDir::toNativeSeparators(path)));
  }
}

void HelpDialog::ShowPage(const QString& path) {
  Load(path);
  if (!shownBefore_) {
    shownBefore_ = true;
    // Later calls keep whatever size the user has given the window.
    showMaximized();
  } else if (!isVisible()) {
    show();
  }
  raise();
  activateWindow();
}

void HelpDialog::FollowLink(const QUrl& url) {
  // A bare "#name" link scrolls within the page shown, with no reload.
  if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
    return;
  }
  // Relative links resolve against the page shown, e.g. "b.htm" clicked on /help/a.htm becomes
  // /help/b.htm.
  const QUrl target = browser_->source().resolved(url);
  if (target.isLocalFile()) {
    const QString suffix = QFileInfo(target.toLocalFile()).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) Load(target.toLocalFile());
    return;  // a local file of any other kind is never opened from a help page
  }
  const QString scheme = target.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
    openExternal_(target);
}

}  // namespace kepqt
