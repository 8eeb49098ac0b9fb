// Driving a program's window from a test as a user would: its widgets found by object name,
// clicks on buttons and list entries, list boxes showing whole entries, and the
// pixels of a picture. The layout checks are in layout_checks.h.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/std_font.h"
#include "platform/forms/surface.h"
#include "platform/gdi/internal/image_dc.h"
#include "support/ink.h"

// Object names read as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace test_support {

// The form's top-level window: the visible one with its title.
QWidget* WindowOf(const forms::Form& form);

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

QString ObjectName(std::string_view name, int16_t index);

// Presses and releases the left button in the middle of the widget.
void Click(const forms::Form& form, const QString& objectName);

// Presses and releases a key where the keyboard focus is, as a user typing would.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

QString FocusedName();

// Scrolls the list to the entry and clicks it.
void ClickListEntry(const forms::Form& form, const QString& objectName, int row);

// ---- pictures ----

// What the surface shows now: its backing image keeps more after a shrink.
QImage ClientPicture(const forms::Surface& surface);

QRgb Rgb(gdi::COLORREF color);

bool SameRegion(const QImage& a, const QImage& b, const QRect& area);

// The colour that most of the widget's own picture shows, without its children (a frame is
// mostly covered by the controls it holds). Opaque, as Rgb gives it.
QRgb DominantColour(QWidget* widget);

// What the widget shows now, as the screen would.
QImage Grab(QWidget* widget);

// The focus cue that appeared between two pictures of a widget: the changed pixels lie on the
// outline of a rectangle, and no two of them touch along it (a dotted line). Null if nothing
// changed or the change is anything else.
QRect DottedRectangleAdded(const QImage& before, const QImage& after);

// ---- list boxes ----

// The cell height of a font as the drawing layer realizes it: what Print's new line moves by.
int LayerCellHeight(const forms::StdFont& font);

// A list box entry is one cell of the list's font high; the box shows whole entries only, and
// scrolls only when its entries do not fit.
void ExpectWholeEntries(forms::Control& control, const QAbstractItemView& list);

// The list box `name` shows all of its `count` entries whole, with no scroll bar: its last
// visible row is the last entry.
void ExpectEveryEntryShown(forms::Form& form, const char* name, int count);

}  // namespace test_support
