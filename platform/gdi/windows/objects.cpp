// The drawing layer's objects on Windows: the real GDI's fonts and memory device contexts,
// known to our wrappers so that they can refuse what Linux refuses and keep the glyph record.
#include <cstring>
#include <functional>
#include <memory>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/gdi/internal/face_name.h"
#include "platform/gdi/internal/memory_dc.h"
#include "platform/gdi/internal/windows_glyph_store.h"
#include "platform/gdi/internal/windows_objects.h"

namespace gdi {

namespace internal {

// A local static, built on first use and shared by every wrapper, so all of them see the same
// fonts and contexts.
Objects& Objects::Instance() {
  static Objects objects;
  return objects;
}

// The pointer leads into the table's own entry, so it must not be used once that entry is erased.
// Null means the font did not come from CreateFontIndirectA here, as with a context's stock font.
FontState* Objects::Font(::HFONT font) {
  auto found = fonts.find(font);
  return found == fonts.end() ? nullptr : &found->second;
}

DeviceContextState* Objects::Context(::HDC dc) {
  auto found = contexts.find(dc);
  return found == contexts.end() ? nullptr : &found->second;
}

HDC CreateMemoryDC(int width, int height) {
  ::HDC screen = ::GetDC(nullptr);
  ::HDC dc = ::CreateCompatibleDC(screen);
  ::HBITMAP bitmap =
      ::CreateCompatibleBitmap(screen, width > 0 ? width : 1, height > 0 ? height : 1);
  ::ReleaseDC(nullptr, screen);
  // Either half may fail alone, so whichever one was made is released before giving up.
  if (dc == nullptr || bitmap == nullptr) {
    if (bitmap != nullptr) ::DeleteObject(bitmap);
    if (dc != nullptr) ::DeleteDC(dc);
    return nullptr;
  }
  DeviceContextState state;
  state.bitmap = bitmap;
  // The bitmap the context was born with is kept because GDI will not delete a bitmap that is
  // still selected; DeleteDC puts this one back first.
  state.firstBitmap = ::SelectObject(dc, bitmap);
  state.width = width;
  state.height = height;
  // The starting font is a stock one with no entry in the fonts table, which is why later lookups
  // of context->font must allow for null.
  state.firstFont = ::GetCurrentObject(dc, OBJ_FONT);
  state.font = static_cast<::HFONT>(state.firstFont);
  ::RECT all{0, 0, width, height};
  ::FillRect(dc, &all, static_cast<::HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::SetBkMode(dc, OPAQUE);
  Objects::Instance().contexts.emplace(dc, state);
  return reinterpret_cast<HDC>(dc);
}

// GDI bitmaps cannot grow, so a new white one is made, the old picture is copied to its top left
// corner, and the two are swapped. The old bitmap is deleted only after the new one has taken its
// place in the context. Shrinking cuts off what no longer fits.
void ResizeMemoryDC(HDC ours, int width, int height) {
  ::HDC dc = Native(ours);
  DeviceContextState* state = Objects::Instance().Context(dc);
  if (state == nullptr || width <= 0 || height <= 0) return;
  ::HDC screen = ::GetDC(nullptr);
  ::HDC copy = ::CreateCompatibleDC(screen);
  ::HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  ::ReleaseDC(nullptr, screen);
  ::HGDIOBJ before = ::SelectObject(copy, bitmap);
  ::RECT all{0, 0, width, height};
  ::FillRect(copy, &all, static_cast<::HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::BitBlt(copy, 0, 0, state->width, state->height, dc, 0, 0, SRCCOPY);
  ::SelectObject(copy, before);
  ::DeleteDC(copy);
  ::SelectObject(dc, bitmap);
  ::DeleteObject(state->bitmap);
  state->bitmap = bitmap;
  state->width = width;
  state->height = height;
}

// Gives the system's handle only for a context that is still in the table, so a deleted one yields
// null.
void* NativeHandle(HDC dc) {
  return Objects::Instance().Context(Native(dc)) != nullptr ? Native(dc) : nullptr;
}

std::string SystemBytesToUtf8(std::string_view bytes) {
  const std::u32string characters = codepage::BytesToUnicode(
      codepage::SystemCodePage(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return codepage::Utf32ToUtf8(characters);
}

// Reports the face the system actually chose for the selected font, which may differ from the one
// asked for. The name comes in the system code page and leaves as UTF-8, at most LF_FACESIZE - 1
// bytes being read.
std::string RealizedFaceName(::HDC dc) {
  char face[LF_FACESIZE] = {};
  ::GetTextFaceA(dc, LF_FACESIZE, face);
  return SystemBytesToUtf8(std::string_view(face, strnlen(face, LF_FACESIZE - 1)));
}

}  // namespace internal

using internal::DeviceContextState;
using internal::FontState;
using internal::Native;
using internal::NativeFont;
using internal::Objects;
using internal::Ours;

namespace {

std::function<void(const LOGFONTA&)>& CreateFontObserver() {
  static std::function<void(const LOGFONTA&)> observer;
  return observer;
}

::LOGFONTA ToNative(const LOGFONTA& record) {
  ::LOGFONTA native{};
  native.lfHeight = record.lfHeight;
  native.lfWidth = record.lfWidth;
  native.lfEscapement = record.lfEscapement;
  native.lfOrientation = record.lfOrientation;
  native.lfWeight = record.lfWeight;
  native.lfItalic = record.lfItalic;
  native.lfUnderline = record.lfUnderline;
  native.lfStrikeOut = record.lfStrikeOut;
  native.lfCharSet = record.lfCharSet;
  native.lfOutPrecision = record.lfOutPrecision;
  native.lfClipPrecision = record.lfClipPrecision;
  native.lfQuality = record.lfQuality;
  native.lfPitchAndFamily = record.lfPitchAndFamily;
  // The copy below takes the whole array by the native size, so both records must hold names of
  // the same length.
  static_assert(sizeof native.lfFaceName == sizeof record.lfFaceName);
  std::memcpy(native.lfFaceName, record.lfFaceName, sizeof native.lfFaceName);
  // A caller's name may fill the array with no terminator; the last byte is given up so that the
  // system finds an end.
  native.lfFaceName[LF_FACESIZE - 1] = '\0';
  return native;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (logFont == nullptr) return nullptr;
  // The observer sees each record as the caller gave it, before the system is asked, so it also
  // hears of fonts that then fail to be made.
  if (CreateFontObserver()) CreateFontObserver()(*logFont);
  const ::LOGFONTA native = ToNative(*logFont);
  ::HFONT font = ::CreateFontIndirectA(&native);
  if (font == nullptr) return nullptr;
  FontState state;
  // What was asked for is kept, not what was realized; GetObjectA hands this copy back and
  // TablePathOf reads its charset and sizes.
  state.record = *logFont;
  state.record.lfFaceName[LF_FACESIZE - 1] = '\0';
  state.faceAsked = internal::FaceNameOf(state.record);
  Objects::Instance().fonts[font] = std::move(state);
  return Ours(font);
}

// Takes fonts only, and only those in the table. The counts kept here are what lets DeleteObject
// refuse a font that is still in use.
HGDIOBJ SelectObject(HDC ours, HGDIOBJ object) {
  DeviceContextState* context = Objects::Instance().Context(Native(ours));
  FontState* font = Objects::Instance().Font(NativeFont(object));
  if (context == nullptr || font == nullptr) return nullptr;
  ::HGDIOBJ previous = ::SelectObject(Native(ours), NativeFont(object));
  if (previous == nullptr || previous == HGDI_ERROR) return nullptr;
  // The old font is released before the new one is counted, so selecting the same font again goes
  // from 1 to 0 and back to 1. A stock font has no entry and is not counted.
  if (FontState* was = Objects::Instance().Font(context->font)) --was->selections;
  ++font->selections;
  context->font = NativeFont(object);
  return Ours(previous);
}

BOOL DeleteObject(HGDIOBJ object) {
  Objects& objects = Objects::Instance();
  FontState* font = objects.Font(NativeFont(object));
  // A font selected in any of our contexts stays alive and the call returns 0.
  if (font == nullptr || font->selections > 0) return 0;
  // The Unicode fonts made for the code table are owned by this entry, so they must go before the
  // entry is erased and their handles are lost.
  internal::DeleteTablePath(*font);
  objects.fonts.erase(NativeFont(object));
  return ::DeleteObject(NativeFont(object)) ? 1 : 0;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DeviceContextState* context = Objects::Instance().Context(Native(dc));
  if (context == nullptr || type != OBJ_FONT) return nullptr;
  return Ours(context->font);
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  FontState* font = Objects::Instance().Font(NativeFont(object));
  if (font == nullptr) return 0;
  const int needed = static_cast<int>(sizeof(LOGFONTA));
  // A null buffer asks for the size needed. Otherwise a buffer that is too small gets nothing and
  // 0 comes back, while a larger one is filled only up to the record's size.
  if (buffer == nullptr) return needed;
  if (size < needed) return 0;
  std::memcpy(buffer, &font->record, sizeof(LOGFONTA));
  return needed;
}

COLORREF GetSysColor(int index) { return ::GetSysColor(index); }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (Objects::Instance().Context(Native(dc)) == nullptr) return CLR_INVALID;
  return ::SetBkColor(Native(dc), color);
}

COLORREF GetBkColor(HDC dc) {
  if (Objects::Instance().Context(Native(dc)) == nullptr) return CLR_INVALID;
  return ::GetBkColor(Native(dc));
}

int SetBkMode(HDC dc, int mode) {
  if (Objects::Instance().Context(Native(dc)) == nullptr) return 0;
  // Modes other than the two known ones are refused here and leave the current mode as it was.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return ::SetBkMode(Native(dc), mode);
}

int GetBkMode(HDC dc) {
  if (Objects::Instance().Context(Native(dc)) == nullptr) return 0;
  return ::GetBkMode(Native(dc));
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (Objects::Instance().Context(Native(dc)) == nullptr) return CLR_INVALID;
  return ::SetTextColor(Native(dc), color);
}

COLORREF GetTextColor(HDC dc) {
  if (Objects::Instance().Context(Native(dc)) == nullptr) return CLR_INVALID;
  return ::GetTextColor(Native(dc));
}

BOOL DeleteDC(HDC ours) {
  Objects& objects = Objects::Instance();
  ::HDC dc = Native(ours);
  DeviceContextState* context = objects.Context(dc);
  if (context == nullptr) return 0;
  // Deleting a context ends its hold on the font: one selected in two contexts drops from 2 to 1,
  // and DeleteObject still refuses it until the other lets go.
  if (FontState* font = objects.Font(context->font)) --font->selections;
  ::SelectObject(dc, context->firstFont);
  ::SelectObject(dc, context->firstBitmap);
  ::DeleteObject(context->bitmap);
  // The context pointer dies with this entry, so everything read through it comes earlier.
  objects.contexts.erase(dc);
  return ::DeleteDC(dc) ? 1 : 0;
}

namespace diagnostics {

// Counts fonts and contexts made through the wrappers and not yet deleted. The extra fonts a code
// table holds are not in either table and do not add to it.
size_t LiveObjectCount() {
  return Objects::Instance().fonts.size() + Objects::Instance().contexts.size();
}

// An empty function switches the observer off, since CreateFontIndirectA tests it before calling.
void SetCreateFontObserver(std::function<void(const LOGFONTA&)> observer) {
  CreateFontObserver() = std::move(observer);
}

// What a font was realized as needs a device context on Windows: a scratch one is made here.
bool DescribeFont(HFONT font, RealizedFont* out) {
  FontState* state = Objects::Instance().Font(NativeFont(font));
  if (state == nullptr || out == nullptr) return false;
  ::HDC dc = ::CreateCompatibleDC(nullptr);
  ::HGDIOBJ before = ::SelectObject(dc, NativeFont(font));
  ::TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  // Must run while the font is still selected: on its first call for a font, TablePathOf compares
  // the face realized in this context with the one asked for. Later calls return the stored
  // answer.
  const std::shared_ptr<internal::SymbolTablePath> table = internal::TablePathOf(dc, *state);
  ::SelectObject(dc, before);
  ::DeleteDC(dc);
  out->family = internal::RealizedFaceName(dc);
  out->charset = metrics.tmCharSet;
  out->symbolFace = table ? state->faceAsked : std::string();
  if (table && !table->familyNames.empty()) out->family = table->familyNames.front();
  out->cellHeight = metrics.tmHeight;
  out->ascent = metrics.tmAscent;
  return true;
}

// The system keeps its own cache of realized fonts; each handle is its own identity here.
const void* RealizationIdentity(HFONT font) {
  return Objects::Instance().Font(NativeFont(font)) != nullptr ? font : nullptr;
}

}  // namespace diagnostics

}  // namespace gdi
