#include "qt/ParticularsPage.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "window/frmKep.h"
#include "qt/BindControl.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"
#include "qt/KeyFilter.h"

namespace kepqt {

namespace {

constexpr double kTwipsPerPixel = FrameBinding::kTwipsPerPixel;
// The frames' designed travel: the bar's range 0 to 32, 100 twips a step.
constexpr double kDesignedTravelPixels = 32 * 100 / kTwipsPerPixel;
// The space between two lines of boxes in a frame.
constexpr int kLineSpacing = 4;

// ---- the fields of the three frames -------------------------------------------------

// One line of a frame: its label (with an optional second line under it) and
// the box or boxes beside it.
struct Field {
  forms::Label* label;
  std::vector<forms::Control*> boxes;
  forms::Label* note = nullptr;
};

// A frame's fields: full-width lines at the top (the long names), two columns,
// and full-width lines at the bottom (the e-mail addresses).
struct FrameFields {
  forms::Frame* frame;
  std::vector<Field> top;
  std::vector<Field> left;
  std::vector<Field> right;
  std::vector<Field> bottom;
};

std::vector<FrameFields> FieldTable(kep::frmKep& f) {
  return {
      {&f.Frame2,
       {},
       {
           {&f.lblTacDedAccNo, {&f.txtTaxDedAccNo}},
           {&f.lblLastTaxDedAccNo, {&f.txtLastTaxDedAcc}},
           {&f.lblPan, {&f.txtPAN}},
           {&f.Label1, {&f.txtRevisedRet}},
           {&f.lblRevised, {&f.cboUpdateDet}, &f.lblIndicate},
       },
       {
           {&f.lblFinYr, {&f.cboFinYr}},
           {&f.lblAssesYr, {&f.txtAssessYr}},
           {&f.Label25, {&f.cboDedType}},
           {&f.lbllastdedtype, {&f.txtLastDedType}},
           {&f.lblRctNo, {&f.txtRcptNo}},
           {&f.lblRcptPre, {&f.txtPreRcptNo}},
       },
       {}},
      {&f.Frame3,
       {
           {&f.lblName, {&f.txtName}},
           {&f.Label18, {&f.txtBranch}},
       },
       {
           {&f.Label28, {&f.cboStateName}},
           {&f.Label29, {&f.txtPAOCode}},
           {&f.Label31, {&f.txtPAOReg}},
           {&f.Label21, {&f.txtFlat}},
           {&f.lblArea, {&f.txtArea}},
           {&f.Label16, {&f.txtRoad}},
           {&f.lblPin, {&f.txtPin}},
           {&f.lblPhone, {&f.txtSTD, &f.txtPhone}},
           {&f.Label37, {&f.txtSTDAlternate, &f.txtPhoneAlternate}},
           {&f.Label39, {&f.txtAIN}},
       },
       {
           {&f.lblMinistryName, {&f.cboMinistryName}},
           {&f.Label34, {&f.txtMinOther}},
           {&f.Label30, {&f.txtDDOCode}},
           {&f.Label32, {&f.txtDDOReg}},
           {&f.Label33, {&f.txtTANReg}},
           {&f.Label17, {&f.txtPremises}},
           {&f.lblTown, {&f.txtTown}},
           {&f.lblState, {&f.cboState}},
           {&f.Label23, {&f.cbochange}},
       },
       {
           {&f.Label13, {&f.txtEmail}},
           {&f.Label38, {&f.txtEmailAlternate}},
       }},
      {&f.Frame4,
       {
           {&f.Label2, {&f.txtNameRes}},
       },
       {
           {&f.Label3, {&f.txtDedTypeRes}},
           {&f.Label4, {&f.txtFlatRes}},
           {&f.Label6, {&f.txtPremisesRes}},
           {&f.Label7, {&f.txtRoadRes}},
           {&f.Label12, {&f.txtSTDRes, &f.txtPhoneRes}},
           {&f.Label35, {&f.txtSTDResAlternate, &f.txtPhoneResAlternate}},
           {&f.Label24, {&f.cboChangeResDedTax}},
           {&f.Label40, {&f.txtEarlierReceiptNo}},
       },
       {
           {&f.Label8, {&f.txtAreaRes}},
           {&f.Label9, {&f.txtTownRes}},
           {&f.Label10, {&f.cboStateRes}},
           {&f.Label11, {&f.txtPinRes}},
           {&f.lblMob, {&f.txtMobile}},
           {&f.Label20, {&f.cboRegSmt}},
       },
       {
           {&f.Label14, {&f.txtEmailRes}},
           {&f.Label36, {&f.txtEmailResAlternate}},
       }},
  };
}

QWidget* Bind(forms::Control& control, QWidget* parent) {
  QWidget* w = BindControl(control, parent);
  w->setObjectName(ToQ(control.Name()));
  return w;
}

// The characters a box takes: digits only, codes (capitals and digits), or
// any text.
QString CharactersOf(const forms::Control& box) {
  static const std::set<std::string> digits{
      "txtPin",  "txtPinRes",         "txtSTD",           "txtPhone",          "txtSTDAlternate",    "txtPhoneAlternate",
      "txtSTDRes", "txtPhoneRes",     "txtSTDResAlternate", "txtPhoneResAlternate", "txtMobile",      "txtEarlierReceiptNo",
      "txtRcptNo", "txtPreRcptNo",    "txtPAOReg",        "txtYr"};
  static const std::set<std::string> codes{"txtTaxDedAccNo", "txtLastTaxDedAcc", "txtPAN",     "txtTANReg",
                                           "txtDDOReg",      "txtDDOCode",       "txtPAOCode", "txtFormNo"};
  QString chars = QStringLiteral("0123456789");
  if (digits.count(box.Name())) return chars;
  for (char c = 'A'; c <= 'Z'; ++c) chars += QLatin1Char(c);
  if (codes.count(box.Name())) return chars;
  for (char c = '!'; c <= '~'; ++c) chars += QLatin1Char(c);
  return chars;
}

}  // namespace

// The longest text a box of `maxLength` takes: that many of its widest character.
QString LongestText(const forms::Control& box, int maxLength, const QFontMetrics& fm) {
  QChar widest = QLatin1Char('0');
  for (QChar c : CharactersOf(box))
    if (fm.horizontalAdvance(c) > fm.horizontalAdvance(widest)) widest = c;
  return QString(maxLength, widest);
}

// The width at which a line edit shows `text` whole: the text, the edit's
// own margins and the style's frame around them.
int WidthShowing(const QLineEdit& edit, const QString& text) {
  const QMargins m = edit.textMargins() + edit.contentsMargins();
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  const QSize content(edit.fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 2 * 2 /* cursor room */,
                      edit.fontMetrics().height());
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &edit).width();
}

namespace {

// A box is as wide as the longest text it takes. The long names and e-mail
// addresses (75 characters) have lines of the frame's whole width and are at
// least that wide; the longer boxes (the ministry's own name, 150, and the
// read-only last deductor type, which shows a category's name) and the lists
// share the column's spare width.
void SizeBox(QWidget* w, const forms::Control& control) {
  constexpr int kLongestWhole = 75;
  const int ch = w->fontMetrics().averageCharWidth();
  if (const auto* box = dynamic_cast<const forms::TextBox*>(&control)) {
    const int length = box->MaxLength() > 0 ? box->MaxLength() : 12;
    if (length == kLongestWhole) {
      auto* edit = static_cast<QLineEdit*>(w);
      w->setMinimumWidth(WidthShowing(*edit, LongestText(control, length, edit->fontMetrics())));
      w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else if (length >= 50) {
      w->setMinimumWidth(30 * ch);
      w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
      auto* edit = static_cast<QLineEdit*>(w);
      w->setFixedWidth(WidthShowing(*edit, LongestText(control, length, edit->fontMetrics())));
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // At least as wide as its longest item, whatever the list holds at the time.
    combo->setMaxVisibleItems(20);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto fit = [combo, ch] { combo->setMinimumWidth(std::max(22 * ch, combo->sizeHint().width())); };
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, fit);
    QObject::connect(combo->model(), &QAbstractItemModel::rowsRemoved, combo, fit);
    QObject::connect(combo->model(), &QAbstractItemModel::modelReset, combo, fit);
    fit();
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
}

QLabel* FieldLabel(forms::Label& label, QWidget* parent) {
  auto* w = static_cast<QLabel*>(Bind(label, parent));
  w->setWordWrap(true);
  const int ch = w->fontMetrics().averageCharWidth();
  w->setMinimumWidth(38 * ch);
  w->setMaximumWidth(44 * ch);
  return w;
}

// `order` collects the boxes in the order the Tab key visits them.
QGridLayout* FieldColumn(const std::vector<Field>& fields, QWidget* frame, std::vector<QWidget*>& order) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(kLineSpacing);
  grid->setColumnStretch(1, 1);
  int row = 0;
  for (const Field& field : fields) {
    QLabel* label = FieldLabel(*field.label, frame);
    if (field.note) {
      auto* stack = new QVBoxLayout;
      stack->setSpacing(0);
      stack->addWidget(label);
      QLabel* note = FieldLabel(*field.note, frame);
      QFont small = note->font();
      small.setPointSizeF(small.pointSizeF() * 0.9);
      note->setFont(small);
      stack->addWidget(note);
      grid->addLayout(stack, row, 0);
    } else {
      grid->addWidget(label, row, 0);
    }
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(4);
    bool expands = false;
    for (forms::Control* control : field.boxes) {
      QWidget* w = Bind(*control, frame);
      SizeBox(w, *control);
      order.push_back(w);
      expands = expands || w->maximumWidth() == QWIDGETSIZE_MAX;
      boxes->addWidget(w);
    }
    if (!expands) boxes->addStretch(1);
    grid->addLayout(boxes, row, 1);
    ++row;
  }
  grid->setRowStretch(row, 1);
  return grid;
}

QGroupBox* BuildFrame(const FrameFields& fields, ParticularsFrames* container, std::vector<QWidget*>& order) {
  auto* box = Bound<QGroupBox, FrameBinding>(*fields.frame, container, ControlBinding::NoPosition);
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  auto* lines = new QVBoxLayout(box);
  lines->setContentsMargins(10, 6, 10, 8);
  lines->setSpacing(4);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(28);
  // The frame's title is bold, its fields are not.
  QFont plain = bold;
  plain.setBold(false);
  auto holding = [&](const std::vector<Field>& fieldLines) {
    auto* holder = new QWidget(box);
    holder->setFont(plain);
    holder->setLayout(FieldColumn(fieldLines, holder, order));
    holder->layout()->setContentsMargins(0, 0, 0, 0);
    return holder;
  };
  if (!fields.top.empty()) lines->addWidget(holding(fields.top));
  columns->addWidget(holding(fields.left), 1);
  columns->addWidget(holding(fields.right), 1);
  lines->addLayout(columns);
  if (!fields.bottom.empty()) lines->addWidget(holding(fields.bottom));
  container->AddFrame(*fields.frame, box);
  return box;
}

}  // namespace

// ---- ParticularsFrames ------------------------------------------------------------------

ParticularsFrames::ParticularsFrames(kep::frmKep& form, QWidget* parent) : QGroupBox(parent), form_(form) {
  setObjectName(ToQ(form.Frame1.Name()));
  new FrameBinding(this, form.Frame1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocused(now); });
}

// A box that takes the focus below or above the container's view (the Tab
// key reached it) is brought into view by the scroll bar, as the user would.
void ParticularsFrames::ShowFocused(QWidget* focused) {
  forms::VScrollBar& bar = form_.VScroll1;
  if (!focused || !isAncestorOf(focused) || !bar.Visible() || !bar.Enabled()) return;
  const QRect box(focused->mapTo(this, QPoint(0, 0)), focused->size());
  constexpr int kMargin = 6;
  const double perStep = 100 / kTwipsPerPixel * Scale();
  int steps = 0;
  if (box.bottom() + kMargin > height()) {
    steps = static_cast<int>(std::ceil((box.bottom() + kMargin - height()) / perStep));
  } else if (box.top() - kMargin < 0) {
    steps = -static_cast<int>(std::ceil((kMargin - box.top()) / perStep));
  }
  if (steps == 0) return;
  const int low = std::min(bar.Min(), bar.Max()), high = std::max(bar.Min(), bar.Max());
  bar.SetValue(std::clamp(bar.Value() + steps, low, high));
}

ParticularsFrames::~ParticularsFrames() {
  disconnect(focusWatch_);
  for (const Placed& p : frames_) p.frame->Unobserve(p.observer);
}

void ParticularsFrames::AddFrame(forms::Frame& frame, QGroupBox* box) {
  const int observer = frame.Observe([self = QPointer<ParticularsFrames>(this)] {
    if (self) self->Relayout();
  });
  frames_.push_back({&frame, box, frame.Top(), observer});
  box->installEventFilter(this);
  Relayout();
}

int ParticularsFrames::HeightOf(const Placed& p) const {
  const int w = std::max(width(), 1);
  const int natural = p.box->hasHeightForWidth() ? p.box->heightForWidth(w) : p.box->sizeHint().height();
  return std::max(natural, p.box->minimumSizeHint().height());
}

int ParticularsFrames::ContentHeight() const {
  int total = 0;
  for (const Placed& p : frames_) total += HeightOf(p);
  return total;
}

double ParticularsFrames::Scale() const {
  const int overflow = ContentHeight() - height();
  return std::max(1.0, overflow / kDesignedTravelPixels);
}

QSize ParticularsFrames::sizeHint() const {
  int width = 0;
  for (const Placed& p : frames_) width = std::max(width, p.box->sizeHint().width());
  return {width, ContentHeight()};
}

QSize ParticularsFrames::minimumSizeHint() const {
  int width = 0;
  for (const Placed& p : frames_) width = std::max(width, p.box->minimumSizeHint().width());
  return {width, 120};
}

void ParticularsFrames::Relayout() {
  const double scale = Scale();
  int stackTop = 0;
  for (const Placed& p : frames_) {
    const int h = HeightOf(p);
    const double moved = (p.startTop - p.frame->Top()) / kTwipsPerPixel * scale;
    p.box->setGeometry(0, stackTop - static_cast<int>(std::lround(moved)), width(), h);
    stackTop += h;
  }
}

void ParticularsFrames::paintEvent(QPaintEvent*) {}

void ParticularsFrames::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  Relayout();
}

int ParticularsFrames::LineHeight() const {
  const auto* box = findChild<QLineEdit*>();
  return (box ? box->sizeHint().height() : fontMetrics().height() + 8) + kLineSpacing;
}

// The wheel turns the scroll bar as other views scroll: each notch by the
// desktop's lines per notch (three, as a rule), in whole steps of the bar.
// A wheel that turns in finer steps adds them up.
void ParticularsFrames::wheelEvent(QWheelEvent* event) {
  forms::VScrollBar& bar = form_.VScroll1;
  if (event->angleDelta().y() == 0 || !bar.Visible() || !bar.Enabled()) {
    event->ignore();
    return;
  }
  constexpr double kNotch = 120;
  const double stepsPerNotch =
      QApplication::wheelScrollLines() * LineHeight() / (100 / kTwipsPerPixel * Scale());
  wheelDelta_ += event->angleDelta().y();
  const int steps = static_cast<int>(wheelDelta_ / kNotch * stepsPerNotch);
  if (steps != 0) {
    // The part of the turn that made no whole step is kept for the next.
    wheelDelta_ -= static_cast<int>(std::lround(steps / stepsPerNotch * kNotch));
    const int low = std::min(bar.Min(), bar.Max()), high = std::max(bar.Min(), bar.Max());
    bar.SetValue(std::clamp(bar.Value() - steps, low, high));
  }
  event->accept();
}

// A frame whose contents change size (a caption that wraps differently) asks
// for a new layout.
bool ParticularsFrames::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    for (const Placed& p : frames_) {
      if (p.box == watched) {
        Relayout();
        break;
      }
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

// ---- the page ---------------------------------------------------------------------

QWidget* BuildParticularsPage(kep::frmKep& form) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(6, 4, 2, 2);
  layout->setSpacing(6);

  auto* title = Bound<QLabel, LabelBinding>(form.lblTitle, page);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  layout->addWidget(title);

  auto* period = new QHBoxLayout;
  period->setSpacing(8);
  period->addStretch();
  period->addWidget(Bound<QLabel, LabelBinding>(form.Label15, page));
  auto* formNo = Bound<KeyLineEdit, TextBoxBinding>(form.txtFormNo, page);
  formNo->setFixedWidth(WidthShowing(*formNo, LongestText(form.txtFormNo, 4, formNo->fontMetrics())));
  period->addWidget(formNo);
  period->addSpacing(24);
  period->addWidget(Bound<QLabel, LabelBinding>(form.lblQtrEnd, page));
  auto* quarter = Bound<QComboBox, ComboBoxBinding>(form.cboQuarter, page);
  quarter->setMinimumWidth(quarter->fontMetrics().averageCharWidth() * 10 + 30);
  period->addWidget(quarter);
  auto* year = Bound<KeyLineEdit, TextBoxBinding>(form.txtYr, page);
  year->setFixedWidth(WidthShowing(*year, LongestText(form.txtYr, form.txtYr.MaxLength(), year->fontMetrics())));
  period->addWidget(year);
  period->addWidget(Bound<QLabel, LabelBinding>(form.lblyear, page));
  period->addStretch();
  layout->addLayout(period);

  auto* body = new QHBoxLayout;
  body->setSpacing(2);
  auto* frames = new ParticularsFrames(form, page);
  // Tab goes through the boxes in reading order: the period at the top, then
  // in each frame its top lines, its left column, its right column and its
  // bottom lines. Disabled and locked boxes let it pass (see the bindings).
  std::vector<QWidget*> order{quarter, year};
  for (const FrameFields& fields : FieldTable(form)) BuildFrame(fields, frames, order);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  body->addWidget(frames, 1);
  body->addWidget(Bound<QScrollBar, ScrollBarBinding>(form.VScroll1, page));
  layout->addLayout(body, 1);
  return page;
}

}  // namespace kepqt
