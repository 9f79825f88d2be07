// A grid of 100,000 rows x 49 columns (three of them list cells) on screen at
// 1538 x 920: the time of one scroll step (the wheel's three rows, or one
// page) with its repaint, and of a jump to the far end. A frame of a smooth
// scroll has 16 ms. On a grid whose list columns are fitted to their items
// (a long list, as the challan serials', and a short list of every row's
// own, as a correction's update modes): the time of one typed edit, and of a
// command that works with redraw off and switches it back on, as a list pick
// does around its cell-lock pass.
//
// Run: kep_qt_bench   (Release build; offscreen platform)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "Screens.h"
#include "forms/Sheet.h"
#include "qt/SheetView.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kCols = 49;

std::unique_ptr<forms::Sheet> FilledSheet() {
  auto sheet = std::make_unique<forms::Sheet>("sprAnnexure27Q", kCols);
  sheet->SetRedraw(false);
  sheet->SetMaxRows(forms::Sheet::kNumberRow + kRows);
  for (int c = 1; c <= kCols; ++c) {
    sheet->SetText(forms::Sheet::kHeadingRow, c, "Heading of column " + std::to_string(c));
    sheet->SetText(forms::Sheet::kNoteRow, c, "(" + std::to_string(400 + c) + ")");
    sheet->SetText(forms::Sheet::kNumberRow, c, std::to_string(c));
    sheet->SetColWidth(c, 12);
  }
  // List cells, as in the deductee grids: the serial, the section and the reason.
  for (int c : {1, 6, 26}) sheet->SetColumnComboList(c, "Select\t192A\t193\t194\t194A\t194C");
  std::uint32_t x = 12345;
  for (int r = forms::Sheet::kFirstDataRow; r <= sheet->MaxRows(); ++r)
    for (int c = 1; c <= kCols; ++c) {
      x = x * 1103515245u + 12345u;
      sheet->SetText(r, c, std::string(10 + (x >> 16) % 11, static_cast<char>('A' + (x >> 20) % 26)));
    }
  sheet->SetRedraw(true);
  return sheet;
}

struct Screen {
  std::unique_ptr<forms::Sheet> sheet = FilledSheet();
  kepqt::SheetView view{*sheet};
  Screen() {
    view.resize(1538, 920);
    view.show();
    QApplication::processEvents();
  }
  // Paints what the last move left to paint, as the event loop would.
  void Paint() { QApplication::processEvents(); }
};

Screen& Shared() { return bench::SharedScreen<Screen>(); }

void Scroll(benchmark::State& state, QAbstractSlider::SliderAction forward, QAbstractSlider::SliderAction back) {
  Screen& s = Shared();
  QScrollBar* bar = s.view.verticalScrollBar();
  bar->setValue(kRows / 2);
  s.Paint();
  bool down = true;
  for (auto _ : state) {
    bar->triggerAction(down ? forward : back);
    s.Paint();
    down = !down;
  }
}

void BM_GridScrollStep(benchmark::State& state) {
  Scroll(state, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub);
}
BENCHMARK(BM_GridScrollStep)->Unit(benchmark::kMillisecond);

void BM_GridScrollPage(benchmark::State& state) {
  Scroll(state, QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub);
}
BENCHMARK(BM_GridScrollPage)->Unit(benchmark::kMillisecond);

void BM_GridJumpToEnd(benchmark::State& state) {
  Scroll(state, QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum);
}
BENCHMARK(BM_GridJumpToEnd)->Unit(benchmark::kMillisecond);

// The grid above with a list of 20,000 serials in column 2 and a list of its
// own in column 3 of every row.
struct ListScreen : Screen {
  ListScreen() {
    std::string serials = "Select";
    for (int i = 1; i <= 20'000; ++i) serials += "\t" + std::to_string(i);
    sheet->SetRedraw(false);
    sheet->SetColumnComboList(2, serials);
    for (int r = forms::Sheet::kFirstDataRow; r <= sheet->MaxRows(); ++r)
      sheet->SetComboList(r, 3, "Add\tUpdate\tNo Change\tPAN Update");
    sheet->SetRedraw(true);
    Paint();
  }
};

ListScreen& SharedLists() { return bench::SharedScreen<ListScreen>(); }

// A text typed into a cell on screen, with its repaint.
void BM_GridEdit(benchmark::State& state) {
  ListScreen& s = SharedLists();
  bool odd = false;
  for (auto _ : state) {
    s.sheet->UserEdit(forms::Sheet::kFirstDataRow + 5, 10, odd ? "EDITED" : "TYPED");
    s.Paint();
    odd = !odd;
  }
}
BENCHMARK(BM_GridEdit)->Unit(benchmark::kMicrosecond);

// Redraw off, one cell changed, redraw on, and the repaint.
void BM_GridRedrawBackOn(benchmark::State& state) {
  ListScreen& s = SharedLists();
  bool odd = false;
  for (auto _ : state) {
    s.sheet->SetRedraw(false);
    s.sheet->SetText(forms::Sheet::kFirstDataRow + 5, 10, odd ? "EDITED" : "TYPED");
    s.sheet->SetRedraw(true);
    s.Paint();
    odd = !odd;
  }
}
BENCHMARK(BM_GridRedrawBackOn)->Unit(benchmark::kMillisecond);

}  // namespace
