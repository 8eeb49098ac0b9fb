// Platform-internal, Windows only: the state behind the forms runtime's objects and the native
// windows that show them. Only platform/forms/windows/*.cpp, platform/app's Windows side and
// the Windows tests include this header.
#pragma once

// Ours first: <windows.h> defines macros under the names gdi.h declares.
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

#include <windows.h>

namespace forms::internal {

int PixelsFromTwips(int32_t twips);
// Point sizes become pixel sizes at 96 dpi; 0 for a size that is no number or below zero.
int PixelsFromPoints(float points);
void ApplyFontDesign(StdFont& font, const FontDesign& design);
gdi::COLORREF DefaultBackColor(ControlKind kind);
gdi::LOGFONTA FontRecordOf(const StdFont& font);
struct TextCell {
  int height = 0;
  int ascent = 0;
};
TextCell TextCellOf(const StdFont& font);
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// A control's font as the system's controls take it (the face by its UTF-16 name).
::HFONT NativeFontOf(const StdFont& font);
// The surface's picture, for the window that shows it (a memory DC of the drawing layer).
::HDC SurfacePicture(Surface& surface);

// The picture box's sunken border on each side, in pixels, as the system draws it.
inline constexpr int kPictureBorder = 2;

int RunForm(Form& form);

struct ControlFactory {
  static std::unique_ptr<Control> Make(Form& form, const ControlRow& design, ::HWND parent, int id);
};

}  // namespace forms::internal

namespace forms {

struct Control::Impl {
  std::string name;
  int16_t index = kNoIndex;
  ControlKind kind = ControlKind::kCommandButton;
  Form* form = nullptr;
  bool inFrame = false;
  Control* container = nullptr;
  int32_t left = 0, top = 0, width = 0, height = 0;  // twips, relative to the container
  std::string caption;
  StdFont font;
  gdi::COLORREF backColor = kDefaultColor;
  ::HWND window = nullptr;
  int id = 0;
  ::HFONT nativeFont = nullptr;
  ::HBRUSH brush = nullptr;  // the background the control is painted on

  ~Impl();
  // The window's rectangle in the form's client area, in pixels.
  ::RECT PixelRect() const;
  void Place();
  void ShowCaption();
  void ShowFont();
};

struct Form::Impl {
  explicit Impl(Form& owner) : form(owner) {}
  ~Impl();

  Form& form;
  std::string title;
  int32_t clientWidth = 0;   // twips
  int32_t clientHeight = 0;  // twips
  BorderStyle border = BorderStyle::kFixedSingle;
  ::HWND window = nullptr;
  ::HBRUSH brush = nullptr;
  std::vector<std::unique_ptr<Control>> controls;
  std::map<std::string, Handler, std::less<>> clickHandlers;
  std::map<std::string, KeyHandler, std::less<>> keyHandlers;
  bool loaded = false;
  bool shown = false;
  bool ended = false;
  ::HWND focusedButton = nullptr;  // the default button while it has the focus

  void DeliverClick(const std::string& name, int16_t index);
  bool DeliverKeyPress(const std::string& name, int16_t index, int16_t& keyAscii);
  Control* FindControl(std::string_view name, int16_t index);
  Control* ControlWithId(int id);
  Control* ControlWithWindow(::HWND window);
  void ApplyClientSize();
  ::LRESULT Handle(::UINT message, ::WPARAM wParam, ::LPARAM lParam);
};

}  // namespace forms

namespace forms::internal {

struct Insides {
  static Control::Impl& Of(Control& control) { return *control.impl_; }
  static const Control::Impl& Of(const Control& control) { return *control.impl_; }
  static Form::Impl& FormOf(Form& form) { return *form.formImpl_; }
  static Surface::Impl& SurfaceOf(Surface& surface) { return *surface.impl_; }
  static const Surface::Impl& SurfaceOf(const Surface& surface) { return *surface.impl_; }
};

}  // namespace forms::internal
