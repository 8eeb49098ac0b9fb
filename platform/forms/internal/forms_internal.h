// Platform-internal: the state behind the forms runtime's objects and the Qt widgets that show
// them. Only platform/forms/*.cpp and the tests include this header.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/std_font.h"
#include "platform/forms/surface.h"

namespace forms::internal {

QColor ToQColor(gdi::COLORREF color);  // system colours resolved
int PixelsFromTwips(int32_t twips);
// Point sizes become pixel sizes at 96 dpi, whatever the screen says; 0 for a size that is no
// number or below zero.
int PixelsFromPoints(float points);
QFont ToQFont(const StdFont& font);
void ApplyFontDesign(StdFont& font, const FontDesign& design);
// The record a surface selects for its font: lfHeight = -round(size * 96 / 72), its weight,
// style flags, charset and face.
gdi::LOGFONTA FontRecordOf(const StdFont& font);
// The text cell of that record as the drawing layer realizes it, in pixels: the height Print's
// new line moves by, and the ascent above the baseline.
struct TextCell {
  int height = 0;
  int ascent = 0;
};
TextCell TextCellOf(const StdFont& font);
QString ToQString(std::string_view utf8);

// The colour a control kind has when its table row names none.
gdi::COLORREF DefaultBackColor(ControlKind kind);

// Loads the form and handles events until the program ends (closing the window ends it too).
int RunForm(Form& form);

// Builds the controls of a table; the one place that may construct them.
struct ControlFactory {
  static std::unique_ptr<Control> Make(Form& form, const ControlRow& design, QWidget* parent);
};

}  // namespace forms::internal

namespace forms {

struct Control::Impl {
  std::string name;
  int16_t index = kNoIndex;
  ControlKind kind = ControlKind::kCommandButton;
  Form* form = nullptr;
  bool inFrame = false;                              // positions of controls in frames stay twips
  Control* container = nullptr;                      // the control it was placed in, if any
  int32_t left = 0, top = 0, width = 0, height = 0;  // twips, relative to the container
  std::string caption;
  StdFont font;
  gdi::COLORREF backColor = kDefaultColor;
  QPointer<QWidget> widget;  // owned by its parent widget

  void Place();        // moves the widget to the twips rectangle (a list box: whole entries)
  void ShowCaption();  // puts the caption on the widget
  void ShowFont();     // puts the font on the widget
};

struct Form::Impl {
  explicit Impl(Form& owner) : form(owner) {}

  Form& form;
  std::string title;
  int32_t clientWidth = 0;   // twips
  int32_t clientHeight = 0;  // twips
  BorderStyle border = BorderStyle::kFixedSingle;
  std::unique_ptr<QWidget> window;
  std::vector<std::unique_ptr<Control>> controls;
  std::map<std::string, Handler, std::less<>> clickHandlers;
  std::map<std::string, KeyHandler, std::less<>> keyHandlers;
  bool loaded = false;
  bool shown = false;
  bool ended = false;
  // A repaint of the whole window is asked for and has not happened yet: a grid draws its cells
  // one call after another, and asking again for each of them costs more than drawing one.
  bool repaintPending = false;
  std::function<void()> onEnded;  // the event loop that runs the form listens here

  void DeliverClick(const std::string& name, int16_t index);
  // Returns false when no handler ran (the key stays as typed).
  bool DeliverKeyPress(const std::string& name, int16_t index, int16_t& keyAscii);
  void WindowClosed();
  void ClientResized(int widthPixels, int heightPixels);
  void ApplyClientSize();
  Control* FindControl(std::string_view name, int16_t index);
  void PlaceInContainers(std::span<const ControlRow> rows);
  void ChainTabOrder(std::span<const ControlRow> rows);
  // Tab and Shift+Tab: the next control of the tab order that takes the focus. An option group
  // is one stop, entered at its selected button (its first one while none is selected) and left
  // with the next Tab; the arrow keys move inside it. The search starts at the focused control's
  // place in the order even where that control is no Tab stop (a picture box the user clicked),
  // so Tab goes on to the stop after it, as a dialog's tab order does.
  bool MoveFocus(bool forward);
  QWidget* NextTabStop(QWidget* from, bool forward) const;
  int PlaceInTabOrder(const QWidget* from) const;  // -1: no control's
  // The arrow keys on an option button, as GetNextDlgGroupItem: the next or previous button of
  // its group in the tab order, wrapping round at either end, takes the focus and is selected
  // with its Click. False if `from` is in no group.
  bool MoveInOptionGroup(QWidget* from, bool forward);
  std::vector<QPointer<QWidget>> tabOrder;  // every control's widget, in tab order
  QPointer<QWidget> firstFocus;             // the first tab stop
};

}  // namespace forms

namespace forms::internal {

// The state behind the public objects, kept out of their headers.
struct Insides {
  static Control::Impl& Of(Control& control) { return *control.impl_; }
  static const Control::Impl& Of(const Control& control) { return *control.impl_; }
  static Form::Impl& FormOf(Form& form) { return *form.formImpl_; }
  static Surface::Impl& SurfaceOf(Surface& surface) { return *surface.impl_; }
  static const Surface::Impl& SurfaceOf(const Surface& surface) { return *surface.impl_; }
};

}  // namespace forms::internal
