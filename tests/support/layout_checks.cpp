/*
 * Compares a form's live Qt widgets with what a test expects of them. ExpectLayout runs the table
 * checks: the window, then each row, then the tab order over all the rows. The relation checks
 * need no table: AllControls gathers the named widgets through ControlsIn, and the checks compare
 * them with their container, their siblings, their own font or the focus chain. Table positions go
 * from twips to pixels before they meet a widget's geometry. An ASSERT ends only the function it
 * stands in, so a control that is not found does not stop the rows after it.
 */
#include "support/layout_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/font_cell.h"
#include "support/ink.h"

namespace test_support {

// Each of the four numbers is divided on its own and loses its fraction, so the right edge comes
// from the rounded left and the rounded width, not from rounding their sum.
QRect PixelRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  constexpr int kPerPixel = forms::kTwipsPerPixel;
  return QRect(left / kPerPixel, top / kPerPixel, width / kPerPixel, height / kPerPixel);
}

void ExpectWindow(forms::Form& form, const ExpectedWindow& expected) {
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

void ExpectControl(forms::Form& form, const ExpectedControl& row) {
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
    // With a design height of 100 pixels and a cell of 13, heights from 88 to 100 pass; 87 would
    // mean that one more entry had room.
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
  // QFontInfo gives the size of the font really in use, where QFont would only repeat what was
  // asked for.
  EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), forms::internal::PixelsFromPoints(row.fontSize));

  if (row.backColor != forms::kDefaultColor) {
    EXPECT_EQ(forms::ResolveColor(control.BackColor()), forms::ResolveColor(row.backColor));
    EXPECT_EQ(DominantColour(widget), Rgb(row.backColor));
  }
}

// Sorts pointers to the rows by tab index, then walks the focus chain and notes the names it
// meets. Widgets of the chain that are in no row are passed over. With a, b, c expected and a
// chain of a, x, c, b, the walk notes a, c, b and the comparison fails.
void ExpectTabOrder(forms::Form& form, std::span<const ExpectedControl> rows) {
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
  // The chain is a ring: the walk ends back at its start, or sooner once it has as many names as
  // expected.
  do {
    if (focusable.contains(widget)) actual << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != focusable.front() && actual.size() < expected.size());
  EXPECT_EQ(actual, expected);
}

QList<QWidget*> ControlsIn(QWidget* container) {
  QList<QWidget*> controls;
  for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Qt gives some helper widgets of its own names that begin with qt_, such as a scroll area's
    // viewport; unnamed children are skipped too.
    if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
      controls << child;
    }
  }
  return controls;
}

QList<QWidget*> AllControls(const forms::Form& form) {
  QList<QWidget*> controls = ControlsIn(WindowOf(form));
  // The list grows while it is walked, so the loop uses an index and reads the size anew each
  // time; the append could invalidate iterators. Frames inside frames are reached the same way. A
  // window with frame F and button B, where F holds C, gives F, B, C.
  for (qsizetype i = 0; i < controls.size(); ++i) {
    if (qobject_cast<QGroupBox*>(controls[i]) != nullptr) controls << ControlsIn(controls[i]);
  }
  return controls;
}

void ExpectControlsInsideTheirContainers(const forms::Form& form) {
  QWidget* window = WindowOf(form);
  ASSERT_NE(window, nullptr);
  const QList<QWidget*> controls = AllControls(form);
  ASSERT_FALSE(controls.isEmpty());
  for (QWidget* control : controls) {
    const QWidget* container = control->parentWidget();
    // geometry() is in the parent's coordinates and rect() starts at 0,0 there, so the two compare
    // without mapping.
    EXPECT_TRUE(container->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " reaches out of "
        << container->objectName().toStdString();
  }
}

// Siblings share one coordinate system, so pairs are formed only within one container. The pairs
// found must equal the allowed list exactly, order included: a listed pair that does not overlap
// fails too. Rectangles that merely adjoin do not intersect: one at x 0 with width 10 ends at
// pixel 9, and its neighbour may start at 10.
void ExpectNoOverlaps(const forms::Form& form, const QStringList& allowed) {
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

void ExpectControlsShowTheirFontsAndColours(forms::Form& form) {
  for (QWidget* widget : AllControls(form)) {
    const QString objectName = widget->objectName();
    SCOPED_TRACE(objectName.toStdString());
    const qsizetype open = objectName.indexOf('(');
    const std::string name = objectName.left(open).toStdString();
    const int16_t index = open < 0 ? forms::kNoIndex : int16_t(objectName.mid(open + 1).toInt());
    forms::Control& control = form.ControlNamed(name, index);
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(),
              forms::internal::PixelsFromPoints(control.ControlFont().Size()));
    // The size above is the realized one; the family is the one requested, so a substitute face
    // does not fail here.
    EXPECT_EQ(widget->font().family(), forms::internal::ToQFont(control.ControlFont()).family());
    if (control.BackColor() != forms::kDefaultColor) {
      EXPECT_EQ(DominantColour(widget), Rgb(control.BackColor()));
    }
  }
}

QString CaptionOf(const QWidget* control) {
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return QString();
}

void ExpectCaptionsFit(const forms::Form& form) {
  for (QWidget* control : AllControls(form)) {
    const QString caption = CaptionOf(control);
    if (caption.isEmpty()) continue;
    int room = control->width();
    // Only a checkable button gives up room to an indicator: at 100 pixels wide with an indicator
    // of 13, the text may take 87.
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable()) {
      room -= control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control);
    }
    EXPECT_LE(QFontMetrics(control->font()).horizontalAdvance(caption), room)
        << control->objectName().toStdString() << ": \"" << caption.toStdString() << "\" is cut";
  }
}

// Looks at every named control of the window, where ExpectTabOrder knows only its rows, so an
// extra control that takes Tab shows up as a difference.
void ExpectTabStops(const forms::Form& form, const QStringList& expected) {
  QList<QWidget*> focusable;
  for (QWidget* control : AllControls(form)) {
    if (control->focusPolicy() & Qt::TabFocus) focusable << control;
  }
  ASSERT_FALSE(expected.isEmpty());
  QWidget* first = FindWidget(form, expected.front());
  ASSERT_NE(first, nullptr) << expected.front().toStdString();
  QStringList actual;
  QWidget* widget = first;
  // The limit lets in one name more than there are focusable controls, then stops a walk that has
  // not come back to its start.
  do {
    if (focusable.contains(widget)) actual << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != first && actual.size() <= focusable.size());
  EXPECT_EQ(actual.join(' ').toStdString(), expected.join(' ').toStdString());
}

void ExpectLayout(forms::Form& form, const ExpectedWindow& window,
                  std::span<const ExpectedControl> rows) {
  ExpectWindow(form, window);
  for (const auto& row : rows) ExpectControl(form, row);
  ExpectTabOrder(form, rows);
}

}  // namespace test_support
