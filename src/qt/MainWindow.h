#pragma once
// The main window on screen: the command buttons along the top and the tab
// strip with its five tabs, each built by a function of its own so that later
// tabs' contents slot in without touching the others.

#include <QMainWindow>
#include <vector>

class QStackedWidget;
class QTabWidget;

namespace forms {
class Sheet;
}
namespace kep {
class frmKep;
}

namespace kepqt {

class SheetView;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(kep::frmKep& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  QTabWidget* tabs() const { return tabs_; }
  // The grid bound to `sheet`, or nullptr.
  SheetView* ViewOf(const forms::Sheet& sheet) const;
  // The deductee grid Annexure I shows now.
  SheetView* CurrentAnnexure() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildCommandRow();
  QWidget* BuildStartTab();
  QWidget* BuildParticularsTab();
  QWidget* BuildChallanTab();
  QWidget* BuildAnnexure1Tab();
  QWidget* BuildAnnexure2Tab();
  SheetView* AddGrid(forms::Sheet& sheet, QWidget* parent, int bindingOptions = 0);
  void ShowVisibleAnnexure();
  void UpdateCaption();

  kep::frmKep& form_;
  QTabWidget* tabs_ = nullptr;
  QStackedWidget* annexures_ = nullptr;
  std::vector<forms::Sheet*> annexureSheets_;
  std::vector<SheetView*> grids_;
};

}  // namespace kepqt
