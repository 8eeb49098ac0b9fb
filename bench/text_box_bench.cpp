// Pasting a long text into bytelab's hex box, which already holds its sample, as a user
// pastes it: the text on the clipboard, the cursor at the end, Ctrl+V, until the box has been
// painted. One line of N bytes with no space in it, and its twin of spaced hex ("4A 4B ...");
// a box must take either in time that grows with N, not N squared.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <string>

#include "bytelab/Form1.h"

namespace {

QPlainTextEdit* HexBox() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == QLatin1String("bytelab"))
      return top->findChild<QPlainTextEdit*>(QStringLiteral("TBox(1)"));
  }
  return nullptr;
}

enum class Shape { kOneWord, kSpacedHex };

QString LineOf(int64_t bytes, Shape shape) {
  const std::string unit = shape == Shape::kOneWord ? "0123456789ABCDEF" : "4A ";
  std::string line;
  line.reserve(size_t(bytes) + unit.size());
  while (int64_t(line.size()) < bytes) line += unit;
  line.resize(size_t(bytes));
  return QString::fromLatin1(line);
}

void PasteInto(benchmark::State& state, Shape shape) {
  bytelab::Form1 form;
  form.Load();
  auto& box = form.Get<forms::TextBox>("TBox", 1);
  const std::string sample = box.Text();
  QPlainTextEdit* widget = HexBox();
  if (widget == nullptr) {
    state.SkipWithError("no hex box shown");
    return;
  }
  QApplication::clipboard()->setText(LineOf(state.range(0), shape));
  widget->setFocus();
  for (auto _ : state) {
    state.PauseTiming();
    box.SetText(sample);
    widget->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    widget->repaint();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_TextBoxPaste_OneLine(benchmark::State& state) { PasteInto(state, Shape::kOneWord); }
void BM_TextBoxPaste_SpacedHex(benchmark::State& state) { PasteInto(state, Shape::kSpacedHex); }

BENCHMARK(BM_TextBoxPaste_OneLine)
    ->Arg(102400)
    ->Arg(1048576)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_TextBoxPaste_SpacedHex)
    ->Arg(102400)
    ->Arg(1048576)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

// A box left alone with its cursor blinking, for a second of wall time per iteration: the CPU
// time it takes is what an idle program costs the machine, and must not grow with the text.
// The offscreen platform does not blink a cursor the way a display does: run this one on an X
// server (QT_QPA_PLATFORM=xcb) to see the blink's cost.
void BM_TextBoxIdle_OneLine(benchmark::State& state) {
  bytelab::Form1 form;
  form.Load();
  QPlainTextEdit* widget = HexBox();
  if (widget == nullptr || !QTest::qWaitForWindowActive(widget->window())) {
    state.SkipWithError("no hex box shown and active");
    return;
  }
  form.Get<forms::TextBox>("TBox", 1).SetText(
      LineOf(state.range(0), Shape::kOneWord).toStdString());
  widget->setFocus();
  widget->moveCursor(QTextCursor::End);
  QTest::qWait(200);
  for (auto _ : state) {
    QEventLoop idle;
    QTimer::singleShot(1000, &idle, &QEventLoop::quit);
    idle.exec();
  }
}
BENCHMARK(BM_TextBoxIdle_OneLine)
    ->Arg(1024)
    ->Arg(1048576)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
