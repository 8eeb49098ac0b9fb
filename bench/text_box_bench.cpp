// Pasting a long text into bytelab's hex box, which already holds its sample, as a user
// pastes it: the text on the clipboard, the cursor at the end, Ctrl+V, until the box has been
// painted. One line of N bytes with no space in it, and its twin of spaced hex ("4A 4B ...");
// a box must take either in time that grows with N, not N squared.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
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

enum class Shape { OneWord, SpacedHex };

QString LineOf(int64_t bytes, Shape shape) {
  const std::string unit = shape == Shape::OneWord ? "0123456789ABCDEF" : "4A ";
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

void BM_TextBoxPaste_OneLine(benchmark::State& state) { PasteInto(state, Shape::OneWord); }
void BM_TextBoxPaste_SpacedHex(benchmark::State& state) { PasteInto(state, Shape::SpacedHex); }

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
