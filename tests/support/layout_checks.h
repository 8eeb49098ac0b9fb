// Checks of a program window's layout: against the program's control table (positions, captions,
// fonts, colours, tab order), and by relations that hold whatever the table says.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

#include "platform/forms/form.h"
#include "platform/gdi/gdi.h"
#include "support/form_driver.h"

namespace test_support {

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

QRect PixelRect(int32_t left, int32_t top, int32_t width, int32_t height);

void ExpectWindow(forms::Form& form, const ExpectedWindow& expected);

void ExpectControl(forms::Form& form, const ExpectedControl& row);

// The controls that take the focus follow one another in the focus chain by tab index.
void ExpectTabOrder(forms::Form& form, std::span<const ExpectedControl> rows);

// ---- layout relations ----
// Checks of a window's layout that hold whatever its table says: they catch what a user would
// see go wrong (a control cut off, two controls on top of each other, Tab wandering) without a
// second copy of the table.

// The controls that `container` holds directly, in creation order.
QList<QWidget*> ControlsIn(QWidget* container);

// Every control of the window, frames first and then what each holds.
QList<QWidget*> AllControls(const forms::Form& form);

// Every control lies wholly inside its container: a frame, or the window's client area.
void ExpectControlsInsideTheirContainers(const forms::Form& form);

// No two controls of one container overlap, but for the pairs listed ("a|b", in creation order)
// that the window's own design lets touch.
void ExpectNoOverlaps(const forms::Form& form, const QStringList& allowed = {});

// Each control's widget shows the control's own font at its pixel size (96 dpi) and, where the
// control has a colour of its own, that background.
void ExpectControlsShowTheirFontsAndColours(forms::Form& form);

// What a control's caption shows: a frame's title, a button's text; empty for other kinds.
QString CaptionOf(const QWidget* control);

// Each caption can be read whole: its text, in the control's own font, fits the control (beside
// the indicator of an option button).
void ExpectCaptionsFit(const forms::Form& form);

// The tab order runs through the controls that take the focus in this order (by object name),
// from the first of them round to the first again. Tab itself stops once in each option group,
// at its selected button.
void ExpectTabStops(const forms::Form& form, const QStringList& expected);

void ExpectLayout(forms::Form& form, const ExpectedWindow& window,
                  std::span<const ExpectedControl> rows);

}  // namespace test_support
