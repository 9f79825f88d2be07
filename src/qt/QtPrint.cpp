// Printing: a page of cell texts laid out as a plain table (headings repeated
// on every page), or an image of the window scaled to the page.

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "qt/QtDesktop.h"
#include "qt/QtText.h"

namespace kepqt {

namespace {

constexpr int kMaxColumnChars = 40;

void PrintWindow(QPainter& painter, QPrinter& printer, QWidget* window) {
  if (!window) return;
  const QPixmap image = window->grab();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), size), image);
}

void PrintTable(QPainter& painter, QPrinter& printer, const forms::PrintJob& job) {
  QFont font = painter.font();
  font.setPointSize(7);
  painter.setFont(font);
  const QFontMetrics fm(font, &printer);
  const int pad = fm.averageCharWidth() / 2 + 1;
  const int lineHeight = fm.height() + 2 * pad;

  // Each column as wide as its widest text, within a limit.
  std::size_t columns = 0;
  for (const auto& row : job.cells) columns = std::max(columns, row.size());
  std::vector<int> widths(columns, 0);
  for (const auto& row : job.cells)
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], std::min(fm.horizontalAdvance(ToQ(row[c])), kMaxColumnChars * fm.averageCharWidth()));
  int total = 0;
  for (int& w : widths) total += (w += 2 * pad);

  // A table wider than the paper is scaled down to fit.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double scale = total > page.width() ? static_cast<double>(page.width()) / total : 1.0;
  painter.scale(scale, scale);
  const int pageHeight = static_cast<int>(page.height() / scale);

  const auto headingRows = static_cast<std::size_t>(std::clamp(job.headingRows, 0, static_cast<int>(job.cells.size())));
  int y = 0;
  auto drawRow = [&](const std::vector<std::string>& row) {
    int x = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      const QRect cell(x, y, widths[c], lineHeight);
      painter.drawRect(cell);
      if (c < row.size())
        painter.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         fm.elidedText(ToQ(row[c]), Qt::ElideRight, widths[c] - 2 * pad));
      x += widths[c];
    }
    y += lineHeight;
  };
  auto drawHeadings = [&] {
    if (!job.title.empty()) {
      painter.drawText(QRect(0, y, total, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, ToQ(job.title));
      y += lineHeight;
    }
    for (std::size_t r = 0; r < headingRows; ++r) drawRow(job.cells[r]);
  };

  drawHeadings();
  for (std::size_t r = headingRows; r < job.cells.size(); ++r) {
    if (y + lineHeight > pageHeight) {
      printer.newPage();
      y = 0;
      drawHeadings();
    }
    drawRow(job.cells[r]);
  }
}

}  // namespace

bool QtDesktop::Print(const forms::PrintJob& job, std::string* error) {
  QPrinter& p = printer();
  p.setPageOrientation(job.orientation == forms::Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  p.setCopyCount(std::max(job.copies, 1));
  p.setDocName(job.title.empty() ? QStringLiteral("Kep") : ToQ(job.title));
  QPainter painter;
  if (!painter.begin(&p)) {
    if (error) *error = "The printer could not be started.";
    return false;
  }
  if (job.windowImage) {
    QWidget* window = parent_ ? parent_.data() : QApplication::activeWindow();
    PrintWindow(painter, p, window);
  } else {
    PrintTable(painter, p, job);
  }
  painter.end();
  return true;
}

}  // namespace kepqt
