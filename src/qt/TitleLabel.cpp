/*
 * Draws a caption as a stack of centred lines, one for each piece that Lines splits out at runs of
 * blanks. Both sizeHint and paintEvent split text() again on each call, so setting a new caption
 * needs no other step. The horizontal size policy is ignored, which lets the window become
 * narrower than the longest line; that line is then elided.
 */
#include "qt/TitleLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace kepqt {

TitleLabel::TitleLabel(QWidget* parent) : QLabel(parent) {
  // Bold at 8.25 points; the sans-serif style hint picks a substitute where Arial is missing.
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(8.25);
  f.setBold(true);
  setFont(f);
  // Ignored horizontally, so a layout may give the label less width than sizeHint asks for. The
  // height is fixed at the two-line height.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QStringList TitleLabel::Lines(const QString& caption) {
  // Single blanks stay inside a piece. For example, "ab cd   ef" gives "ab cd" and "ef". Leading
  // blanks make an empty first piece, which is dropped.
  static const QRegularExpression blanks(QStringLiteral(" {2,}"));
  QStringList lines;
  for (const QString& piece : caption.split(blanks)) {
    const QString text = piece.trimmed();
    if (!text.isEmpty()) lines << text;
  }
  return lines;
}

// Two lines high, as wide as its longest line would like.
QSize TitleLabel::sizeHint() const {
  const QFontMetrics fm(font());
  int width = 0;
  for (const QString& line : Lines(text())) width = std::max(width, fm.horizontalAdvance(line));
  // The height is always two lines plus 4, whether Lines yields one piece or three.
  return {width + 8, 2 * fm.lineSpacing() + 4};
}

QSize TitleLabel::minimumSizeHint() const { return {40, sizeHint().height()}; }

void TitleLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QFontMetrics fm(font());
  const QStringList lines = Lines(text());
  const int total = static_cast<int>(lines.size()) * fm.lineSpacing();
  // The lines are centred as one block. If they are taller than the label, the block starts at the
  // top and the lower lines are clipped. For example, three lines in a height of 2*lineSpacing+4
  // give a negative offset, which becomes 0.
  int y = std::max(0, (height() - total) / 2);
  for (const QString& line : lines) {
    const QRect row(0, y, width(), fm.lineSpacing());
    // Each line is cut at the right with an ellipsis to the label's current width.
    p.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, fm.elidedText(line, Qt::ElideRight, width()));
    y += fm.lineSpacing();
  }
}

}  // namespace kepqt
