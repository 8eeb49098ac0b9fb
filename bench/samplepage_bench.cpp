// The sample page from creating its window to the page painted and shown, against the same
// page written as a plain Qt program would write it, and (for the record) a bare Qt window of
// the same size created, shown and painted once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <time.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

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

// Creates the sample page, waits until it has been painted, and returns the form (null if it
// was not shown and painted).
std::unique_ptr<samplepage::Form1> ShowSamplePage() {
  auto form = std::make_unique<samplepage::Form1>();
  form->Load();
  QWidget* window = ShownWindowTitled(QStringLiteral("samplepage"));
  PaintCounter counter;
  if (window) window->installEventFilter(&counter);
  if (!window || !WaitUntilPainted(window, counter)) return nullptr;
  window->removeEventFilter(&counter);
  return form;
}

// Lets a closed window's widgets go, as an event loop would, outside the time measured.
void LetGo() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BM_SamplePageFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto form = ShowSamplePage();
    if (form == nullptr) {
      state.SkipWithError("the sample page was not shown and painted");
      break;
    }
    state.PauseTiming();
    form.reset();
    LetGo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SamplePageFirstPaint)->Unit(benchmark::kMicrosecond);

// One piece of the page as a Qt program draws it: a string at a baseline, in a face at an em
// size in pixels. The faces are those the platform resolves the page's names to (Liberation for
// the Microsoft faces, IPAPGothic for the Japanese one, Standard Symbols PS for Symbol's suit
// marks, Symbola for the Wingdings pictures), the sizes
// those of the page's points at 96 dpi, the strings the page's characters in Unicode.
struct PlainRun {
  const char* family;
  int pixelSize;
  QRgb colour;
  bool underline;
  bool italic;
  int x;
  int baseline;
  const char* text;  // UTF-8
};

constexpr QRgb kBlack = 0x000000;
// clang-format off
constexpr std::array<PlainRun, 24> kPlainPage{{
  {"IPAPGothic",       21, kBlack,   false, false, 15,  40, "カード "},
  {"Standard Symbols PS", 25, 0x000040, false, false, 75,  34, "\u2660"},
  {"Liberation Mono",  21, kBlack,   false, false, 105, 40, "KQ63"},
  {"Standard Symbols PS", 25, 0xFF0000, false, false, 162, 34, "\u2665"},
  {"Liberation Mono",  21, kBlack,   false, false, 192, 40, "AJ742"},
  {"Standard Symbols PS", 25, 0xFF00FF, false, false, 264, 34, "\u2666"},
  {"Liberation Mono",  21, kBlack,   false, false, 294, 40, "T4"},
  {"Standard Symbols PS", 25, 0x00A000, false, false, 326, 34, "\u2663"},
  {"Liberation Mono",  21, kBlack,   false, false, 356, 40, "65"},
  {"Liberation Serif", 21, kBlack,   false, false, 15,  66, "Wingdings: "},
  {"Symbola",          21, kBlack,   false, false, 120, 66, "\U0001F4ED"},
  {"Symbola",          21, kBlack,   false, false, 150, 66, "\U0001F4ED"},
  {"Symbola",          21, 0x0000FF, false, false, 168, 66, "\u229E"},
  {"Symbola",          21, 0x0000FF, false, false, 196, 66, "\u229E"},
  {"Symbola",          21, 0xFF0000, false, false, 213, 66, "\U0001F668"},
  {"Liberation Sans",  21, kBlack,   false, false, 15,  89, "«Combien coûte ce vin?»  «Ça coûte €20.»"},
  {"Liberation Sans",  21, kBlack,   false, false, 15,  112, "“Hur mår du?” ——— “Bra!”"},
  {"Liberation Serif", 21, kBlack,   false, false, 15,  135, "Fenêtre de ‘Dernière main’ n'est pas ouverte."},
  {"Liberation Sans",  21, 0x0000FF, false, false, 15,  157, "Noçóes básicas de Bridge"},
  {"Liberation Sans",  21, kBlack,   false, false, 15,  180, "Geb"},
  {"Liberation Sans",  21, kBlack,   true,  false, 60,  180, "äu"},
  {"Liberation Sans",  21, kBlack,   false, false, 84,  180, "de"},
  {"Liberation Sans",  16, kBlack,   false, false, 115, 182, " [<bauen]"},
  {"Liberation Sans",  16, kBlack,   false, true,  177, 182, "n. -s, -,"},
}};
// clang-format on
constexpr PlainRun kPlainGloss{"IPAPGothic", 21, kBlack, false, false, 224, 180, "大建造物"};

// The page as a Qt program writes it: a window that draws its strings in paintEvent, and an END
// button.
class PlainPage : public QWidget {
 public:
  PlainPage() {
    setWindowTitle(QStringLiteral("samplepage"));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xE3, 0xE3, 0xE3));
    setPalette(colours);
    auto* end = new QPushButton(QStringLiteral("END"), this);
    end->setGeometry(7320 / forms::kTwipsPerPixel, 5415 / forms::kTwipsPerPixel,
                     1020 / forms::kTwipsPerPixel, 495 / forms::kTwipsPerPixel);
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(16);
    end->setFont(arial);
    connect(end, &QPushButton::clicked, this, &QWidget::close);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const PlainRun& run : kPlainPage) Draw(painter, run);
    Draw(painter, kPlainGloss);
  }

 private:
  static void Draw(QPainter& painter, const PlainRun& run) {
    QFont font(QString::fromUtf8(run.family));
    font.setPixelSize(run.pixelSize);
    font.setUnderline(run.underline);
    font.setItalic(run.italic);
    painter.setFont(font);
    painter.setPen(QColor(run.colour));
    painter.drawText(run.x, run.baseline, QString::fromUtf8(run.text));
  }
};

// A plain Qt window, created, shown and painted once per iteration, exactly as the sample page
// is measured above.
template <typename MakeWindow>
void MeasureQtWindowFirstPaint(benchmark::State& state, MakeWindow make, const char* failure) {
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = make();
    PaintCounter counter;
    window->installEventFilter(&counter);
    window->show();
    if (!WaitUntilPainted(window.get(), counter)) {
      state.SkipWithError(failure);
      break;
    }
    window->removeEventFilter(&counter);
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

void BM_SamplePageFirstPaint_PlainQt(benchmark::State& state) {
  MeasureQtWindowFirstPaint(
      state, [] { return std::make_unique<PlainPage>(); },
      "the plain page was not shown and painted");
}
BENCHMARK(BM_SamplePageFirstPaint_PlainQt)->Unit(benchmark::kMicrosecond);

void BM_BareQtWindowFirstPaint(benchmark::State& state) {
  MeasureQtWindowFirstPaint(
      state,
      [] {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(kClientWidth, kClientHeight);
        return window;
      },
      "the bare window was not shown and painted");
}
BENCHMARK(BM_BareQtWindowFirstPaint)->Unit(benchmark::kMicrosecond);

// The plain page created, shown and painted; null if it was not.
std::unique_ptr<PlainPage> ShowPlainPage() {
  auto window = std::make_unique<PlainPage>();
  PaintCounter counter;
  window->installEventFilter(&counter);
  window->show();
  if (!WaitUntilPainted(window.get(), counter)) return nullptr;
  window->removeEventFilter(&counter);
  return window;
}

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two sides as the loop below measures them, apart from the first showing of each: a
// profiler can count the instructions of these alone (--toggle-collect=*MeasuredSamplePage*).
[[gnu::noinline]] std::unique_ptr<samplepage::Form1> MeasuredSamplePage() {
  return ShowSamplePage();
}
[[gnu::noinline]] std::unique_ptr<PlainPage> MeasuredPlainPage() { return ShowPlainPage(); }

// The sample page and the plain Qt page in turn, A B A B, each from a fresh window: a burst of
// other work on a shared machine, or a cache warmed by one of them, falls on both alike, which
// five repetitions of one and then five of the other cannot promise. The figure is the median
// of the pairs' ratios of CPU time.
void BM_SamplePageFirstPaint_Interleaved(benchmark::State& state) {
  std::vector<double> ratios, page, plain;
  // Once each first, so that neither pays in the figures for the first faces of the process.
  ShowSamplePage().reset();
  ShowPlainPage().reset();
  LetGo();
  for (auto _ : state) {
    state.PauseTiming();
    const double pageStart = ThreadCpuMicroseconds();
    auto form = MeasuredSamplePage();
    const double pageTime = ThreadCpuMicroseconds() - pageStart;
    if (form == nullptr) {
      state.SkipWithError("the sample page was not shown and painted");
      break;
    }
    form.reset();
    LetGo();
    const double plainStart = ThreadCpuMicroseconds();
    auto window = MeasuredPlainPage();
    const double plainTime = ThreadCpuMicroseconds() - plainStart;
    if (window == nullptr) {
      state.SkipWithError("the plain page was not shown and painted");
      break;
    }
    window.reset();
    LetGo();
    page.push_back(pageTime);
    plain.push_back(plainTime);
    ratios.push_back(pageTime / plainTime);
    state.ResumeTiming();
  }
  state.counters["page_us"] = Median(page);
  state.counters["plain_us"] = Median(plain);
  state.counters["cpu_ratio"] = Median(ratios);
}
BENCHMARK(BM_SamplePageFirstPaint_Interleaved)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
