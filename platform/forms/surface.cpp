#include "platform/forms/surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/forms/entity_names.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/font_cell.h"
#include "platform/forms/internal/insides.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/internal/platform_view.h"

namespace forms {

namespace {

// The backing image has as many pixels per surface pixel as the screen has, so that text is
// drawn at the screen's resolution; without a screen (or offscreen) that is one.
qreal ScreenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? std::max<qreal>(1, screen->devicePixelRatio()) : 1;
}

// No screen shows more of a window than its own size, so that much of a surface is kept (and
// at least what it was made with, which the program draws for); a window stretched past every
// screen would otherwise keep gigabytes that are never seen. Without a screen nothing is shown
// at all, and a surface keeps what it was made with.
QSize KeptLimit(QSize created) {
  QSize largest(0, 0);
  for (const QScreen* screen : QGuiApplication::screens())
    largest = largest.expandedTo(screen->size());
  return largest.expandedTo(created);
}

QImage NewImage(int width, int height, qreal ratio, const QColor& fill) {
  // An empty image could not be drawn on; a surface of no size keeps one pixel behind it.
  const int w = std::max(1, int(std::ceil(width * ratio)));
  const int h = std::max(1, int(std::ceil(height * ratio)));
  QImage image(w, h, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

bool SameRecord(const gdi::LOGFONTA& a, const gdi::LOGFONTA& b) {
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
         a.lfCharSet == b.lfCharSet && std::strcmp(a.lfFaceName, b.lfFaceName) == 0;
}

}  // namespace

struct Surface::Impl {
  Impl(int width, int height, gdi::COLORREF back)
      : widthPixels(std::max(0, width)),
        heightPixels(std::max(0, height)),
        pixelRatio(ScreenPixelRatio()),
        keptLimit(KeptLimit(QSize(widthPixels, heightPixels))),
        backColor(back),
        image(NewImage(widthPixels, heightPixels, pixelRatio, internal::ToQColor(backColor))),
        dc(gdi::internal::CreateImageDC(&image)) {
    if (dc == nullptr) return;
    initialFont = gdi::GetCurrentObject(dc, gdi::OBJ_FONT);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::SetTextColor(dc, ResolveColor(foreColor));
  }

  ~Impl() {
    if (dc == nullptr) return;
    // Our font can only be freed once it is no longer selected.
    if (initialFont != nullptr) gdi::SelectObject(dc, initialFont);
    if (font != nullptr) gdi::DeleteObject(font);
    gdi::DeleteDC(dc);
  }

  // Keeps a font made from `stdFont` selected; remade only when the font's record changes
  // (its properties, or the system code page its face name is written in).
  void SelectSurfaceFont() {
    if (dc == nullptr) return;
    const gdi::LOGFONTA record = internal::FontRecordOf(stdFont);
    if (font != nullptr && SameRecord(record, fontRecord)) return;
    const gdi::HFONT made = gdi::CreateFontIndirectA(&record);
    if (made == nullptr || gdi::SelectObject(dc, made) == nullptr) {
      if (made != nullptr) gdi::DeleteObject(made);
      return;
    }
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
    image.fill(internal::ToQColor(backColor));
    gdi::internal::ClearGlyphRecord(dc);
    // A cleared picture compares the names again at its first draw, so a table changed in
    // place (or another one at the same address) is still noticed.
    entityNamesSource = nullptr;
  }

  int widthPixels;
  int heightPixels;
  qreal pixelRatio;
  QSize keptLimit;  // the largest part of the surface the image keeps, in surface pixels
  StdFont stdFont;
  gdi::COLORREF foreColor = SystemColor(gdi::COLOR_WINDOWTEXT);
  gdi::COLORREF backColor;
  QImage image;
  gdi::HDC dc = nullptr;
  gdi::HGDIOBJ initialFont = nullptr;
  gdi::HFONT font = nullptr;  // ours, selected in dc
  gdi::LOGFONTA fontRecord;
  double penX = 0;  // pixels, whatever the scale, so that a change of scale keeps the place
  double penY = 0;
  ScaleMode scaleMode = ScaleMode::kTwips;
  std::shared_ptr<const internal::EntityNames> entityNames;
  const internal::EntityNames* entityNamesSource = nullptr;  // the table last compared
};

Surface::Surface(int widthPixels, int heightPixels)
    : Surface(widthPixels, heightPixels, SystemColor(gdi::COLOR_BTNFACE)) {}

Surface::Surface(int widthPixels, int heightPixels, gdi::COLORREF backColor)
    : impl_(std::make_unique<Impl>(widthPixels, heightPixels, backColor)) {}

Surface::~Surface() = default;

gdi::HDC Surface::hDC() {
  impl_->SelectSurfaceFont();
  // Whoever asks for the device context is about to draw on it.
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
  gdi::SetTextColor(dc, ResolveColor(impl_->foreColor));
  gdi::PrintTextU8(dc, CLng(impl_->penX), CLng(impl_->penY), text);
  gdi::SIZE extent;
  if (gdi::GetPrintTextExtentU8(dc, text, &extent)) impl_->penX += extent.cx;
  Changed();
}

void Surface::PrintLine(std::string_view text) {
  Print(text);
  gdi::TEXTMETRICA metrics;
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
  // Within the limit the image only grows: what a smaller window hides is still there when it
  // grows again.
  const QSize kept = impl_->image.deviceIndependentSize().toSize();
  const QSize wanted =
      QSize(widthPixels, heightPixels).expandedTo(kept).boundedTo(impl_->keptLimit);
  if (wanted.width() > kept.width() || wanted.height() > kept.height()) {
    QImage resized = NewImage(wanted.width(), wanted.height(), impl_->pixelRatio,
                              internal::ToQColor(impl_->backColor));
    {
      QPainter painter(&resized);
      painter.drawImage(QPoint(0, 0), impl_->image);
    }
    impl_->image = std::move(resized);
    if (impl_->dc != nullptr) gdi::internal::RetargetDC(impl_->dc, &impl_->image);
  }
  impl_->widthPixels = widthPixels;
  impl_->heightPixels = heightPixels;
  Changed();
}

void UseEntityNames(DrawingSurface& surface, const std::array<std::string, 256>& names) {
  auto* ours = dynamic_cast<Surface*>(&surface);
  if (ours == nullptr) return;
  Surface::Impl& impl = internal::Insides::SurfaceOf(*ours);
  // A program draws every text with its one table: telling it by its address spares comparing
  // 256 names at every draw.
  if (impl.entityNames && impl.entityNamesSource == &names) return;
  if (!impl.entityNames || *impl.entityNames != names) {
    impl.entityNames = std::make_shared<const internal::EntityNames>(names);
  }
  impl.entityNamesSource = &names;
}

namespace internal {

const QImage& SurfaceImage(const Surface& surface) { return Insides::SurfaceOf(surface).image; }

gdi::HDC SurfaceDC(const Surface& surface) { return Insides::SurfaceOf(surface).dc; }

const EntityNames* EntityNamesOf(const Surface& surface) {
  return Insides::SurfaceOf(surface).entityNames.get();
}

}  // namespace internal

}  // namespace forms
