#include "qt/SheetView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "qt/QtText.h"
#include "qt/SheetModel.h"

namespace kepqt {

namespace {

constexpr const char* kPickedProperty = "kepPicked";
// The width the drop-down arrow of a list cell takes at the cell's right
// edge, and the width of the arrow's base.
constexpr int kListArrowWidth = 14;
constexpr int kArrowBase = 7;

// The editor of a list cell. A key typed while its list is closed (the key
// that opened the cell, or one typed after a pick) opens the list and starts
// the list's search, so that the keys typed after it go on with that search:
// "94J" finds "94J". A closed combo would take the key as a search of its
// own and pick its first match at once.
//
// Tab or Shift+Tab in the open list takes the highlighted item, as Enter
// would, and hands the move on to `tabbed` (true: backwards): a person typing
// row after row goes on to the next cell instead of the list keeping the key.
class ListCellEditor : public QComboBox {
 public:
  explicit ListCellEditor(QWidget* parent) : QComboBox(parent) { view()->installEventFilter(this); }

  void ShowList() {
    if (!view()->isVisible()) showPopup();
  }

  std::function<void(bool back)> tabbed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view() && event->type() == QEvent::KeyPress && tabbed) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool back = key->key() == Qt::Key_Backtab ||
                        (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
      if (back || key->key() == Qt::Key_Tab) {
        const QModelIndex highlighted = view()->currentIndex();
        hidePopup();
        // The highlighted item is taken only where it is not the cell's item
        // already: passing through an open list changes nothing.
        const bool picked = highlighted.isValid() && highlighted.row() != currentIndex();
        if (picked) setCurrentIndex(highlighted.row());
        setProperty(kPickedProperty, picked);
        tabbed(back);
        return true;
      }
    }
    return QComboBox::eventFilter(watched, event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed || view()->isVisible()) {
      QComboBox::keyPressEvent(event);
      return;
    }
    ShowList();
    view()->keyboardSearch(text);
    event->accept();
  }
};

// The editor of a date cell takes dd/mm/yyyy. A digit typed after the day's
// two digits, or after the month's, gets its slash first, so that a date
// typed as its eight digits ("07052013") reads 07/05/2013 instead of stopping
// at the day and being refused when the edit ends.
class DateCellValidator : public QRegularExpressionValidator {
 public:
  explicit DateCellValidator(QObject* parent)
      : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}(/[0-9]{0,2}(/[0-9]{0,4})?)?")),
                                    parent) {}

  State validate(QString& input, int& pos) const override {
    InsertSlash(input, pos, 2);
    InsertSlash(input, pos, 5);
    return QRegularExpressionValidator::validate(input, pos);
  }

 private:
  // A slash at `at` where the digits run on past it: "150" becomes "15/0".
  static void InsertSlash(QString& input, int& pos, qsizetype at) {
    if (input.size() <= at || input.at(at) == QLatin1Char('/')) return;
    for (qsizetype i = at - 2; i <= at; ++i)
      if (!input.at(i).isDigit()) return;
    if (at > 2 && input.at(at - 3) != QLatin1Char('/')) return;
    input.insert(at, QLatin1Char('/'));
    if (pos > at) ++pos;
  }
};

// Fits a cell's line edit to its column's kind: the characters a kind takes
// and its length. What passes here may still be refused by the sheet when the
// edit ends (an amount or a date out of its range, a date that does not
// exist); the cell then keeps its text and the user is told what it takes.
void FitEditorToKind(QLineEdit* edit, const forms::CellKind& kind) {
  using Type = forms::CellKind::Type;
  QString pattern;
  switch (kind.type) {
    case Type::Any:
      return;
    case Type::Text:
      if (kind.maxLength > 0) edit->setMaxLength(kind.maxLength);
      return;
    case Type::Digits:
      pattern = QStringLiteral("[0-9]*");
      edit->setMaxLength(kind.maxLength);
      break;
    case Type::Number:
      pattern = kind.min < 0 ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
      edit->setMaxLength(19);
      break;
    case Type::Amount:
      pattern = kind.min < 0 ? QStringLiteral("-?[0-9]*(\\.[0-9]{0,2})?") : QStringLiteral("[0-9]*(\\.[0-9]{0,2})?");
      edit->setMaxLength(20);
      break;
    case Type::Rate:
      pattern = kind.min < 0 ? QStringLiteral("-?[0-9]*(\\.[0-9]{0,4})?") : QStringLiteral("[0-9]*(\\.[0-9]{0,4})?");
      edit->setMaxLength(12);
      break;
    case Type::Date:
      edit->setMaxLength(10);
      edit->setValidator(new DateCellValidator(edit));
      return;
  }
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

// F4 and Alt+Down, the keys that open a desktop list.
bool OpensList(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
         (event.key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

// The grid's own properties as a control: enabled, visible, focus, and the
// whole grid locked; the active cell follows the sheet's.
class SheetBinding : public ControlBinding {
 public:
  SheetBinding(SheetView* view, forms::Sheet& sheet, int options)
      : ControlBinding(view, sheet, options), view_(view), sheet_(sheet) {
    Start();
  }

 protected:
  void Refresh() override {
    const QModelIndex want = view_->model()->index(SheetModel::ModelRow(sheet_.ActiveRow()),
                                                   SheetModel::ModelCol(sheet_.ActiveCol()));
    if (want.isValid() && view_->currentIndex() != want) {
      const QSignalBlocker block(view_->selectionModel());
      view_->selectionModel()->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
      view_->viewport()->update();
    }
  }
  // No trigger for a click on the current cell: the view would open that
  // editor a double-click interval after the click, over the one the first
  // keys typed meanwhile had opened, and those keys would be lost. A click
  // on the current list cell opens its list at once (SheetView's mouse
  // handlers); a typed cell is edited by typing, a double click or F2.
  void ApplyLocked(bool locked) override {
    view_->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed);
  }

 private:
  SheetView* view_;
  forms::Sheet& sheet_;
};

// The grid's top-left cell shows the sheet's own heading there (row 0,
// column 0: "Row Number" on the deductee and salary grids), drawn as a header
// section so that it matches the headings beside it.
class CornerHeading : public QObject {
 public:
  CornerHeading(QAbstractButton* corner, forms::Sheet& sheet) : QObject(corner), corner_(corner), sheet_(sheet) {
    corner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != corner_ || event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.state |= QStyle::State_Raised;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.rect = corner_->rect();
    option.text = ToQ(sheet_.Text(forms::Sheet::kHeadingRow, 0));
    option.textAlignment = Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap);
    QStylePainter painter(corner_);
    painter.drawControl(QStyle::CE_Header, option);
    return true;
  }

 private:
  QAbstractButton* corner_;
  forms::Sheet& sheet_;
};

}  // namespace

// ---- SheetDelegate ------------------------------------------------------------

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QWidget* view = option.widget;
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active)  ? QPalette::Active
                                                                              : QPalette::Inactive;
  const bool selected = option.state & QStyle::State_Selected;
  QColor back = option.palette.color(group, QPalette::Base);
  if (selected) {
    back = option.palette.color(group, QPalette::Highlight);
    painter->fillRect(option.rect, back);
  } else if (const QVariant colour = index.data(Qt::BackgroundRole); colour.isValid()) {
    back = colour.value<QColor>();
    painter->fillRect(option.rect, back);
  }
  const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

  QStyle* style = view ? view->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  QRect box = option.rect.adjusted(margin, 0, -margin, 0);
  // A list cell shows its drop-down arrow at its right edge, dimmed while
  // the cell is locked; the text stops short of it.
  if (index.data(SheetModel::IsListRole).toBool()) {
    const bool open = index.flags().testFlag(Qt::ItemIsEditable) && (option.state & QStyle::State_Enabled);
    // Locked: half way between the text's colour and the cell's.
    const QColor colour = open ? ink
                               : QColor((ink.red() + back.red()) / 2, (ink.green() + back.green()) / 2,
                                        (ink.blue() + back.blue()) / 2);
    // A triangle pointing down, drawn a line of pixels at a time (crisp, and
    // cheaper than a path): 7, 5, 3 and 1 pixels wide.
    const QRect arrow(option.rect.right() - kListArrowWidth + 1, option.rect.top(), kListArrowWidth,
                      option.rect.height());
    const int left = arrow.left() + (arrow.width() - kArrowBase) / 2;
    const int top = arrow.top() + (arrow.height() - (kArrowBase + 1) / 2) / 2;
    for (int line = 0; 2 * line < kArrowBase; ++line)
      painter->fillRect(left + line, top + line, kArrowBase - 2 * line, 1, colour);
    box.setRight(arrow.left() - 1);
  }

  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    const QFontMetrics& fm = option.fontMetrics;
    painter->setPen(ink);
    const int baseline = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
    // A text longer than its cell is cut at the cell's edge. Only a text that
    // may not fit is clipped, so that most cells cost one plain draw.
    const bool mayOverflow = text.size() * fm.maxWidth() > box.width();
    if (mayOverflow) {
      painter->save();
      painter->setClipRect(box, Qt::IntersectClip);
    }
    painter->drawText(QPoint(box.left(), baseline), text);
    if (mayOverflow) painter->restore();
  }

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
  }
}

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const QStringList items = index.data(SheetModel::ComboItemsRole).toStringList();
  if (items.isEmpty()) {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const auto* model = qobject_cast<const SheetModel*>(index.model());
    if (edit && model) FitEditorToKind(edit, model->sheet().ColumnKind(SheetModel::SheetCol(index.column())));
    return editor;
  }
  auto* combo = new ListCellEditor(parent);
  combo->addItems(items);
  connect(combo, &QComboBox::activated, this, [this, combo] {
    combo->setProperty(kPickedProperty, true);
    emit const_cast<SheetDelegate*>(this)->commitData(combo);
    emit const_cast<SheetDelegate*>(this)->closeEditor(combo);
  });
  combo->tabbed = [this, combo](bool back) {
    emit const_cast<SheetDelegate*>(this)->commitData(combo);
    emit const_cast<SheetDelegate*>(this)->closeEditor(
        combo, back ? QAbstractItemDelegate::EditPreviousItem : QAbstractItemDelegate::EditNextItem);
  };
  QTimer::singleShot(0, combo, [combo] {
    if (combo->isVisible()) combo->ShowList();
  });
  return combo;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(index.data(SheetModel::ComboIndexRole).toInt());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

// A list cell takes only an item the user picked: closing its combo without a
// pick changes nothing.
void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (combo->property(kPickedProperty).toBool()) {
      combo->setProperty(kPickedProperty, false);
      model->setData(index, combo->currentIndex(), SheetModel::ComboIndexRole);
    }
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

// ---- SheetView ----------------------------------------------------------------

SheetView::SheetView(forms::Sheet& sheet, QWidget* parent, int bindingOptions)
    : QTableView(parent), sheet_(sheet), model_(new SheetModel(sheet, this)) {
  setModel(model_);
  setItemDelegate(new SheetDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setWordWrap(false);

  QHeaderView* rows = verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(fontMetrics().height() + 6);
  rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QHeaderView* cols = horizontalHeader();
  cols->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  cols->setSectionResizeMode(QHeaderView::Interactive);

  connect(model_, &SheetModel::columnsChanged, this, &SheetView::ApplyColumns);
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) { ScheduleListFit(from.row(), to.row()); });
  connect(model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { ScheduleListFit(first, last); });
  connect(model_, &SheetModel::cornerChanged, this, [this] {
    ApplyColumns();
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
  });
  connect(model_, &SheetModel::shownFromStart, this, [this] {
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
  });
  connect(model_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int first, int last) {
    if (o != Qt::Horizontal) return;
    for (int section = std::max(first, 0); section <= last && section < model_->columnCount(); ++section)
      FitColumn(section);
    ApplyHeaderHeight();
  });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    sheet_.UserClick(SheetModel::SheetRow(index.row()), SheetModel::SheetCol(index.column()));
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid())
      sheet_.SetActiveCell(SheetModel::SheetRow(current.row()), SheetModel::SheetCol(current.column()));
  });

  if (auto* corner = findChild<QAbstractButton*>()) new CornerHeading(corner, sheet_);
  ApplyColumns();
  new SheetBinding(this, sheet_, bindingOptions);
}

void SheetView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  pressedCurrent_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && at.isValid() &&
                            at == currentIndex() && state() != EditingState
                        ? QPersistentModelIndex(at)
                        : QPersistentModelIndex();
  QTableView::mousePressEvent(event);
}

// A click on the current list cell opens its list at once.
void SheetView::mouseReleaseEvent(QMouseEvent* event) {
  const QPersistentModelIndex pressed = std::exchange(pressedCurrent_, QPersistentModelIndex());
  QTableView::mouseReleaseEvent(event);
  if (!pressed.isValid() || event->button() != Qt::LeftButton) return;
  if (indexAt(event->position().toPoint()) != pressed || currentIndex() != pressed) return;
  if (editTriggers() == NoEditTriggers || state() == EditingState) return;
  if (!sheet_.IsComboCell(SheetModel::SheetRow(pressed.row()), SheetModel::SheetCol(pressed.column()))) return;
  edit(pressed);
}

void SheetView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && state() != EditingState) {
    PasteIntoCurrent();
    event->accept();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier && state() != EditingState) {
    MoveDown();
    event->accept();
    return;
  }
  if (OpensList(*event) && state() != EditingState && OpenCurrentList()) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// Opens the current cell's list, where it is a list cell the user may edit.
bool SheetView::OpenCurrentList() {
  const QModelIndex at = currentIndex();
  if (!at.isValid() || editTriggers() == NoEditTriggers || !at.flags().testFlag(Qt::ItemIsEditable) ||
      !at.data(SheetModel::IsListRole).toBool())
    return false;
  return edit(at, AllEditTriggers, nullptr);
}

// The next (or previous) cell in reading order that the user may type into:
// columns left to right along a row, then the next row. Where no such cell
// follows, the current one stays. A grid locked as a whole moves as usual.
QModelIndex SheetView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex from = currentIndex();
  if ((action != MoveNext && action != MovePrevious) || !from.isValid() || editTriggers() == NoEditTriggers)
    return QTableView::moveCursor(action, modifiers);
  const int step = action == MoveNext ? 1 : -1;
  const int rows = model_->rowCount(), cols = model_->columnCount();
  int row = from.row(), col = from.column();
  while (true) {
    col += step;
    if (col < 0 || col >= cols) {
      row += step;
      if (row < 0 || row >= rows) return from;
      col = step > 0 ? 0 : cols - 1;
    }
    if (isColumnHidden(col)) continue;
    const QModelIndex at = model_->index(row, col);
    if (at.flags().testFlag(Qt::ItemIsEditable)) return at;
  }
}

// Tab and Shift+Tab end an edit and edit the next (previous) open cell, as
// the view does, but a list cell is only made the current cell: its list
// opens on a key typed into it, a click or F2, so that Tab passes through it.
// Where no open cell follows, Tab from an open list leaves the grid, as Tab
// on that cell does.
void SheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  if (next || hint == QAbstractItemDelegate::EditPreviousItem) {
    const QModelIndex from = currentIndex();
    const bool list = qobject_cast<QComboBox*>(editor) != nullptr;
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QPersistentModelIndex to(moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier));
    if (list && to == from) {
      focusNextPrevChild(next);
      return;
    }
    if (!to.isValid()) return;
    setCurrentIndex(to);
    if (to.flags().testFlag(Qt::ItemIsEditable) && !to.data(SheetModel::IsListRole).toBool()) edit(to);
    return;
  }
  QTableView::closeEditor(editor, hint);
  // The hint the delegate gives an edit that Enter ended.
  if (hint == QAbstractItemDelegate::SubmitModelCache) MoveDown();
}

// Ctrl+V on a cell not being edited: the first cell of what the clipboard
// holds (up to its first Tab or line break, as a spreadsheet copies a block)
// goes into the cell as if typed there and the edit ended. A typed cell takes
// each character through its editor's own filter, then the sheet's checks
// of a typed text; a list cell takes the item the text names.
void SheetView::PasteIntoCurrent() {
  const QModelIndex at = currentIndex();
  if (!at.isValid() || editTriggers() == NoEditTriggers || !at.flags().testFlag(Qt::ItemIsEditable)) return;
  QString text = QGuiApplication::clipboard()->text();
  if (const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\t\\r\\n]"))); end >= 0)
    text.truncate(end);
  if (at.data(SheetModel::IsListRole).toBool()) {
    const QStringList items = at.data(SheetModel::ComboItemsRole).toStringList();
    qsizetype item = items.indexOf(text);
    if (item < 0) item = items.indexOf(QRegularExpression(QRegularExpression::escape(text),
                                                         QRegularExpression::CaseInsensitiveOption));
    if (item >= 0 && !text.isEmpty()) model_->setData(at, static_cast<int>(item), SheetModel::ComboIndexRole);
    return;
  }
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  std::unique_ptr<QWidget> editor(itemDelegate()->createEditor(nullptr, option, at));
  auto* edit = qobject_cast<QLineEdit*>(editor.get());
  if (!edit) return;
  // As a key typed on the cell opens it: the cell's text, selected, which the
  // first character the filter keeps replaces. Where it keeps none, the cell
  // keeps its text.
  itemDelegate()->setEditorData(edit, at);
  edit->selectAll();
  for (const QChar ch : std::as_const(text))
    if (ch.isPrint()) edit->insert(QString(ch));
  if (!edit->hasAcceptableInput()) return;
  itemDelegate()->setModelData(edit, model_, at);
}

void SheetView::MoveDown() {
  const QModelIndex from = currentIndex();
  if (!from.isValid() || from.row() + 1 >= model_->rowCount()) return;
  setCurrentIndex(model_->index(from.row() + 1, from.column()));
}

// A sheet's character is the width of the digit 0 (the default width of 8.43
// holds eight digits and a margin), so a column sized for a date or an amount
// shows it whole in any font.
int SheetView::PixelWidth(double characters) const {
  return static_cast<int>(std::lround(characters * fontMetrics().horizontalAdvance(QLatin1Char('0')))) + 8;
}

// The sheet's widths were chosen for a narrower font: a column is widened
// where its heading has a word that would not fit on a line of its own.
int SheetView::HeadingWordWidth(int section) const {
  const QFontMetrics fm = HeadingMetrics();
  int widest = 0;
  const QString text = model_->headerData(section, Qt::Horizontal).toString();
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    widest = std::max(widest, fm.horizontalAdvance(word));
  return widest + 2 * HeaderMargin() + 4;
}

// A list cell's text starts a margin in from its left edge and stops short
// of its arrow (SheetDelegate::paint); the cell is the column less its grid
// line.
int SheetView::ListItemsWidth(int section, int first, int last) const {
  int widest = 0;
  for (const std::string& list : sheet_.ColumnLists(SheetModel::SheetCol(section), first, last)) {
    // A list is measured once (the challan serials' list may hold thousands).
    auto [at, added] = itemWidths_.try_emplace(list, 0);
    if (added) {
      const QFontMetrics fm = fontMetrics();
      for (const QString& item : ToQ(list).split(QLatin1Char('\t')))
        at->second = std::max(at->second, fm.horizontalAdvance(item));
    }
    widest = std::max(widest, at->second);
  }
  if (itemWidths_.size() > 256) itemWidths_.clear();
  if (widest == 0) return 0;
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return widest + margin + kListArrowWidth + 2;
}

void SheetView::FitColumn(int section) {
  const int c = SheetModel::SheetCol(section);
  if (sheet_.ColHidden(c)) return;
  const int items = ListItemsWidth(section);
  listWidths_[section] = items;
  setColumnWidth(section, std::max({PixelWidth(sheet_.ColWidth(c)), HeadingWordWidth(section), items}));
}

// Cells given lists of their own after the columns were fitted (a correction's
// update modes, a row's reasons): a column whose items grew wider is widened
// to them, once for all the changes of one turn of the event loop, looking
// only at the rows that changed. A width the user gave a column stays while
// its items fit it.
//
// The items of a column can only grow wider where a list changed: while the
// sheet's lists are those the columns were last fitted to, a change (an edit,
// a lock pass's repaint) costs no look at any list. The lists are taken as
// fitted only while redraw is on, when every row changed since has been told.
void SheetView::ScheduleListFit(int firstRow, int lastRow) {
  if (listFitPending_) {
    listFitFirst_ = std::min(listFitFirst_, firstRow);
    listFitLast_ = std::max(listFitLast_, lastRow);
    return;
  }
  if (sheet_.ListsVersion() == fittedLists_) return;
  listFitPending_ = true;
  listFitFirst_ = firstRow;
  listFitLast_ = lastRow;
  QTimer::singleShot(0, this, [this] {
    listFitPending_ = false;
    const std::uint64_t lists = sheet_.ListsVersion();
    const int first = SheetModel::SheetRow(std::max(listFitFirst_, 0));
    const int last = SheetModel::SheetRow(listFitLast_);
    for (int section = 0; section < model_->columnCount(); ++section) {
      if (isColumnHidden(section)) continue;
      const int items = ListItemsWidth(section, first, last);
      if (items <= listWidths_.value(section)) continue;
      listWidths_[section] = items;
      if (columnWidth(section) < items) setColumnWidth(section, items);
    }
    if (sheet_.Redraw()) fittedLists_ = lists;
  });
}

void SheetView::ApplyColumns() {
  for (int c = 1; c <= sheet_.MaxCols(); ++c) {
    const int section = SheetModel::ModelCol(c);
    setColumnHidden(section, sheet_.ColHidden(c));
    FitColumn(section);
  }
  verticalHeader()->setVisible(!sheet_.ColHidden(0));
  // The row numbers' column is wide enough for each word of the corner heading.
  int corner = 0;
  const QFontMetrics fm = verticalHeader()->fontMetrics();
  for (const QString& word :
       ToQ(sheet_.Text(forms::Sheet::kHeadingRow, 0)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    corner = std::max(corner, fm.horizontalAdvance(word));
  verticalHeader()->setMinimumWidth(corner > 0 ? corner + 12 : 0);
  ApplyHeaderHeight();
}

// The header draws the heading of the current cell's column in bold (as it
// measures its own sections): headings are measured in bold, so that they fit
// in either weight.
QFontMetrics SheetView::HeadingMetrics() const {
  QFont bold = horizontalHeader()->font();
  bold.setBold(true);
  return QFontMetrics(bold);
}

// The space the style leaves inside a heading on each side.
int SheetView::HeaderMargin() const {
  return horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
}

// Headings wrap within their column: the header is as tall as the tallest.
void SheetView::ApplyHeaderHeight() {
  QHeaderView* cols = horizontalHeader();
  const QFontMetrics fm = HeadingMetrics();
  int height = 3 * fm.height();
  for (int section = 0; section < model_->columnCount(); ++section) {
    if (cols->isSectionHidden(section)) continue;
    const QString text = model_->headerData(section, Qt::Horizontal).toString();
    const int width = std::max(cols->sectionSize(section) - 2 * HeaderMargin(), 10);
    height = std::max(height, fm.boundingRect(QRect(0, 0, width, 10000), Qt::AlignCenter | Qt::TextWordWrap, text).height());
  }
  // The style's margin above and below, and a little air.
  cols->setMinimumHeight(height + 2 * HeaderMargin() + fm.height() / 2);
}

}  // namespace kepqt
