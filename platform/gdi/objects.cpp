/*
 * Keeps fonts and device contexts as objects in one handle table and carries out the GDI calls
 * that make, select, query and delete them. A call first turns its handle into an object of the
 * expected kind, and a handle that fails this gets the call's failure value. Contexts and fonts
 * are tied by a selection count: construction, selection and destruction of a context keep it, and
 * deletion of a font reads it. Colours and background mode are only stored on the context here,
 * with no drawing done.
 */
#include "platform/gdi/internal/objects.h"

#include <cstring>
#include <utility>

#include "platform/gdi/internal/image_dc.h"

namespace gdi {

namespace internal {

// The first result is kept for the font's life, so a later switch of the system code page, which
// is part of the realization cache's key, does not change a font already realized.
const std::shared_ptr<const Realization>& FontObject::SharedRealization() const {
  if (!realization_) realization_ = Realize(record_);
  return realization_;
}

const Realization& FontObject::Realized() const { return *SharedRealization(); }

// `selected` must be the handle of a live font, because Font() dereferences the lookup without a
// check.
DeviceContext::DeviceContext(QImage* target, uintptr_t selected)
    : GdiObject(kKind), image(target), font(selected) {
  ++Font().selections;
}

DeviceContext::~DeviceContext() {
  if (FontObject* selected = HandleTable::Instance().Find<FontObject>(font)) --selected->selections;
}

FontObject& DeviceContext::Font() const {
  // The selected font cannot be deleted, so the lookup always succeeds.
  return *HandleTable::Instance().Find<FontObject>(font);
}

DeviceContext* FindDC(HDC dc) {
  return HandleTable::Instance().Find<DeviceContext>(reinterpret_cast<uintptr_t>(dc));
}

FontObject* FindFont(HGDIOBJ font) {
  return HandleTable::Instance().Find<FontObject>(reinterpret_cast<uintptr_t>(font));
}

// The font a new device context holds, as Windows' system font: the default face of the
// system's own character set, 16 pixels high.
uintptr_t StockFont() {
  // One stock font serves every context. It is added directly, so the creation observer does not
  // hear of it, and the `true` makes DeleteObject leave it in the table.
  static const uintptr_t stock = [] {
    LOGFONTA record;
    record.lfHeight = 16;
    record.lfWeight = 400;
    record.lfCharSet = DEFAULT_CHARSET;
    return HandleTable::Instance().Add(std::make_unique<FontObject>(record, true));
  }();
  return stock;
}

HDC CreateImageDC(QImage* image) {
  const uintptr_t handle =
      HandleTable::Instance().Add(std::make_unique<DeviceContext>(image, StockFont()));
  return reinterpret_cast<HDC>(handle);
}

void RetargetDC(HDC dc, QImage* image) {
  if (DeviceContext* context = FindDC(dc)) context->image = image;
}

}  // namespace internal

using internal::DeviceContext;
using internal::FindDC;
using internal::FindFont;
using internal::FontObject;
using internal::HandleTable;

namespace {

std::function<void(const LOGFONTA&)>& CreateFontObserver() {
  static std::function<void(const LOGFONTA&)> observer;
  return observer;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (logFont == nullptr) return nullptr;
  if (CreateFontObserver()) CreateFontObserver()(*logFont);
  return reinterpret_cast<HFONT>(
      HandleTable::Instance().Add(std::make_unique<FontObject>(*logFont)));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = FindDC(dc);
  FontObject* font = FindFont(object);
  if (context == nullptr || font == nullptr) return nullptr;
  const uintptr_t previous = context->font;
  // The old font is released while context->font still names it, since Font() looks it up through
  // that field. Selecting the same font again takes its count from 1 to 0 and back to 1.
  --context->Font().selections;
  context->font = reinterpret_cast<uintptr_t>(object);
  ++font->selections;
  return reinterpret_cast<HGDIOBJ>(previous);
}

BOOL DeleteObject(HGDIOBJ object) {
  FontObject* font = FindFont(object);
  // A font held by two contexts has a count of 2 and is refused until both have let go. This test
  // precedes the stock one, so a selected stock font also gives FALSE.
  if (font == nullptr || font->selections > 0) return FALSE;
  if (font->IsStock()) return TRUE;  // as on Windows: deleting a stock object does nothing
  return HandleTable::Instance().Remove(reinterpret_cast<uintptr_t>(object)) ? TRUE : FALSE;
}

BOOL DeleteDC(HDC dc) {
  // Remove is given a bare handle with no kind, so this check keeps a font handle from being
  // deleted here past its selection count.
  if (FindDC(dc) == nullptr) return FALSE;
  return HandleTable::Instance().Remove(reinterpret_cast<uintptr_t>(dc)) ? TRUE : FALSE;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || type != UINT(OBJ_FONT)) return nullptr;
  return reinterpret_cast<HGDIOBJ>(context->font);
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  FontObject* font = FindFont(object);
  if (font == nullptr) return 0;
  // A null buffer asks for the size needed, whatever `size` says.
  if (buffer == nullptr) return int(sizeof(LOGFONTA));
  // Must come before the cast below: -1 as size_t would be huge and let the whole record be
  // copied.
  if (size <= 0) return 0;
  const size_t copied = std::min(size_t(size), sizeof(LOGFONTA));
  std::memcpy(buffer, &font->Record(), copied);
  return int(copied);
}

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_BTNFACE:
      return RGB(0xF0, 0xF0, 0xF0);
    case COLOR_3DLIGHT:
      return RGB(0xE3, 0xE3, 0xE3);
    case COLOR_WINDOW:
      return RGB(0xFF, 0xFF, 0xFF);
    case COLOR_WINDOWFRAME:
      return RGB(0x64, 0x64, 0x64);
    case COLOR_BTNTEXT:
    case COLOR_WINDOWTEXT:
    default:
      return RGB(0, 0, 0);
  }
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  // The top byte is dropped, so 0xFF123456 is stored and later handed back as 0x00123456.
  return std::exchange(context->backgroundColor, color & 0x00FFFFFF);
}

COLORREF GetBkColor(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context == nullptr ? CLR_INVALID : context->backgroundColor;
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
  return std::exchange(context->backgroundMode, mode);
}

int GetBkMode(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context == nullptr ? 0 : context->backgroundMode;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  return std::exchange(context->textColor, color & 0x00FFFFFF);
}

COLORREF GetTextColor(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context == nullptr ? CLR_INVALID : context->textColor;
}

namespace diagnostics {

size_t LiveObjectCount() {
  internal::StockFont();  // so that the count never changes by the stock font's first use
  // The stock font is left out: two fonts and one context made by the program give 3.
  return HandleTable::Instance().LiveCount() - 1;
}

void SetCreateFontObserver(std::function<void(const LOGFONTA&)> observer) {
  CreateFontObserver() = std::move(observer);
}

}  // namespace diagnostics

}  // namespace gdi
