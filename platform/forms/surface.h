// A surface that keeps everything painted on it in a backing image: the window's client area,
// a picture box, or (on its own) an offscreen surface for tests and benchmarks.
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

#include "platform/forms/drawing_surface.h"

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

enum class ScaleMode : int16_t { kTwips = 1, kPixels = 3 };

namespace internal {
struct Insides;  // the runtime's own way to the state behind its public objects
}  // namespace internal

class Surface : public DrawingSurface {
 public:
  // An offscreen surface of the given size in pixels, filled with BackColor.
  Surface(int widthPixels, int heightPixels);
  // The same, filled with `backColor` once: a window's picture is a megabyte, and filling it
  // twice at creation cost as much as showing it.
  Surface(int widthPixels, int heightPixels, gdi::COLORREF backColor);
  ~Surface() override;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // DrawingSurface. The device context always holds a font made from Font() (lfHeight =
  // -round(size * 96 / 72), its weight, flags, charset and face), text colour ForeColor and
  // background mode TRANSPARENT.
  gdi::HDC hDC() override;
  const StdFont& Font() const override;
  StdFont& Font();

  // The short forms of the font properties.
  const std::string& FontName() const { return Font().Name(); }
  void SetFontName(std::string name) { Font().SetName(std::move(name)); }
  float FontSize() const { return Font().Size(); }
  void SetFontSize(float points) { Font().SetSize(points); }
  bool FontBold() const { return Font().Bold(); }
  void SetFontBold(bool on) { Font().SetBold(on); }
  bool FontItalic() const { return Font().Italic(); }
  void SetFontItalic(bool on) { Font().SetItalic(on); }
  bool FontUnderline() const { return Font().Underline(); }
  void SetFontUnderline(bool on) { Font().SetUnderline(on); }

  gdi::COLORREF ForeColor() const;
  void SetForeColor(gdi::COLORREF color);
  gdi::COLORREF BackColor() const;
  void SetBackColor(gdi::COLORREF color);  // repaints the surface in the colour, as Cls does

  // The pen, in the surface's scale (pixels or twips), single precision.
  float CurrentX() const;
  void SetCurrentX(float x);
  float CurrentY() const;
  void SetCurrentY(float y);
  ScaleMode GetScaleMode() const;
  void SetScaleMode(ScaleMode mode);

  // Fills the surface with BackColor and puts the pen at (0, 0).
  void Cls();
  // Writes `text` at the pen, rounded, in the surface's font and ForeColor, and moves CurrentX
  // right by its width (the stay-on-the-line form).
  void Print(std::string_view text);
  // Writes `text`, then CurrentX = 0 and CurrentY += the cell height of the current font.
  void PrintLine(std::string_view text = {});

  int PixelWidth() const;
  int PixelHeight() const;
  void ResizePixels(int widthPixels, int heightPixels);  // keeps what was painted

  struct Impl;

 protected:
  // The widget showing this surface repaints itself after each change.
  virtual void Changed() {}

 private:
  friend struct internal::Insides;
  std::unique_ptr<Impl> impl_;
};

}  // namespace forms
