// Opening "Inspect glyph" as a user does, by a double-click on a cell of the charset grid: the
// first time, when the window is made, and again, when it is updated in place.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "charsetgrid/Form1.h"

namespace {

constexpr int kArialRow = 1;
// The middle of the cell of 0xE9, which the grid draws at (25 i + 40, 25 j - 15).
const QPoint kCellOfE9(25 * 9 + 40 + 6, 25 * 14 - 15 + 11);

QWidget* TopLevelNamed(const QString& title, const QString& objectName = {}) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowTitle() == title && (objectName.isEmpty() || top->objectName() == objectName))
      return top;
  }
  return nullptr;
}

void DoubleClick(QWidget* window, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonDblClick, at, window->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &event);
}

class Grid {
 public:
  Grid() {
    form_.Load();
    form_.Get<forms::ListBox>("Box").SetListIndex(kArialRow);
    window_ = TopLevelNamed(QStringLiteral("charsetgrid"));
  }
  QWidget* Window() const { return window_; }
  static QWidget* Inspector() {
    return TopLevelNamed(QStringLiteral("Inspect glyph"), QStringLiteral("inspectGlyph"));
  }

 private:
  charsetgrid::Form1 form_;
  QWidget* window_ = nullptr;
};

void BM_InspectorOpen(benchmark::State& state) {
  Grid grid;
  if (grid.Window() == nullptr) {
    state.SkipWithError("no charsetgrid window");
    return;
  }
  for (auto _ : state) {
    DoubleClick(grid.Window(), kCellOfE9);
    QWidget* inspector = Grid::Inspector();
    if (inspector == nullptr) {
      state.SkipWithError("no inspector opened");
      break;
    }
    state.PauseTiming();
    delete inspector;  // the next one is made anew, as at a program's first double-click
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InspectorOpen)->Unit(benchmark::kMillisecond);

void BM_InspectorUpdate(benchmark::State& state) {
  Grid grid;
  if (grid.Window() == nullptr) {
    state.SkipWithError("no charsetgrid window");
    return;
  }
  DoubleClick(grid.Window(), kCellOfE9);
  for (auto _ : state) DoubleClick(grid.Window(), kCellOfE9);
  delete Grid::Inspector();
}
BENCHMARK(BM_InspectorUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
