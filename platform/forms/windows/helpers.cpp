// The runtime's rules on Windows that both sides share in substance: twips and points to
// pixels, system colours, a control's font.
#include <algorithm>
#include <cmath>

#include "platform/forms/internal/windows_forms.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/internal/platform_view.h"

namespace forms {

// Turns control settings into what Windows drawing needs. A colour with its high bit set names a
// system colour by its low byte, so 0x8000000F becomes the value of system colour 15, while other
// colours just lose their top byte. Fonts take two paths, into a record of the drawing layer and
// into a native HFONT, and both size the face through the same points-to-pixels rule, so the
// heights agree.
gdi::COLORREF ResolveColor(gdi::COLORREF color) {
  if (color & 0x80000000u) return gdi::GetSysColor(int(color & 0xFFu)) & 0x00FFFFFFu;
  return color & 0x00FFFFFFu;
}

namespace internal {

int PixelsFromTwips(int32_t twips) { return CLng(double(twips) / kTwipsPerPixel); }

int PixelsFromPoints(float points) {
  // The real runtime refuses sizes above 2160 points; larger requests are drawn at that size.
  constexpr double kLargestPointSize = 2160;
  // 8.25 points make exactly 11 pixels; 8 points come to 10.67 and also round to 11.
  const double pixels = std::round(double(points) * 96 / 72);
  // Infinity gives 0 here, not the ceiling of 2160 * 96 / 72 = 2880 pixels. The test has to come
  // before the conversion to int, which is undefined for NaN and infinity.
  if (!std::isfinite(pixels) || pixels < 0) return 0;
  return int(std::min(pixels, kLargestPointSize * 96 / 72));
}

void ApplyFontDesign(StdFont& font, const FontDesign& design) {
  font.SetName(std::string(design.name));
  font.SetCharset(design.charset);  // the table's charset stands, whatever the face's own is
  font.SetSize(design.size);
  font.SetWeight(design.weight);
}

gdi::COLORREF DefaultBackColor(ControlKind kind) {
  switch (kind) {
    case ControlKind::kTextBox:
    case ControlKind::kListBox:
      return SystemColor(COLOR_WINDOW);
    default:
      return SystemColor(COLOR_BTNFACE);
  }
}

gdi::LOGFONTA FontRecordOf(const StdFont& font) {
  constexpr gdi::BYTE kOn = 255;
  gdi::LOGFONTA record;
  // Negative asks for an em of that many pixels, where a positive height would mean the whole
  // cell: 8.25 points give -11. A size of 0 stays 0, which selects the default height.
  record.lfHeight = -gdi::LONG(PixelsFromPoints(font.Size()));
  record.lfWeight = std::clamp<int32_t>(font.Weight(), 0, 1000);
  record.lfItalic = font.Italic() ? kOn : 0;
  record.lfUnderline = font.Underline() ? kOn : 0;
  record.lfStrikeOut = font.Strikethrough() ? kOn : 0;
  record.lfCharSet = font.Charset();
  gdi::SetFaceName(record, font.Name());
  return record;
}

// Asked of a device context, as Print asks for its new line, so that both always agree.
TextCell TextCellOf(const StdFont& font) {
  const gdi::HDC dc = gdi::internal::CreateMemoryDC(1, 1);
  if (dc == nullptr) return {};
  const gdi::LOGFONTA record = FontRecordOf(font);
  const gdi::HFONT made = gdi::CreateFontIndirectA(&record);
  // If the font could not be made or selected, the cell keeps its initial values.
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, made);
  TextCell cell;
  gdi::TEXTMETRICA metrics;
  if (previous != nullptr && gdi::GetTextMetricsA(dc, &metrics)) {
    cell.height = metrics.tmHeight;
    cell.ascent = metrics.tmAscent;
  }
  // A font still selected in a context cannot be freed, so the earlier one goes back first.
  if (previous != nullptr) gdi::SelectObject(dc, previous);
  if (made != nullptr) gdi::DeleteObject(made);
  gdi::DeleteDC(dc);
  return cell;
}

std::wstring Wide(std::string_view utf8) {
  const int size = int(utf8.size());
  // The first call only measures. The size is passed explicitly, so no terminator is needed or
  // counted, and empty text gives length 0 and an empty result.
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(size_t(std::max(0, length)), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  const int size = int(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(size_t(std::max(0, length)), '\0');
  if (length > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

::HFONT NativeFontOf(const StdFont& font) {
  ::LOGFONTW record{};
  record.lfHeight = -PixelsFromPoints(font.Size());
  record.lfWeight = std::clamp<int32_t>(font.Weight(), 0, 1000);
  record.lfItalic = font.Italic();
  record.lfUnderline = font.Underline();
  record.lfStrikeOut = font.Strikethrough();
  record.lfCharSet = font.Charset();
  // Cut to leave room for the terminator, which the zero-filled record already holds.
  const std::wstring face = Wide(font.Name()).substr(0, LF_FACESIZE - 1);
  face.copy(record.lfFaceName, face.size());
  return ::CreateFontIndirectW(&record);
}

}  // namespace internal

}  // namespace forms
