/*
 * Asks every question there is about the glyphs on screen and drops the answers: the calls only
 * have to return. One reading is taken of each visible surface and handed to the text, description
 * and inspector functions. The widget then gets the tooltip, menu and key events a user would
 * cause, placed by that same reading, and its accessibility tree is walked. The windows must be
 * shown and painted beforehand, and the count returned tells a caller whether anything was there
 * to ask.
 */
#include "ask_every_glyph.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "platform/inspect/internal/glyph_facts.h"
#include "platform/inspect/internal/inspector_window.h"
#include "platform/inspect/internal/surface_inspector.h"
#include "platform/inspect/internal/surface_record.h"
#include "robustness_support.h"

namespace robustness {

namespace {

// Glyph boxes are counted from inside a frame's border, so the contents origin is added. With
// contents at (2, 2), a box from (10, 30) to (20, 50) gives (17, 42).
QPoint WidgetPointOf(const QWidget& widget, const gdi::RECT& box) {
  const auto* frame = dynamic_cast<const QFrame*>(&widget);
  const QPoint origin = frame != nullptr ? frame->contentsRect().topLeft() : QPoint(0, 0);
  return origin + QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

// The mouse resting on each glyph, as the toolkit asks for its tooltip.
void HoverEachGlyph(QWidget& widget, const forms::internal::SurfaceReading& reading) {
  for (const gdi::internal::DrawnGlyph& glyph : reading.glyphs) {
    const QPoint point = WidgetPointOf(widget, glyph.box);
    QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
    // sendEvent delivers before it returns, so the event can live on the stack and no tooltip
    // delay has to pass.
    QApplication::sendEvent(&widget, &help);
  }
}

// Every entry of the surface's menu, and Ctrl+C.
void CopyEveryWay(QWidget& widget) {
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(1, 1), widget.mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(&widget, &open);
  // Found by object name among the widget's children: a menu with another name or parent would be
  // passed over silently.
  for (QMenu* menu : widget.findChildren<QMenu*>(QStringLiteral("surfaceMenu"))) {
    for (QAction* action : menu->actions()) action->trigger();
    // trigger() does not close the menu as a click would.
    menu->close();
  }
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(&widget, &copy);
}

// A screen reader walking the tree: every name and description, every cell of a table, and
// cells beyond the table's edges.
void ReadAloud(QAccessibleInterface* node, int depth) {
  // The widget is depth 0, so at most five levels are read.
  if (node == nullptr || depth > 4) return;
  (void)node->text(QAccessible::Name);
  (void)node->text(QAccessible::Description);
  if (QAccessibleTextInterface* text = node->textInterface())
    (void)text->text(0, text->characterCount());
  // The toolkit's own lists and views answer for themselves.
  const bool ours = qobject_cast<QAbstractItemView*>(node->object()) == nullptr;
  if (QAccessibleTableInterface* table = ours ? node->tableInterface() : nullptr) {
    const int rows = table->rowCount(), columns = table->columnCount();
    // Starts at -1 and runs through the count itself: a table of 2 rows and 3 columns is asked for
    // 4 x 5 = 20 cells, the outer ones possibly null.
    for (int row = -1; row <= rows; ++row) {
      (void)table->rowDescription(row);
      for (int column = -1; column <= columns; ++column) {
        if (QAccessibleInterface* cell = table->cellAt(row, column))
          (void)cell->text(QAccessible::Description);
      }
    }
    for (int column = -1; column <= columns; ++column) (void)table->columnDescription(column);
  }
  for (int i = 0; i < node->childCount(); ++i) ReadAloud(node->child(i), depth + 1);
}

}  // namespace

size_t AskEveryGlyph() {
  size_t asked = 0;
  // The list is made before the loop, so windows created on the way are not visited in this call.
  for (QWidget* widget : QApplication::allWidgets()) {
    forms::Surface* surface = forms::internal::SurfaceShownBy(widget);
    if (surface == nullptr || !widget->isVisible()) continue;
    const forms::internal::SurfaceReading reading = forms::internal::ReadingOf(*surface);
    (void)forms::internal::TextOf(reading);
    (void)forms::internal::HexOf(reading);
    (void)forms::internal::HtmlOf(reading);
    if (const auto* names = forms::internal::EntityNamesOf(*surface))
      (void)forms::internal::EntityTextOf(reading, *names);
    const auto* names = forms::internal::EntityNamesOf(*surface);
    for (size_t glyph = 0; glyph < reading.glyphs.size(); ++glyph) {
      (void)forms::internal::DescriptionOf(reading, glyph);
      (void)forms::internal::FactsOf(reading, glyph, names);
    }
    // The inspector window, shown for the first glyph and then moved to the last.
    if (!reading.glyphs.empty()) {
      forms::internal::InspectGlyph(reading, 0, names);
      // An empty reading would wrap size() - 1 to a huge index, hence the check; with one glyph
      // both calls name glyph 0.
      forms::internal::InspectGlyph(reading, reading.glyphs.size() - 1, names);
    }
    HoverEachGlyph(*widget, reading);
    CopyEveryWay(*widget);
    ReadAloud(QAccessible::queryAccessibleInterface(widget), 0);
    asked += reading.glyphs.size();
  }
  ProcessEvents();
  return asked;
}

}  // namespace robustness
