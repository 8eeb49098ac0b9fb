/*
 * Finds a form's widgets through its visible window, sends them mouse and key events, and measures
 * pictures and list boxes. A form has to be shown before Click or ClickListEntry can reach its
 * controls. A failed ASSERT ends just the helper it stands in, and the calling test runs on.
 * LayerCellHeight gives the unit by which ExpectWholeEntries judges a list, and
 * ExpectEveryEntryShown builds on that check.
 */
#include "support/form_driver.h"

#include <QMap>
#include <QScrollBar>

namespace test_support {

QWidget* WindowOf(const forms::Form& form) {
  const QString title = QString::fromStdString(form.Caption());
  // Titles are compared exactly; if two visible windows share one, the first in Qt's list is
  // taken.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

// The name "Cell" with index 3 gives "Cell(3)"; kNoIndex leaves the bare name.
QString ObjectName(std::string_view name, int16_t index) {
  QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
  if (index != forms::kNoIndex) objectName += QStringLiteral("(%1)").arg(index);
  return objectName;
}

void Click(const forms::Form& form, const QString& objectName) {
  QWidget* widget = FindWidget(form, objectName);
  ASSERT_NE(widget, nullptr) << objectName.toStdString();
  QTest::mouseClick(widget, Qt::LeftButton);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr) << "no control has the keyboard focus";
  QTest::keyClick(focused, key, modifiers);
}

QString FocusedName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused->objectName() : QString();
}

void ClickListEntry(const forms::Form& form, const QString& objectName, int row) {
  auto* view = FindWidget<QAbstractItemView>(form, objectName);
  ASSERT_NE(view, nullptr) << objectName.toStdString();
  const QModelIndex entry = view->model()->index(row, 0);
  // Scrolling comes first because visualRect is relative to the current scroll position; an entry
  // out of view would put the click outside the viewport.
  view->scrollTo(entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
}

QImage ClientPicture(const forms::Surface& surface) {
  return forms::internal::SurfaceImage(surface)
      .copy(0, 0, surface.PixelWidth(), surface.PixelHeight())
      .convertToFormat(QImage::Format_RGB32);
}

QRgb Rgb(gdi::COLORREF color) { return gdi::internal::ToQRgb(forms::ResolveColor(color)); }

// Pixels of `area` beyond an image are copied as zero, so it should lie inside both pictures.
bool SameRegion(const QImage& a, const QImage& b, const QRect& area) {
  return a.copy(area).convertToFormat(QImage::Format_RGB32) ==
         b.copy(area).convertToFormat(QImage::Format_RGB32);
}

QRgb DominantColour(QWidget* widget) {
  QImage picture(widget->size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  widget->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  QMap<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  }
  QRgb best = 0;
  int bestCount = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    // On a tie the numerically lowest colour stays, since the map runs in ascending key order.
    if (it.value() > bestCount) {
      best = it.key();
      bestCount = it.value();
    }
  }
  return best;
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect DottedRectangleAdded(const QImage& before, const QImage& after) {
  if (before.size() != after.size()) return {};
  const auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
  QRect bounds;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (changed(x, y)) bounds |= QRect(x, y, 1, 1);
    }
  }
  // No change leaves a null rectangle, which ends here too; below three pixels there is no inside
  // to tell from the outline.
  if (bounds.width() < 3 || bounds.height() < 3) return {};
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
      const bool edgeRow = y == bounds.top() || y == bounds.bottom();
      const bool edgeColumn = x == bounds.left() || x == bounds.right();
      if (!changed(x, y)) continue;
      if (!edgeRow && !edgeColumn) return {};
      // Looking right and down meets each neighbouring pair once. In a 5 by 3 outline, dots at x
      // 0, 2 and 4 of the top and bottom rows pass; one more at x 1 gives null.
      if (edgeRow && x < bounds.right() && changed(x + 1, y)) return {};
      if (edgeColumn && y < bounds.bottom() && changed(x, y + 1)) return {};
    }
  }
  return bounds;
}

int LayerCellHeight(const forms::StdFont& font) {
  forms::Surface probe(1, 1);
  forms::StdFont& measured = probe.Font();
  measured.SetName(font.Name());
  measured.SetCharset(font.Charset());
  measured.SetSize(font.Size());
  measured.SetWeight(font.Weight());
  measured.SetItalic(font.Italic());
  measured.SetUnderline(font.Underline());
  measured.SetStrikethrough(font.Strikethrough());
  // Set before CurrentY is read, so that the line's advance comes back in pixels.
  probe.SetScaleMode(forms::ScaleMode::kPixels);
  probe.PrintLine();
  return int(probe.CurrentY());
}

void ExpectWholeEntries(forms::Control& control, const QAbstractItemView& list) {
  const int entry = LayerCellHeight(control.ControlFont());
  ASSERT_GT(entry, 0);
  const int rows = list.model()->rowCount();
  if (rows > 0) {
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), entry);
  }
  const int inner = list.viewport()->height();
  // A horizontal scroll bar would take its height from the viewport and break this equality.
  EXPECT_EQ(inner, list.height() - 2 * list.frameWidth()) << "no horizontal scroll bar";
  EXPECT_EQ(inner % entry, 0) << "whole entries: " << inner << " / " << entry;
  // With entries of 16 in an inner height of 48, three rows need no bar, while four need 64 and
  // must show one.
  EXPECT_EQ(list.verticalScrollBar()->isVisible(), rows * entry > inner)
      << rows << " entries of " << entry << " in " << inner;
}

void ExpectEveryEntryShown(forms::Form& form, const char* name, int count) {
  auto* list = FindWidget<QAbstractItemView>(form, name);
  ASSERT_NE(list, nullptr);
  ExpectWholeEntries(form.ControlNamed(name), *list);
  EXPECT_FALSE(list->verticalScrollBar()->isVisible());
  // Probes the viewport's lowest pixel row: empty space there gives row -1, so a box taller than
  // its entries fails unless `count` is 0.
  EXPECT_EQ(list->indexAt(QPoint(1, list->viewport()->height() - 1)).row(), count - 1);
}

}  // namespace test_support
