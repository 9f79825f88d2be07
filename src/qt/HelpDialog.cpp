#include "qt/HelpDialog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kepqt {

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Kep Help"));
  resize(800, 600);
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpDialog::FollowLink);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
}

void HelpDialog::ShowPage(const QString& path) {
  if (QFileInfo::exists(path)) {
    browser_->setSource(QUrl::fromLocalFile(path));
  } else {
    browser_->setPlainText(QStringLiteral("The help page %1 could not be found.").arg(path));
  }
  show();
  raise();
  activateWindow();
}

void HelpDialog::FollowLink(const QUrl& url) {
  const QUrl target = browser_->source().resolved(url);
  if (target.isLocalFile()) {
    const QString suffix = QFileInfo(target.toLocalFile()).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
      browser_->setSource(target);
      return;
    }
  }
  QDesktopServices::openUrl(target);
}

}  // namespace kepqt
