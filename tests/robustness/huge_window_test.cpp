// A sizable window stretched far past the screen and back, as a window manager or a script may
// do: what it holds afterwards is what it held before, give or take, not gigabytes of a picture
// nobody can see.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <memory>

#include "bytelab/Form1.h"
#include "robustness_support.h"
#include "samplepage/Form1.h"

namespace {

// The resident set from /proc/self/status, in kilobytes; -1 where it cannot be read.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}

QWidget* ShownWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return window;
  }
  return nullptr;
}

template <typename Program>
void StretchAndShrink() {
  auto form = std::make_unique<Program>();
  form->Load();
  robustness::ProcessEvents();
  QWidget* window = ShownWindow();
  ASSERT_NE(window, nullptr);
  const QSize normal = window->size();
  const long start = ResidentKilobytes();
  ASSERT_GT(start, 0);

  // A shown window learns its new size at once; the toolkit's own copy of the window waits for
  // the next paint, so it is not made at the huge size here.
  window->resize(30000, 30000);
  ASSERT_EQ(window->width(), 30000);
  window->resize(normal);
  robustness::ProcessEvents();

  constexpr long kAllowedKilobytes = 100 * 1024;
  EXPECT_LT(ResidentKilobytes() - start, kAllowedKilobytes);
}

TEST(HugeWindow, SamplepageStretchedAndBackHoldsLittleMore) {
  StretchAndShrink<samplepage::Form1>();
}

TEST(HugeWindow, BytelabStretchedAndBackHoldsLittleMore) { StretchAndShrink<bytelab::Form1>(); }

}  // namespace
