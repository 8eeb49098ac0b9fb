// A surface on Windows: a memory device context of the drawing layer holds its picture, which
// the window showing it copies to the screen whenever it is uncovered.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/forms/entity_names.h"
#include "platform/forms/internal/windows_forms.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/internal/platform_view.h"

namespace forms {

namespace {

// Keeps a picture in a memory context and draws text into it at a pen position, in the manner of a
// form that is printed on. Font changes are picked up late: the font record is rebuilt and
// compared, by this function, when text is printed or the context is handed out, and a new font is
// made only if a field differs. The pen is held in pixels and converted at the edge by the scale
// mode. If the context could not be created, drawing does nothing but sizes, colours and pen
// settings are still kept.
bool SameRecord(const gdi::LOGFONTA& a, const gdi::LOGFONTA& b) {
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
         a.lfCharSet == b.lfCharSet && std::strcmp(a.lfFaceName, b.lfFaceName) == 0;
}

}  // namespace

struct Surface::Impl {
  // The bitmap is at least 1 by 1 even when the surface reports 0, so a surface made with no size
  // still has a context to measure and draw with.
  Impl(int width, int height, gdi::COLORREF back)
      : widthPixels(std::max(0, width)),
        heightPixels(std::max(0, height)),
        keptWidth(std::max(1, widthPixels)),
        keptHeight(std::max(1, heightPixels)),
        backColor(back),
        dc(gdi::internal::CreateMemoryDC(keptWidth, keptHeight)) {
    if (dc == nullptr) return;
    initialFont = gdi::GetCurrentObject(dc, OBJ_FONT);
    // Text then leaves the pixels between its strokes as they are instead of painting a box behind
    // them.
    gdi::SetBkMode(dc, TRANSPARENT);
    gdi::SetTextColor(dc, ResolveColor(foreColor));
    Fill();
  }

  ~Impl() {
    if (dc == nullptr) return;
    if (font != nullptr) {
      // Our font can only be freed once it is no longer selected: the context goes first.
      gdi::DeleteDC(dc);
      gdi::DeleteObject(font);
      return;
    }
    gdi::DeleteDC(dc);
  }

  // Callers change the font through a plain reference, which tells the surface nothing, so this
  // has to run before text is drawn or measured.
  void SelectSurfaceFont() {
    if (dc == nullptr) return;
    const gdi::LOGFONTA record = internal::FontRecordOf(stdFont);
    if (font != nullptr && SameRecord(record, fontRecord)) return;
    const gdi::HFONT made = gdi::CreateFontIndirectA(&record);
    // On failure the earlier font stays selected and recorded, and the next call tries again.
    if (made == nullptr || gdi::SelectObject(dc, made) == nullptr) {
      if (made != nullptr) gdi::DeleteObject(made);
      return;
    }
    // The old font is freed only now that the new one has taken its place in the context. On the
    // first call there is none of ours to free.
    if (font != nullptr) gdi::DeleteObject(font);
    font = made;
    fontRecord = record;
  }

  double PixelsOf(float value) const {
    return scaleMode == ScaleMode::kTwips ? double(value) / kTwipsPerPixel : double(value);
  }
  float ValueOf(double pixels) const {
    return float(scaleMode == ScaleMode::kTwips ? pixels * kTwipsPerPixel : pixels);
  }

  void Fill() {
    if (dc == nullptr) return;
    ::HDC native = static_cast<::HDC>(gdi::internal::NativeHandle(dc));
    ::HBRUSH brush = ::CreateSolidBrush(ResolveColor(backColor));
    // The whole kept bitmap is filled, not just the visible size, so a part hidden now has the
    // right colour when the surface grows back over it.
    const ::RECT all{0, 0, keptWidth, keptHeight};
    ::FillRect(native, &all, brush);
    ::DeleteObject(brush);
    // The fill went straight to the native context, past the drawing layer, so the layer's glyph
    // record is cleared separately.
    gdi::internal::ClearGlyphRecord(dc);
  }

  // Declaration order matters: the kept sizes are computed from these two, and dc is created from
  // the kept sizes.
  int widthPixels;
  int heightPixels;
  int keptWidth;  // the bitmap only grows, so what a smaller window hides is still there
  int keptHeight;
  StdFont stdFont;
  gdi::COLORREF foreColor = SystemColor(COLOR_WINDOWTEXT);
  gdi::COLORREF backColor;
  gdi::HDC dc = nullptr;
  gdi::HGDIOBJ initialFont = nullptr;
  gdi::HFONT font = nullptr;
  // Meaningful only while font is not null; SelectSurfaceFont tests that first.
  gdi::LOGFONTA fontRecord;
  // In pixels with their fraction, so changing the scale mode changes the numbers reported but
  // does not move the pen.
  double penX = 0;
  double penY = 0;
  ScaleMode scaleMode = ScaleMode::kTwips;
  // Kept for copying the surface as entity text, which Windows does not offer yet.
  std::shared_ptr<const std::array<std::string, 256>> entityNames;
};

Surface::Surface(int widthPixels, int heightPixels)
    : Surface(widthPixels, heightPixels, SystemColor(COLOR_BTNFACE)) {}

Surface::Surface(int widthPixels, int heightPixels, gdi::COLORREF backColor)
    : impl_(std::make_unique<Impl>(widthPixels, heightPixels, backColor)) {}

Surface::~Surface() = default;

// Changed() is called as the handle is given out, because drawing done through it does not pass
// through this class. The result is null if the context could not be created, and the surface
// keeps ownership.
gdi::HDC Surface::hDC() {
  impl_->SelectSurfaceFont();
  Changed();
  return impl_->dc;
}

const StdFont& Surface::Font() const { return impl_->stdFont; }
StdFont& Surface::Font() { return impl_->stdFont; }

gdi::COLORREF Surface::ForeColor() const { return impl_->foreColor; }

void Surface::SetForeColor(gdi::COLORREF color) {
  impl_->foreColor = color;
  if (impl_->dc != nullptr) gdi::SetTextColor(impl_->dc, ResolveColor(color));
}

gdi::COLORREF Surface::BackColor() const { return impl_->backColor; }

// Erases the picture as Cls does, but leaves the pen where it was.
void Surface::SetBackColor(gdi::COLORREF color) {
  impl_->backColor = color;
  impl_->Fill();
  Changed();
}

float Surface::CurrentX() const { return impl_->ValueOf(impl_->penX); }
void Surface::SetCurrentX(float x) { impl_->penX = impl_->PixelsOf(x); }
float Surface::CurrentY() const { return impl_->ValueOf(impl_->penY); }
void Surface::SetCurrentY(float y) { impl_->penY = impl_->PixelsOf(y); }
ScaleMode Surface::GetScaleMode() const { return impl_->scaleMode; }
void Surface::SetScaleMode(ScaleMode mode) { impl_->scaleMode = mode; }

void Surface::Cls() {
  impl_->Fill();
  impl_->penX = 0;
  impl_->penY = 0;
  Changed();
}

void Surface::Print(std::string_view text) {
  impl_->SelectSurfaceFont();
  const gdi::HDC dc = impl_->dc;
  if (dc == nullptr) return;
  // Set again for each print, since code holding the handle from hDC may have chosen another text
  // colour.
  gdi::SetTextColor(dc, ResolveColor(impl_->foreColor));
  // Only the drawing position is rounded; the pen keeps its fraction for the next piece of text.
  gdi::TextOutU8(dc, CLng(impl_->penX), CLng(impl_->penY), text);
  gdi::SIZE extent;
  if (gdi::GetTextExtentPointU8(dc, text, &extent)) impl_->penX += extent.cx;
  Changed();
}

void Surface::PrintLine(std::string_view text) {
  Print(text);
  gdi::TEXTMETRICA metrics;
  // Print has just selected the current font, so this is its height. Empty text therefore still
  // moves down a full line.
  if (impl_->dc != nullptr && gdi::GetTextMetricsA(impl_->dc, &metrics)) {
    impl_->penY += metrics.tmHeight;
  }
  impl_->penX = 0;
}

int Surface::PixelWidth() const { return impl_->widthPixels; }
int Surface::PixelHeight() const { return impl_->heightPixels; }

void Surface::ResizePixels(int widthPixels, int heightPixels) {
  widthPixels = std::max(0, widthPixels);
  heightPixels = std::max(0, heightPixels);
  if (widthPixels == impl_->widthPixels && heightPixels == impl_->heightPixels) return;
  const int keptWidth = std::max(impl_->keptWidth, widthPixels);
  const int keptHeight = std::max(impl_->keptHeight, heightPixels);
  // Shrinking, or growing within the kept size, leaves the bitmap alone and only changes the
  // reported size.
  if (impl_->dc != nullptr && (keptWidth > impl_->keptWidth || keptHeight > impl_->keptHeight)) {
    gdi::internal::ResizeMemoryDC(impl_->dc, keptWidth, keptHeight);
    // The new part shows the back colour, as the rest was filled with it.
    ::HDC native = static_cast<::HDC>(gdi::internal::NativeHandle(impl_->dc));
    ::HBRUSH brush = ::CreateSolidBrush(ResolveColor(impl_->backColor));
    // Both strips start at the old kept edges, so the kept sizes are updated only after the fills.
    // Going from 100 by 50 to 80 by 60 keeps 100 by 60: the right strip is empty and the lower one
    // covers rows 50 to 59.
    const ::RECT right{impl_->keptWidth, 0, keptWidth, keptHeight};
    const ::RECT below{0, impl_->keptHeight, keptWidth, keptHeight};
    ::FillRect(native, &right, brush);
    ::FillRect(native, &below, brush);
    ::DeleteObject(brush);
    impl_->keptWidth = keptWidth;
    impl_->keptHeight = keptHeight;
  }
  impl_->widthPixels = widthPixels;
  impl_->heightPixels = heightPixels;
  Changed();
}

// Other kinds of drawing surface are ignored. The table is copied only when it differs from the
// one held, so repeating a call with the same names costs a comparison, not 256 string copies.
void UseEntityNames(DrawingSurface& surface, const std::array<std::string, 256>& names) {
  auto* ours = dynamic_cast<Surface*>(&surface);
  if (ours == nullptr) return;
  Surface::Impl& impl = internal::Insides::SurfaceOf(*ours);
  if (!impl.entityNames || *impl.entityNames != names)
    impl.entityNames = std::make_shared<const std::array<std::string, 256>>(names);
}

namespace internal {

::HDC SurfacePicture(Surface& surface) {
  // Unlike hDC, this neither selects the font nor reports a change, so copying the picture to the
  // screen does not itself count as one. The handle still belongs to the surface.
  const gdi::HDC dc = Insides::SurfaceOf(surface).dc;
  return dc != nullptr ? static_cast<::HDC>(gdi::internal::NativeHandle(dc)) : nullptr;
}

}  // namespace internal

}  // namespace forms
