// Platform-internal: the state behind a control, and the widget that shows it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/std_font.h"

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

}  // namespace forms
