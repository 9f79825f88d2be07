#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/frmKep.h"
#include "qt/Bindings.h"
#include "qt/KeyFilter.h"
#include "qt/QtText.h"
#include "qt/SheetView.h"

namespace kepqt {

namespace {

template <typename Widget, typename Binding, typename Control>
Widget* Bound(Control& control, QWidget* parent = nullptr) {
  auto* w = new Widget(parent);
  w->setObjectName(ToQ(control.Name()));
  new Binding(w, control);
  return w;
}

}  // namespace

MainWindow::MainWindow(kep::frmKep& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  setMinimumSize(800, 560);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(BuildCommandRow());

  tabs_ = new QTabWidget(central);
  tabs_->setObjectName(QStringLiteral("tabKep"));
  tabs_->addTab(BuildStartTab(), QString());
  tabs_->addTab(BuildParticularsTab(), QString());
  tabs_->addTab(BuildChallanTab(), QString());
  tabs_->addTab(BuildAnnexure1Tab(), QString());
  tabs_->addTab(BuildAnnexure2Tab(), QString());
  new TabStripBinding(tabs_, form_.tabKep);
  layout->addWidget(tabs_, 1);
  setCentralWidget(central);

  form_.CaptionChanged.Connect([this] { UpdateCaption(); });
  UpdateCaption();
}

MainWindow::~MainWindow() { form_.CaptionChanged.Disconnect(); }

void MainWindow::UpdateCaption() { setWindowTitle(ToQ(form_.Caption())); }

// Closing the window asks the form, whose QueryUnload may keep it open.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (form_.Unload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

QWidget* MainWindow::BuildCommandRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (forms::CommandButton* b : {&form_.cmdSave, &form_.cmdOpen, &form_.cmdCreate, &form_.cmdPrint, &form_.cmdHelp}) {
    auto* button = Bound<QPushButton, CommandButtonBinding>(*b, row);
    button->setMinimumWidth(90);
    layout->addWidget(button);
  }
  layout->addStretch();
  return row;
}

QWidget* MainWindow::BuildStartTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* hint = new QLabel(QStringLiteral("Choose a form to prepare, or open a saved statement."), page);
  hint->setAlignment(Qt::AlignCenter);
  layout->addWidget(hint);
  return page;
}

QWidget* MainWindow::BuildParticularsTab() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  auto addCombo = [&](const char* caption, forms::ComboBox& box) {
    auto* combo = Bound<QComboBox, ComboBoxBinding>(box, page);
    combo->setMinimumWidth(320);
    combo->setMaxVisibleItems(20);
    form->addRow(QString::fromUtf8(caption), combo);
  };
  addCombo("Type of Deductor  *", form_.cboDedType);
  addCombo("State (deductor)", form_.cboState);
  addCombo("State (responsible person)", form_.cboStateRes);
  addCombo("State Government", form_.cboStateName);
  addCombo("Ministry", form_.cboMinistryName);
  auto* other = Bound<KeyLineEdit, TextBoxBinding>(form_.txtMinOther, page);
  other->setMinimumWidth(320);
  form->addRow(QStringLiteral("Ministry (other)"), other);
  return page;
}

SheetView* MainWindow::AddGrid(forms::Sheet& sheet, QWidget* parent, int bindingOptions) {
  auto* view = new SheetView(sheet, parent, bindingOptions);
  view->setObjectName(ToQ(sheet.Name()));
  grids_.push_back(view);
  return view;
}

QWidget* MainWindow::BuildChallanTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(AddGrid(form_.sprChallan, page));
  return page;
}

// The four deductee grids share the tab; the one made visible for the
// statement's form is shown.
QWidget* MainWindow::BuildAnnexure1Tab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  annexures_ = new QStackedWidget(page);
  annexureSheets_ = {&form_.sprAnnexure24Q, &form_.sprAnnexure26Q, &form_.sprAnnexure27Q, &form_.sprAnnexure27EQ};
  for (forms::Sheet* sheet : annexureSheets_) {
    annexures_->addWidget(AddGrid(*sheet, annexures_, ControlBinding::NoVisibility));
    sheet->Observe([self = QPointer<MainWindow>(this)] {
      if (self) self->ShowVisibleAnnexure();
    });
  }
  layout->addWidget(annexures_);
  ShowVisibleAnnexure();
  return page;
}

QWidget* MainWindow::BuildAnnexure2Tab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(AddGrid(form_.sprSalary, page));
  return page;
}

void MainWindow::ShowVisibleAnnexure() {
  int shown = 0;
  for (std::size_t i = 0; i < annexureSheets_.size(); ++i) {
    if (annexureSheets_[i]->Visible()) {
      shown = static_cast<int>(i);
      break;
    }
  }
  if (annexures_->currentIndex() != shown) annexures_->setCurrentIndex(shown);
}

SheetView* MainWindow::ViewOf(const forms::Sheet& sheet) const {
  for (SheetView* v : grids_)
    if (&v->sheet() == &sheet) return v;
  return nullptr;
}

SheetView* MainWindow::CurrentAnnexure() const { return static_cast<SheetView*>(annexures_->currentWidget()); }

}  // namespace kepqt
