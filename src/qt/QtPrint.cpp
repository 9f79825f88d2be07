// Printing: a grid (or a block of it) laid out as a table with its heading
// rows on every page, or an image of the main window scaled to the page.
//
// A table is cut into pages by rows and, when its columns do not fit across
// the paper, by columns too (the row numbers repeat on every page). Fitted to
// the width, it is first shrunk, down to half size, to keep its columns on one
// page across.

#include <QApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qt/QtDesktop.h"
#include "qt/QtText.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace kepqt {

namespace {

constexpr double kPointSize = 8.0;
constexpr int kMaxColumnChars = 40;   // a column is never wider than this
constexpr int kMinColumnChars = 3;
constexpr int kMaxHeadingLines = 6;   // a heading wraps to at most this many lines
constexpr double kMinFitScale = 0.5;  // fitting to the width shrinks no further

bool LooksNumeric(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar ch : s)
    if (!ch.isDigit() && ch != QLatin1Char('.') && ch != QLatin1Char('-') && ch != QLatin1Char(',')) return false;
  return true;
}

// The table's measures, in printer pixels before any scaling.
class TableLayout {
 public:
  TableLayout(const forms::PrintJob& job, const QFont& font, QPaintDevice* device)
      : job_(job), fm_(font, device) {
    pad_ = fm_.averageCharWidth() / 2 + 1;
    line_ = fm_.height() + 2 * pad_;
    headingRows_ = static_cast<std::size_t>(std::clamp(job.headingRows, 0, static_cast<int>(job.cells.size())));
    for (const auto& row : job.cells) columns_ = std::max(columns_, row.size());
    MeasureColumns();
    MeasureHeadings();
  }

  const QFontMetrics& metrics() const { return fm_; }
  int pad() const { return pad_; }
  int line() const { return line_; }
  std::size_t columns() const { return columns_; }
  std::size_t headingRows() const { return headingRows_; }
  int width(std::size_t c) const { return widths_[c]; }
  int totalWidth() const {
    int total = 0;
    for (int w : widths_) total += w;
    return total;
  }
  // Row 0 wraps; the other heading rows take one line each.
  int headingHeight(std::size_t r) const { return r == 0 ? firstHeading_ : line_; }
  int headerHeight() const {
    int h = 0;
    for (std::size_t r = 0; r < headingRows_; ++r) h += headingHeight(r);
    return h;
  }
  // The text of a cell as drawn: the back-quote ending an amount heading is the rupee sign.
  QString Text(std::size_t r, std::size_t c) const {
    const auto& row = job_.cells[r];
    if (c >= row.size()) return {};
    return r < headingRows_ ? HeadingText(row[c]) : ToQ(row[c]);
  }

 private:
  void MeasureColumns() {
    const int avg = fm_.averageCharWidth();
    widths_.assign(columns_, 0);
    for (std::size_t c = 0; c < columns_; ++c) {
      int w = c < job_.columnWidths.size() ? static_cast<int>(std::lround(job_.columnWidths[c] * avg)) : 0;
      // The longest text of the column stands for its widest: measuring every
      // cell of a large grid would cost more than it gains.
      std::size_t longestRow = job_.cells.size(), longest = 0;
      for (std::size_t r = headingRows_; r < job_.cells.size(); ++r)
        if (c < job_.cells[r].size() && job_.cells[r][c].size() > longest) {
          longest = job_.cells[r][c].size();
          longestRow = r;
        }
      if (longestRow < job_.cells.size()) w = std::max(w, fm_.horizontalAdvance(Text(longestRow, c)));
      for (std::size_t r = 1; r < headingRows_; ++r) w = std::max(w, fm_.horizontalAdvance(Text(r, c)));
      if (headingRows_ > 0)
        for (const QString& word : Text(0, c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
          w = std::max(w, fm_.horizontalAdvance(word));
      w = std::clamp(w, kMinColumnChars * avg, kMaxColumnChars * avg);
      // A long heading widens its column rather than run past its lines.
      while (w < kMaxColumnChars * avg && HeadingLines(c, w) > kMaxHeadingLines) w += avg;
      widths_[c] = w + 2 * pad_;
    }
  }

  int HeadingLines(std::size_t c, int width) const {
    if (headingRows_ == 0) return 0;
    const QRect box = fm_.boundingRect(QRect(0, 0, width, 100000), Qt::AlignHCenter | Qt::TextWordWrap, Text(0, c));
    return box.height() / std::max(1, fm_.lineSpacing());
  }

  void MeasureHeadings() {
    firstHeading_ = line_;
    if (headingRows_ == 0) return;
    const int most = kMaxHeadingLines * fm_.height() + 2 * pad_;
    for (std::size_t c = 0; c < columns_; ++c) {
      const QRect box = fm_.boundingRect(QRect(0, 0, widths_[c] - 2 * pad_, 100000),
                                         Qt::AlignHCenter | Qt::TextWordWrap, Text(0, c));
      firstHeading_ = std::max(firstHeading_, std::min(box.height() + 2 * pad_, most));
    }
  }

  const forms::PrintJob& job_;
  QFontMetrics fm_;
  int pad_ = 1;
  int line_ = 10;
  std::size_t headingRows_ = 0;
  std::size_t columns_ = 0;
  std::vector<int> widths_;
  int firstHeading_ = 0;
};

struct PageCut {
  std::size_t firstRow, endRow;  // data rows of cells[]
  std::size_t firstCol, endCol;  // columns past the row headers
};

class TablePrinter {
 public:
  TablePrinter(QPainter& painter, QPrinter& printer, const forms::PrintJob& job)
      : painter_(painter), printer_(printer), job_(job), layout_(job, Font(painter), &printer) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    scale_ = 1.0;
    fixed_ = job.rowHeaders && layout_.columns() > 0 ? 1 : 0;
    if (job.layout == forms::PrintLayout::FitToWidth && layout_.totalWidth() > page.width())
      scale_ = std::max(kMinFitScale, static_cast<double>(page.width()) / layout_.totalWidth());
    width_ = static_cast<int>(page.width() / scale_);
    height_ = static_cast<int>(page.height() / scale_);
    Cut();
  }

  // Draws every page; starts with a new page unless `first`.
  void Draw(bool first) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      if (!first || i > 0) printer_.newPage();
      DrawPage(pages_[i], static_cast<int>(i) + 1);
    }
  }

 private:
  static QFont Font(QPainter& painter) {
    QFont f = painter.font();
    f.setPointSizeF(kPointSize);
    painter.setFont(f);
    return f;
  }

  int TitleHeight() const { return layout_.line() * 3 / 2; }

  // Rows down the page, columns across; across first, so that a row's
  // further columns follow it on the next page.
  void Cut() {
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    int fixedWidth = 0;
    for (std::size_t c = 0; c < fixed_; ++c) fixedWidth += layout_.width(c);
    for (std::size_t c = fixed_; c < layout_.columns();) {
      std::size_t end = c;
      int x = fixedWidth;
      while (end < layout_.columns() && (end == c || x + layout_.width(end) <= width_)) x += layout_.width(end++);
      groups.emplace_back(c, end);
      c = end;
    }
    if (groups.empty()) groups.emplace_back(fixed_, fixed_);

    const std::size_t first = layout_.headingRows();
    const std::size_t rows = job_.cells.size() - first;
    const int room = height_ - TitleHeight() - layout_.headerHeight();
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, room / layout_.line()));
    for (std::size_t r = 0; r == 0 || r < rows; r += perPage)
      for (const auto& [c1, c2] : groups) pages_.push_back({first + r, first + std::min(rows, r + perPage), c1, c2});
  }

  void DrawCell(const QRect& cell, const QString& text, bool heading, int flags) {
    if (heading) painter_.fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
    painter_.drawRect(cell);
    const QRect inner = cell.adjusted(layout_.pad(), layout_.pad(), -layout_.pad(), -layout_.pad());
    if (heading) {
      painter_.drawText(inner, flags | Qt::TextWordWrap, text);
    } else {
      // The column was made as wide as its longest text: only a text past the
      // column's limit is cut short.
      const QFontMetrics& fm = layout_.metrics();
      painter_.drawText(inner, flags,
                        fm.horizontalAdvance(text) <= inner.width() ? text
                                                                    : fm.elidedText(text, Qt::ElideRight, inner.width()));
    }
  }

  void DrawRow(std::size_t r, const PageCut& cut, int y, int height, bool heading) {
    int x = 0;
    auto draw = [&](std::size_t c) {
      const QString text = layout_.Text(r, c);
      int align = Qt::AlignLeft;
      if (heading) align = Qt::AlignHCenter;
      else if (c < fixed_ || LooksNumeric(text)) align = Qt::AlignRight;
      DrawCell(QRect(x, y, layout_.width(c), height), text, heading, align | Qt::AlignVCenter);
      x += layout_.width(c);
    };
    for (std::size_t c = 0; c < fixed_; ++c) draw(c);
    for (std::size_t c = cut.firstCol; c < cut.endCol; ++c) draw(c);
  }

  void DrawPage(const PageCut& cut, int number) {
    painter_.save();
    painter_.scale(scale_, scale_);
    painter_.setPen(QPen(Qt::black, 0));
    const QRect title(0, 0, width_, TitleHeight());
    painter_.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, ToQ(job_.title));
    painter_.drawText(title, Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("Page %1 of %2").arg(number).arg(pages_.size()));
    int y = TitleHeight();
    for (std::size_t r = 0; r < layout_.headingRows(); ++r) {
      DrawRow(r, cut, y, layout_.headingHeight(r), true);
      y += layout_.headingHeight(r);
    }
    for (std::size_t r = cut.firstRow; r < cut.endRow; ++r) {
      DrawRow(r, cut, y, layout_.line(), false);
      y += layout_.line();
    }
    painter_.restore();
  }

  QPainter& painter_;
  QPrinter& printer_;
  const forms::PrintJob& job_;
  TableLayout layout_;
  double scale_ = 1.0;
  std::size_t fixed_ = 0;  // row-header columns repeated on every page
  int width_ = 0;
  int height_ = 0;
  std::vector<PageCut> pages_;
};

void PrintWindow(QPainter& painter, QPrinter& printer, const QPixmap& image) {
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint((page.width() - size.width()) / 2, 0), size), image);
}

QString PrinterName(const QPrinter& p) {
  if (!p.outputFileName().isEmpty()) return QStringLiteral("the file ") + p.outputFileName();
  if (!p.printerName().isEmpty()) return QStringLiteral("the printer ") + p.printerName();
  return QStringLiteral("the printer");
}

}  // namespace

void TakeGridSelections(QWidget* window) {
  if (!window) return;
  for (SheetView* view : window->findChildren<SheetView*>()) {
    const QItemSelection selection = view->selectionModel() ? view->selectionModel()->selection() : QItemSelection();
    std::optional<forms::SelBlock> block;
    if (!selection.isEmpty()) {
      int top = selection.first().top(), bottom = selection.first().bottom();
      int left = selection.first().left(), right = selection.first().right();
      for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
      }
      // One cell selected is only the current cell, not a block.
      if (top != bottom || left != right)
        block = forms::SelBlock{SheetModel::SheetRow(top), SheetModel::SheetCol(left), SheetModel::SheetRow(bottom),
                                SheetModel::SheetCol(right)};
    }
    view->sheet().SetSelectedBlock(block);
  }
}

// The job's orientation and copies go to this program's printer object only;
// the system's printer settings are left as they are.
bool QtDesktop::Print(const forms::PrintJob& job, std::string* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = FromQ(why);
    return false;
  };
  QPixmap image;
  if (job.windowImage) {
    QWidget* window = parent_ ? parent_->window() : QApplication::activeWindow();
    if (!window) return fail(QStringLiteral("There is no window to print."));
    image = window->grab();
  }

  QPrinter& p = printer();
  p.setPageOrientation(job.orientation == forms::Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  // A printer that cannot make copies itself (a PDF file) gets each copy drawn.
  const int copies = std::max(job.copies, 1);
  const bool drawCopies = !p.supportsMultipleCopies();
  p.setCopyCount(drawCopies ? 1 : copies);
  p.setDocName(job.title.empty() ? QStringLiteral("Kep") : ToQ(job.title));

  QPainter painter;
  if (!painter.begin(&p)) return fail(PrinterName(p) + QStringLiteral(" could not be opened for printing."));
  for (int copy = 0; copy < (drawCopies ? copies : 1); ++copy) {
    if (job.windowImage) {
      if (copy > 0) p.newPage();
      PrintWindow(painter, p, image);
    } else {
      TablePrinter(painter, p, job).Draw(copy == 0);
    }
  }
  if (!painter.end() || p.printerState() == QPrinter::Error)
    return fail(PrinterName(p) + QStringLiteral(" reported an error while printing."));
  return true;
}

}  // namespace kepqt
