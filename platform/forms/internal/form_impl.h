// Platform-internal: the state behind a form (its window, its controls, its handlers, its tab
// order), and the loop that runs it.
#pragma once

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

namespace forms {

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
  // Whether the window's own drawing takes the focus now, as a Tab stop after the controls (a
  // grid drawn on the window); asked at each Tab.
  std::function<bool()> drawingTakesFocus;
  QPointer<QWidget> firstFocus;  // the first tab stop
};

}  // namespace forms

namespace forms::internal {

// Loads the form and handles events until the program ends (closing the window ends it too).
int RunForm(Form& form);

}  // namespace forms::internal
