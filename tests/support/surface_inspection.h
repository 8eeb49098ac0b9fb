// Asking a surface what it shows, as a user does: resting the mouse on a glyph (the tooltip),
// the right-click menu and the clipboard; and the faces the drawing layer realizes, so that
// expected tooltips are relations to the installed fonts rather than literals.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/inspect/internal/surface_record.h"

namespace test_support {

// The family the drawing layer draws `face` in for `charset`.
inline std::string FamilyFor(const std::string& face, uint8_t charset) {
  gdi::LOGFONTA record;
  record.lfHeight = -19;
  record.lfCharSet = charset;
  gdi::SetFaceName(record, face);
  const gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  gdi::diagnostics::RealizedFont realized;
  gdi::diagnostics::DescribeFont(font, &realized);
  gdi::DeleteObject(font);
  return realized.family;
}

// The tooltip's face line: the face, and the family that drew it where that is another.
inline std::string FaceLine(const std::string& face, uint8_t charset) {
  const std::string family = FamilyFor(face, charset);
  return QString::fromStdString(family).compare(QString::fromStdString(face),
                                                Qt::CaseInsensitive) == 0
             ? face
             : face + ", drawn with " + family;
}

// The centre of the first recorded glyph that `match` accepts, in surface pixels.
inline QPoint GlyphCentre(const forms::Surface& surface,
                          const std::function<bool(const gdi::internal::DrawnGlyph&)>& match) {
  for (const auto& glyph : forms::internal::ReadingOf(surface).glyphs) {
    if (match(glyph))
      return QPoint((glyph.box.left + glyph.box.right) / 2, (glyph.box.top + glyph.box.bottom) / 2);
  }
  ADD_FAILURE() << "no such glyph recorded";
  return QPoint(-1, -1);
}

inline auto DrawnFrom(std::string bytes) {
  return [bytes](const gdi::internal::DrawnGlyph& glyph) {
    return glyph.way == gdi::internal::TextWay::kCharset && glyph.bytes == bytes;
  };
}

inline auto Printed(char32_t character) {
  return [character](const gdi::internal::DrawnGlyph& glyph) {
    return glyph.way == gdi::internal::TextWay::kSystemCodePage && glyph.printed == character;
  };
}

// Where a surface point lies in the widget that shows it (inside a picture box's border).
inline QPoint InWidget(QWidget* widget, QPoint surfacePoint) {
  const auto* frame = dynamic_cast<const QFrame*>(widget);
  return frame != nullptr ? surfacePoint + frame->contentsRect().topLeft() : surfacePoint;
}

// Rests the mouse at `surfacePoint` and returns the tooltip's lines (none if none shows).
inline std::vector<std::string> TooltipLines(QWidget* widget, QPoint surfacePoint) {
  // Qt hides a tooltip after a delay; the last one goes at once, so only a new one shows.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qstrcmp(top->metaObject()->className(), "QTipLabel") == 0) top->hide();
  }
  const QPoint at = InWidget(widget, surfacePoint);
  QTest::mouseMove(widget, at);
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &help);
  std::vector<std::string> lines;
  if (!QToolTip::isVisible()) return lines;
  for (const QString& line : QToolTip::text().split(QLatin1Char('\n')))
    lines.push_back(line.toStdString());
  return lines;
}

// Opens the right-click menu at `surfacePoint`; the entries' texts, and the one named
// `choose` triggered (if given).
inline QStringList ContextMenu(QWidget* widget, QPoint surfacePoint, const QString& choose = {}) {
  const QPoint at = InWidget(widget, surfacePoint);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QStringList entries;
  if (menu == nullptr) return entries;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    entries.push_back(action->text());
    if (action->text() == choose) action->trigger();
  }
  menu->close();
  return entries;
}

inline std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

// The window with the tooltip drawn over it where it shows, for a picture.
inline QImage WindowWithTooltip(QWidget* window) {
  QImage picture = window->grab().toImage();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || qstrcmp(top->metaObject()->className(), "QTipLabel") != 0) continue;
    const QPoint at = window->mapFromGlobal(top->mapToGlobal(QPoint(0, 0)));
    QImage grown(picture.size().expandedTo(QSize(at.x() + top->width(), at.y() + top->height())),
                 QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter painter(&grown);
    painter.drawImage(0, 0, picture);
    painter.drawPixmap(at, top->grab());
    painter.end();
    picture = grown;
  }
  return picture;
}

// The accessible children of `parent` with the role.
inline std::vector<QAccessibleInterface*> ChildrenWithRole(QAccessibleInterface* parent,
                                                           QAccessible::Role role) {
  std::vector<QAccessibleInterface*> found;
  for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child != nullptr && child->role() == role) found.push_back(child);
  }
  return found;
}

// The accessible names of every control in the window, by object name.
inline std::map<std::string, std::string> AccessibleNames(QWidget* window) {
  std::map<std::string, std::string> names;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
      continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible != nullptr)
      names[widget->objectName().toStdString()] = accessible->text(QAccessible::Name).toStdString();
  }
  return names;
}

}  // namespace test_support
