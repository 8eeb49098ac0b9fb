// The standard controls of a form, created from a table of ControlRow rows.
//
// Layer platform/forms: the forms runtime (windows, controls, surfaces, events). Uses
// platform/gdi and platform/codepage, and Qt Widgets inside only; knows nothing of inspection.
// Public: controls.h, drawing_surface.h, entity_names.h, form.h, runtime.h, std_font.h,
// surface.h; none holds a Qt type. Internal (this part, the parts above it and the tests):
// platform/forms/internal/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/std_font.h"
#include "platform/forms/surface.h"
#include "platform/gdi/gdi.h"

namespace forms {

namespace internal {
struct Insides;  // the runtime's own way to the state behind its public objects
}  // namespace internal

enum class ControlKind { kCommandButton, kOptionButton, kFrame, kTextBox, kListBox, kPictureBox };

inline constexpr int16_t kNoIndex = -1;

// Colours in tables and properties are COLORREF values; a value with the top bit set names a
// system colour by index, as the forms designer writes it (0x80000016 is COLOR_3DLIGHT).
inline constexpr gdi::COLORREF SystemColor(int index) { return 0x80000000u | gdi::COLORREF(index); }
inline constexpr gdi::COLORREF kDefaultColor = 0xFFFFFFFFu;  // the control kind's own default
gdi::COLORREF ResolveColor(gdi::COLORREF color);             // system colours -> RGB

struct FontDesign {
  std::string_view name;
  float size = 8.25f;
  int32_t weight = 400;
  uint8_t charset = 0;
};

// One row of a form's control table. Positions are twips, relative to the container.
struct ControlRow {
  std::string_view name;
  ControlKind kind = ControlKind::kCommandButton;
  int16_t index = kNoIndex;    // element of a control array, or kNoIndex
  std::string_view container;  // empty: the window
  int16_t containerIndex = kNoIndex;
  std::string_view caption;  // caption, or a text box's starting text
  int32_t left = 0, top = 0, width = 0, height = 0;
  FontDesign font;
  int16_t tabIndex = -1;                    // -1: the order of the table
  bool value = false;                       // option buttons: selected at start
  gdi::COLORREF backColor = kDefaultColor;  // command buttons with a colour use the graphical style
};

class Form;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const;
  int16_t Index() const;
  std::string ObjectName() const;  // "cmdDo(1)", "box"
  ControlKind Kind() const;

  // Position and size in the container's scale: pixels once the form's ScaleMode is pixels
  // (controls in frames are in twips, as frames have no scale of their own).
  int32_t Left() const;
  void SetLeft(int32_t left);
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;

  const std::string& Caption() const;
  void SetCaption(std::string caption);
  StdFont& ControlFont();
  gdi::COLORREF BackColor() const;

  void SetFocus();
  bool HasFocus() const;

  struct Impl;

 protected:
  friend struct internal::Insides;
  explicit Control(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class CommandButton : public Control {
 public:
  using Control::Control;
};

class Frame : public Control {
 public:
  using Control::Control;
};

class OptionButton : public Control {
 public:
  using Control::Control;
  bool Value() const;
  void SetValue(bool selected);  // selecting one clears the others in its container
};

class TextBox : public Control {
 public:
  using Control::Control;
  std::string Text() const;
  void SetText(std::string_view text);
};

class ListBox : public Control {
 public:
  using Control::Control;
  void AddItem(std::string_view item);
  std::string Text() const;  // the selected entry, or "" when none is selected
  std::string List(int index) const;
  int ListCount() const;
  int ListIndex() const;         // -1 when none is selected
  void SetListIndex(int index);  // a change of selection is a Click
};

// A picture box is a control and a surface; its drawing area is inside its sunken border.
class PictureBox : public Control, public Surface {
 public:
  PictureBox(std::unique_ptr<Control::Impl> impl, int widthPixels, int heightPixels);
  using Surface::BackColor;  // the colour the picture is cleared to
  using Surface::Font;

 protected:
  void Changed() override;
};

}  // namespace forms
