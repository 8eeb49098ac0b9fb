// Copying what bytelab shows in its largest case: a megabyte of entity text shown in the
// entity half, then each entry of the picture's right-click menu, as a user chooses it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>
#include <string>

#include "bytelab/Form1.h"

namespace {

const char* const kEntries[] = {"Copy text", "Copy bytes as hex", "Copy as entity text",
                                "Copy picture"};

QWidget* PictureWidget(const QString& objectName) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == QLatin1String("bytelab"))
      return top->findChild<QWidget*>(objectName);
  }
  return nullptr;
}

// Opens the picture's menu and chooses `entry`; false if the menu or the entry is missing.
bool Choose(QWidget* picture, const QString& entry) {
  const QPoint at(20, 15);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
  QApplication::sendEvent(picture, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return false;
  bool chosen = false;
  for (QAction* action : menu->actions()) {
    if (action->text() != entry) continue;
    action->trigger();
    chosen = true;
  }
  menu->close();
  return chosen;
}

void BM_BytelabCopyLargestCase(benchmark::State& state) {
  bytelab::Form1 form;
  form.Load();
  std::string megabyte;
  while (megabyte.size() < (1u << 20)) megabyte += "Qu&eacute; tal? &iquest;";
  form.Get<forms::TextBox>("TBox", 2).SetText(megabyte);
  form.cmdDo_Click(2);
  QWidget* picture = PictureWidget(QStringLiteral("pic(2)"));
  const QString entry = QString::fromLatin1(kEntries[state.range(0)]);
  state.SetLabel(kEntries[state.range(0)]);
  for (auto _ : state) {
    if (picture == nullptr || !Choose(picture, entry)) {
      state.SkipWithError("no such menu entry on pic(2)");
      break;
    }
  }
}
BENCHMARK(BM_BytelabCopyLargestCase)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
