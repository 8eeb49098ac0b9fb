// The sample page from creating its window to the page painted and shown, against a bare Qt
// window of the same size created, shown and painted once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <memory>

#include "samplepage/Form1.h"

#include "platform/forms/surface.h"

namespace {

constexpr int kClientWidth = 8805 / forms::kTwipsPerPixel;
constexpr int kClientHeight = 6315 / forms::kTwipsPerPixel;

// Counts the paint events a window receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Waits until `window` is exposed and has been painted at least once.
bool WaitUntilPainted(QWidget* window, PaintCounter& counter) {
  if (!QTest::qWaitForWindowExposed(window)) return false;
  for (int round = 0; counter.paints == 0 && round < 1000; ++round) {
    QCoreApplication::processEvents();
  }
  return counter.paints > 0;
}

QWidget* ShownWindowTitled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  }
  return nullptr;
}

void BM_SamplePageFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<samplepage::Form1>();
    form->Load();
    QWidget* window = ShownWindowTitled(QStringLiteral("samplepage"));
    PaintCounter counter;
    if (window) window->installEventFilter(&counter);
    if (!window || !WaitUntilPainted(window, counter)) {
      state.SkipWithError("the sample page was not shown and painted");
      break;
    }
    window->removeEventFilter(&counter);
    state.PauseTiming();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SamplePageFirstPaint)->Unit(benchmark::kMicrosecond);

void BM_BareQtWindowFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kClientWidth, kClientHeight);
    PaintCounter counter;
    window->installEventFilter(&counter);
    window->show();
    if (!WaitUntilPainted(window.get(), counter)) {
      state.SkipWithError("the bare window was not shown and painted");
      break;
    }
    window->removeEventFilter(&counter);
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareQtWindowFirstPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
