// Driving a program's window from a test as a user would: its widgets found by object name,
// clicks on buttons and list entries, its layout against the program's control table, and the
// pixels of a picture. Header-only, since it needs Qt Test, which only the test binaries link.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QMap>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/font_cell.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/std_font.h"
#include "platform/forms/surface.h"
#include "platform/gdi/internal/image_dc.h"
#include "support/ink.h"

// Object names read as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace test_support {

// The form's top-level window: the visible one with its title.
inline QWidget* WindowOf(const forms::Form& form) {
  const QString title = QString::fromStdString(form.Caption());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

// A program's window after its start (Form_Load, then shown), exposed on the screen.
template <class MainForm>
class LoadedWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.Load();
    window = WindowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  MainForm form;
  QWidget* window = nullptr;
};

template <class W = QWidget>
W* FindWidget(const forms::Form& form, const QString& objectName) {
  QWidget* window = WindowOf(form);
  return window ? window->findChild<W*>(objectName) : nullptr;
}

inline QString ObjectName(std::string_view name, int16_t index) {
  QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
  if (index != forms::kNoIndex) objectName += QStringLiteral("(%1)").arg(index);
  return objectName;
}

// Presses and releases the left button in the middle of the widget.
inline void Click(const forms::Form& form, const QString& objectName) {
  QWidget* widget = FindWidget(form, objectName);
  ASSERT_NE(widget, nullptr) << objectName.toStdString();
  QTest::mouseClick(widget, Qt::LeftButton);
}

// Presses and releases a key where the keyboard focus is, as a user typing would.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr) << "no control has the keyboard focus";
  QTest::keyClick(focused, key, modifiers);
}

inline QString FocusedName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused->objectName() : QString();
}

// Scrolls the list to the entry and clicks it.
inline void ClickListEntry(const forms::Form& form, const QString& objectName, int row) {
  auto* view = FindWidget<QAbstractItemView>(form, objectName);
  ASSERT_NE(view, nullptr) << objectName.toStdString();
  const QModelIndex entry = view->model()->index(row, 0);
  view->scrollTo(entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
}

// ---- pictures ----

// What the surface shows now: its backing image keeps more after a shrink.
inline QImage ClientPicture(const forms::Surface& surface) {
  return forms::internal::SurfaceImage(surface)
      .copy(0, 0, surface.PixelWidth(), surface.PixelHeight())
      .convertToFormat(QImage::Format_RGB32);
}

inline QRgb Rgb(gdi::COLORREF color) { return gdi::internal::ToQRgb(forms::ResolveColor(color)); }

inline bool SameRegion(const QImage& a, const QImage& b, const QRect& area) {
  return a.copy(area).convertToFormat(QImage::Format_RGB32) ==
         b.copy(area).convertToFormat(QImage::Format_RGB32);
}

// The colour that most of the widget's own picture shows, without its children (a frame is
// mostly covered by the controls it holds). Opaque, as Rgb gives it.
inline QRgb DominantColour(QWidget* widget) {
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
    if (it.value() > bestCount) {
      best = it.key();
      bestCount = it.value();
    }
  }
  return best;
}

// What the widget shows now, as the screen would.
inline QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The focus cue that appeared between two pictures of a widget: the changed pixels lie on the
// outline of a rectangle, and no two of them touch along it (a dotted line). Null if nothing
// changed or the change is anything else.
inline QRect DottedRectangleAdded(const QImage& before, const QImage& after) {
  if (before.size() != after.size()) return {};
  const auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
  QRect bounds;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (changed(x, y)) bounds |= QRect(x, y, 1, 1);
    }
  }
  if (bounds.width() < 3 || bounds.height() < 3) return {};
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
      const bool edgeRow = y == bounds.top() || y == bounds.bottom();
      const bool edgeColumn = x == bounds.left() || x == bounds.right();
      if (!changed(x, y)) continue;
      if (!edgeRow && !edgeColumn) return {};
      if (edgeRow && x < bounds.right() && changed(x + 1, y)) return {};
      if (edgeColumn && y < bounds.bottom() && changed(x, y + 1)) return {};
    }
  }
  return bounds;
}

// ---- list boxes ----

// The cell height of a font as the drawing layer realizes it: what Print's new line moves by.
inline int LayerCellHeight(const forms::StdFont& font) {
  forms::Surface probe(1, 1);
  forms::StdFont& measured = probe.Font();
  measured.SetName(font.Name());
  measured.SetCharset(font.Charset());
  measured.SetSize(font.Size());
  measured.SetWeight(font.Weight());
  measured.SetItalic(font.Italic());
  measured.SetUnderline(font.Underline());
  measured.SetStrikethrough(font.Strikethrough());
  probe.SetScaleMode(forms::ScaleMode::kPixels);
  probe.PrintLine();
  return int(probe.CurrentY());
}

// A list box entry is one cell of the list's font high; the box shows whole entries only, and
// scrolls only when its entries do not fit.
inline void ExpectWholeEntries(forms::Control& control, const QAbstractItemView& list) {
  const int entry = LayerCellHeight(control.ControlFont());
  ASSERT_GT(entry, 0);
  const int rows = list.model()->rowCount();
  if (rows > 0) {
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), entry);
  }
  const int inner = list.viewport()->height();
  EXPECT_EQ(inner, list.height() - 2 * list.frameWidth()) << "no horizontal scroll bar";
  EXPECT_EQ(inner % entry, 0) << "whole entries: " << inner << " / " << entry;
  EXPECT_EQ(list.verticalScrollBar()->isVisible(), rows * entry > inner)
      << rows << " entries of " << entry << " in " << inner;
}

// The list box `name` shows all of its `count` entries whole, with no scroll bar: its last
// visible row is the last entry.
inline void ExpectEveryEntryShown(forms::Form& form, const char* name, int count) {
  auto* list = FindWidget<QAbstractItemView>(form, name);
  ASSERT_NE(list, nullptr);
  ExpectWholeEntries(form.ControlNamed(name), *list);
  EXPECT_FALSE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(list->indexAt(QPoint(1, list->viewport()->height() - 1)).row(), count - 1);
}

// ---- layout ----

// A window as its table gives it; sizes in twips.
struct ExpectedWindow {
  const char* title;
  int32_t clientWidth, clientHeight;
  gdi::COLORREF backColor;
  const char* fontName;  // nullptr: not checked
  float fontSize;
  uint8_t charset;
};

// One row of a control table as a test expects it; positions in twips.
struct ExpectedControl {
  const char* name;
  int16_t index;
  const char* container;  // object name of the frame holding it, or "" for the window
  const char* caption;
  int32_t left, top, width, height;
  const char* fontName;  // nullptr: not checked
  float fontSize;
  uint8_t charset;
  int16_t tabIndex;
  int value;                // option buttons: 1 selected, 0 not; -1 where it does not apply
  gdi::COLORREF backColor;  // kDefaultColor: the kind's own, not checked
};

inline QRect PixelRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  constexpr int kPerPixel = forms::kTwipsPerPixel;
  return QRect(left / kPerPixel, top / kPerPixel, width / kPerPixel, height / kPerPixel);
}

inline void ExpectWindow(forms::Form& form, const ExpectedWindow& expected) {
  QWidget* window = WindowOf(form);
  ASSERT_NE(window, nullptr) << expected.title;
  EXPECT_EQ(window->windowTitle().toStdString(), expected.title);
  const QSize client(expected.clientWidth / forms::kTwipsPerPixel,
                     expected.clientHeight / forms::kTwipsPerPixel);
  EXPECT_EQ(window->size(), client);
  EXPECT_EQ(window->minimumSize(), client) << "the user cannot resize the window";
  EXPECT_EQ(window->maximumSize(), client) << "the user cannot resize the window";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form.Width(), expected.clientWidth + 2 * forms::kFrameSideTwips);
  if (expected.fontName) {
    EXPECT_EQ(form.Font().Name(), expected.fontName);
    EXPECT_FLOAT_EQ(form.Font().Size(), expected.fontSize);
    EXPECT_EQ(form.Font().Weight(), 400);
    EXPECT_EQ(form.Font().Charset(), expected.charset);
  }

  const QImage picture = ClientPicture(form);
  EXPECT_EQ(picture.size(), client);
  EXPECT_EQ(InkPixels(picture, picture.rect(), Rgb(expected.backColor)), 0)
      << "the window opens empty, in its background colour";
}

inline void ExpectControl(forms::Form& form, const ExpectedControl& row) {
  const QString objectName = ObjectName(row.name, row.index);
  SCOPED_TRACE(objectName.toStdString());
  QWidget* widget = FindWidget(form, objectName);
  ASSERT_NE(widget, nullptr);
  if (*row.container) {
    EXPECT_EQ(widget->parentWidget()->objectName(), row.container);
  }
  const QRect designed = PixelRect(row.left, row.top, row.width, row.height);
  if (auto* list = qobject_cast<QAbstractItemView*>(widget)) {
    // Rounded down to whole entries, so within one entry of the table's height.
    EXPECT_EQ(widget->geometry().topLeft(), designed.topLeft());
    EXPECT_EQ(widget->width(), designed.width());
    EXPECT_LE(widget->height(), designed.height());
    EXPECT_GT(
        widget->height(),
        designed.height() - LayerCellHeight(form.ControlNamed(row.name, row.index).ControlFont()));
    ExpectWholeEntries(form.ControlNamed(row.name, row.index), *list);
  } else {
    EXPECT_EQ(widget->geometry(), designed);
  }

  if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    EXPECT_EQ(frame->title(), QString::fromUtf8(row.caption));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
    if (row.value >= 0) {
      EXPECT_EQ(button->isChecked(), row.value == 1);
    }
  }

  forms::Control& control = form.ControlNamed(row.name, row.index);
  EXPECT_EQ(control.ControlFont().Name(), row.fontName);
  EXPECT_FLOAT_EQ(control.ControlFont().Size(), row.fontSize);
  EXPECT_EQ(control.ControlFont().Weight(), 400);
  EXPECT_FALSE(control.ControlFont().Italic() || control.ControlFont().Underline() ||
               control.ControlFont().Strikethrough());
  EXPECT_EQ(control.ControlFont().Charset(), row.charset);
  EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), forms::internal::PixelsFromPoints(row.fontSize));

  if (row.backColor != forms::kDefaultColor) {
    EXPECT_EQ(forms::ResolveColor(control.BackColor()), forms::ResolveColor(row.backColor));
    EXPECT_EQ(DominantColour(widget), Rgb(row.backColor));
  }
}

// The controls that take the focus follow one another in the focus chain by tab index.
inline void ExpectTabOrder(forms::Form& form, std::span<const ExpectedControl> rows) {
  std::vector<const ExpectedControl*> ordered;
  for (const auto& row : rows) ordered.push_back(&row);
  std::sort(ordered.begin(), ordered.end(),
            [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
  QStringList expected;
  QList<QWidget*> focusable;
  for (const auto* row : ordered) {
    QWidget* widget = FindWidget(form, ObjectName(row->name, row->index));
    ASSERT_NE(widget, nullptr);
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    expected << widget->objectName();
    focusable << widget;
  }
  ASSERT_FALSE(focusable.isEmpty());
  QStringList actual;
  QWidget* widget = focusable.front();
  do {
    if (focusable.contains(widget)) actual << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != focusable.front() && actual.size() < expected.size());
  EXPECT_EQ(actual, expected);
}

// ---- layout relations ----
// Checks of a window's layout that hold whatever its table says: they catch what a user would
// see go wrong (a control cut off, two controls on top of each other, Tab wandering) without a
// second copy of the table.

// The controls that `container` holds directly, in creation order.
inline QList<QWidget*> ControlsIn(QWidget* container) {
  QList<QWidget*> controls;
  for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
      controls << child;
    }
  }
  return controls;
}

// Every control of the window, frames first and then what each holds.
inline QList<QWidget*> AllControls(const forms::Form& form) {
  QList<QWidget*> controls = ControlsIn(WindowOf(form));
  for (qsizetype i = 0; i < controls.size(); ++i) {
    if (qobject_cast<QGroupBox*>(controls[i]) != nullptr) controls << ControlsIn(controls[i]);
  }
  return controls;
}

// Every control lies wholly inside its container: a frame, or the window's client area.
inline void ExpectControlsInsideTheirContainers(const forms::Form& form) {
  QWidget* window = WindowOf(form);
  ASSERT_NE(window, nullptr);
  const QList<QWidget*> controls = AllControls(form);
  ASSERT_FALSE(controls.isEmpty());
  for (QWidget* control : controls) {
    const QWidget* container = control->parentWidget();
    EXPECT_TRUE(container->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " reaches out of "
        << container->objectName().toStdString();
  }
}

// No two controls of one container overlap, but for the pairs listed ("a|b", in creation order)
// that the window's own design lets touch.
inline void ExpectNoOverlaps(const forms::Form& form, const QStringList& allowed = {}) {
  QList<QWidget*> containers{WindowOf(form)};
  for (QWidget* control : AllControls(form)) {
    if (qobject_cast<QGroupBox*>(control) != nullptr) containers << control;
  }
  QStringList overlapping;
  for (QWidget* container : containers) {
    const QList<QWidget*> controls = ControlsIn(container);
    for (qsizetype i = 0; i < controls.size(); ++i) {
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        if (controls[i]->geometry().intersects(controls[j]->geometry())) {
          overlapping << controls[i]->objectName() + "|" + controls[j]->objectName();
        }
      }
    }
  }
  EXPECT_EQ(overlapping.join(' ').toStdString(), allowed.join(' ').toStdString());
}

// Each control's widget shows the control's own font at its pixel size (96 dpi) and, where the
// control has a colour of its own, that background.
inline void ExpectControlsShowTheirFontsAndColours(forms::Form& form) {
  for (QWidget* widget : AllControls(form)) {
    const QString objectName = widget->objectName();
    SCOPED_TRACE(objectName.toStdString());
    const qsizetype open = objectName.indexOf('(');
    const std::string name = objectName.left(open).toStdString();
    const int16_t index = open < 0 ? forms::kNoIndex : int16_t(objectName.mid(open + 1).toInt());
    forms::Control& control = form.ControlNamed(name, index);
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(),
              forms::internal::PixelsFromPoints(control.ControlFont().Size()));
    EXPECT_EQ(widget->font().family(), forms::internal::ToQFont(control.ControlFont()).family());
    if (control.BackColor() != forms::kDefaultColor) {
      EXPECT_EQ(DominantColour(widget), Rgb(control.BackColor()));
    }
  }
}

// What a control's caption shows: a frame's title, a button's text; empty for other kinds.
inline QString CaptionOf(const QWidget* control) {
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return QString();
}

// Each caption can be read whole: its text, in the control's own font, fits the control (beside
// the indicator of an option button).
inline void ExpectCaptionsFit(const forms::Form& form) {
  for (QWidget* control : AllControls(form)) {
    const QString caption = CaptionOf(control);
    if (caption.isEmpty()) continue;
    int room = control->width();
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable()) {
      room -= control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control);
    }
    EXPECT_LE(QFontMetrics(control->font()).horizontalAdvance(caption), room)
        << control->objectName().toStdString() << ": \"" << caption.toStdString() << "\" is cut";
  }
}

// The tab order runs through the controls that take the focus in this order (by object name),
// from the first of them round to the first again. Tab itself stops once in each option group,
// at its selected button.
inline void ExpectTabStops(const forms::Form& form, const QStringList& expected) {
  QList<QWidget*> focusable;
  for (QWidget* control : AllControls(form)) {
    if (control->focusPolicy() & Qt::TabFocus) focusable << control;
  }
  ASSERT_FALSE(expected.isEmpty());
  QWidget* first = FindWidget(form, expected.front());
  ASSERT_NE(first, nullptr) << expected.front().toStdString();
  QStringList actual;
  QWidget* widget = first;
  do {
    if (focusable.contains(widget)) actual << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != first && actual.size() <= focusable.size());
  EXPECT_EQ(actual.join(' ').toStdString(), expected.join(' ').toStdString());
}

inline void ExpectLayout(forms::Form& form, const ExpectedWindow& window,
                         std::span<const ExpectedControl> rows) {
  ExpectWindow(form, window);
  for (const auto& row : rows) ExpectControl(form, row);
  ExpectTabOrder(form, rows);
}

}  // namespace test_support
