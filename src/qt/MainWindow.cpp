#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "window/frmKep.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"
#include "qt/MsgBoxDialog.h"
#include "qt/ParticularsPage.h"
#include "qt/RRNoDialog.h"
#include "qt/RowDialogs.h"
#include "qt/SelectFileDialog.h"
#include "qt/SheetView.h"
#include "qt/StartScreen.h"
#include "qt/TitleLabel.h"

namespace kepqt {

MainWindow::MainWindow(kep::frmKep& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  RegisterMsgBoxDialog();
  RegisterRowDialogs();
  RegisterSelectFileDialog();
  RegisterRRNoDialog();
  setMinimumSize(800, 560);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(BuildCommandRow());

  tabs_ = new QTabWidget(central);
  tabs_->setObjectName(QStringLiteral("tabKep"));
  tabs_->addTab(BuildStartScreen(form_), QString());
  tabs_->addTab(BuildParticularsPage(form_), QString());
  tabs_->addTab(BuildChallanTab(), QString());
  tabs_->addTab(BuildAnnexure1Tab(), QString());
  tabs_->addTab(BuildAnnexure2Tab(), QString());
  new TabStripBinding(tabs_, form_.tabKep);
  layout->addWidget(tabs_, 1);
  setCentralWidget(central);

  form_.CaptionChanged.Connect([this] { UpdateCaption(); });
  UpdateCaption();
  // The first thing to do is to choose the form: the list has the focus when
  // the window first shows.
  if (auto* forms = findChild<QWidget*>(QStringLiteral("cboform"))) forms->setFocus(Qt::OtherFocusReason);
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

// The form's title, then the commands. The hidden commands that code presses
// (cmdHiddenBack, cmdNext, cmdNext1, cmdNext2) have no place on screen.
QWidget* MainWindow::BuildCommandRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  // The title takes the spare width; while it is hidden the spacer does, so
  // that the commands stay together at the right.
  layout->addWidget(Bound<TitleLabel, LabelBinding>(form_.Label19, row), 1);
  layout->addStretch(0);
  for (forms::CommandButton* b :
       {&form_.cmdSave, &form_.cmdOpen, &form_.cmdCreate, &form_.cmdPrint, &form_.cmdHelp, &form_.CommandBack}) {
    auto* button = Bound<QPushButton, CommandButtonBinding>(*b, row);
    button->setMinimumWidth(84);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(button);
  }
  return row;
}

SheetView* MainWindow::AddGrid(forms::Sheet& sheet, QWidget* parent, int bindingOptions) {
  auto* view = new SheetView(sheet, parent, bindingOptions);
  view->setObjectName(ToQ(sheet.Name()));
  grids_.push_back(view);
  return view;
}

QWidget* MainWindow::GridPage(QWidget* grid, forms::CommandButton& insert, forms::CommandButton& remove) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(4);
  grid->setParent(page);
  layout->addWidget(grid, 1);
  auto* commands = new QHBoxLayout;
  for (forms::CommandButton* b : {&insert, &remove}) {
    auto* button = Bound<QPushButton, CommandButtonBinding>(*b, page);
    button->setMinimumWidth(110);
    commands->addWidget(button);
  }
  commands->addStretch();
  layout->addLayout(commands);
  return page;
}

QWidget* MainWindow::BuildChallanTab() {
  return GridPage(AddGrid(form_.sprChallan, nullptr), form_.cmdInsert1, form_.cmdDelete1);
}

// The four deductee grids share the tab; the one made visible for the
// statement's form is shown.
QWidget* MainWindow::BuildAnnexure1Tab() {
  annexures_ = new QStackedWidget;
  annexureSheets_ = {&form_.sprAnnexure24Q, &form_.sprAnnexure26Q, &form_.sprAnnexure27Q, &form_.sprAnnexure27EQ};
  for (forms::Sheet* sheet : annexureSheets_) {
    annexures_->addWidget(AddGrid(*sheet, annexures_, ControlBinding::NoVisibility));
    sheet->Observe([self = QPointer<MainWindow>(this)] {
      if (self) self->ShowVisibleAnnexure();
    });
  }
  ShowVisibleAnnexure();
  return GridPage(annexures_, form_.cmdInsert2, form_.cmdDelete2);
}

QWidget* MainWindow::BuildAnnexure2Tab() {
  return GridPage(AddGrid(form_.sprSalary, nullptr), form_.cmdInsert3, form_.cmdDelete3);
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
