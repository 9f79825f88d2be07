#pragma once
// The main window on screen: the form's title and the command buttons along
// the top, and the tab strip with its five tabs. Each tab is built by a
// function of its own (the start screen and the Form tab in files of their own).

#include <QMainWindow>
#include <vector>

class QStackedWidget;
class QTabWidget;

namespace forms {
class CommandButton;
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
  QWidget* BuildChallanTab();
  QWidget* BuildAnnexure1Tab();
  QWidget* BuildAnnexure2Tab();
  // A grid tab: the grid (or a stack of grids) above its two row commands.
  QWidget* GridPage(QWidget* grid, forms::CommandButton& insert, forms::CommandButton& remove);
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
