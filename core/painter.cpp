#include "core/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/byte_sequence.h"
#include "core/entity_decoder.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/forms/entity_names.h"

namespace core {

namespace {

constexpr int32_t kEntityBufferBytes = 1000;

uint8_t CharsetForFace(const FontPolicy& policy, const std::string& face) {
  const bool symbol = std::find(policy.symbolFaces.begin(), policy.symbolFaces.end(), face) !=
                      policy.symbolFaces.end();
  return symbol ? gdi::SYMBOL_CHARSET : gdi::ANSI_CHARSET;
}

// Size in points times 1.6, to the nearest whole number (halves away from zero). The size is
// single precision; widening it first keeps 8.25 -> 13.2 -> 13 and 13.5 -> 21.6 -> 22 exact
// enough. Sizes no font could have still give a number, not undefined behaviour.
gdi::LONG CellHeightForPoints(float points) {
  const double height = double(points) * 1.6;
  if (!std::isfinite(height)) return 0;
  constexpr double kLowest = std::numeric_limits<gdi::LONG>::min();
  constexpr double kHighest = std::numeric_limits<gdi::LONG>::max();
  return gdi::LONG(std::lround(std::clamp(height, kLowest, kHighest)));
}

gdi::LOGFONTA FontRequest(const FontPolicy& policy, const forms::StdFont& font) {
  constexpr gdi::BYTE kOn = 255;
  gdi::LOGFONTA request;
  request.lfHeight = CellHeightForPoints(font.Size());
  request.lfWeight = font.Weight();
  request.lfItalic = font.Italic() ? kOn : 0;
  request.lfUnderline = font.Underline() ? kOn : 0;
  request.lfStrikeOut = font.Strikethrough() ? kOn : 0;
  request.lfCharSet = CharsetForFace(policy, font.Name());
  request.lfClipPrecision = gdi::CLIP_DFA_DISABLE;
  gdi::SetFaceName(request, font.Name());
  return request;
}

// Draws (when asked) and measures in whatever font the device context holds now.
Extent DrawAndMeasure(gdi::HDC dc, int32_t x, int32_t y, const uint8_t* bytes, int32_t count,
                      Paint paint) {
  const auto* text = reinterpret_cast<const char*>(bytes);
  if (paint == Paint::kDraw) gdi::TextOutA(dc, x, y, text, count);
  gdi::RECT rect;  // all zeros: DT_CALCRECT widens it to the text
  gdi::DrawTextA(dc, text, count, &rect, gdi::DT_CALCRECT);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

Extent Painter::DrawBytes(forms::DrawingSurface& surface, int32_t x, int32_t y,
                          const uint8_t* bytes, int32_t count, Paint paint) const {
  // A negative count would read as "up to the NUL" to DrawTextA; there is nothing to draw.
  static constexpr uint8_t kNothing = 0;
  if (count < 0 || bytes == nullptr) {
    count = 0;
    bytes = &kNothing;
  }
  const gdi::HDC dc = surface.hDC();
  // The surface copies what it shows as entity text with the program's own names.
  if (paint == Paint::kDraw && table_ != nullptr) forms::UseEntityNames(surface, *table_);
  if (!policy_.buildsOwnFont) return DrawAndMeasure(dc, x, y, bytes, count, paint);

  const gdi::LOGFONTA request = FontRequest(policy_, surface.Font());
  gdi::SetBkColor(dc, gdi::GetSysColor(gdi::COLOR_BTNFACE));
  const gdi::HFONT font = gdi::CreateFontIndirectA(&request);
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
  const Extent extent = DrawAndMeasure(dc, x, y, bytes, count, paint);
  // If the selection was refused, the surface's font stayed in place and is not ours to touch.
  if (previous != nullptr) gdi::SelectObject(dc, previous);
  gdi::DeleteObject(font);
  return extent;
}

void Painter::DrawBytesAdvance(forms::DrawingSurface& surface, int32_t& x, int32_t y,
                               const uint8_t* bytes, int32_t count) const {
  const Extent extent = DrawBytes(surface, x, y, bytes, count, Paint::kDraw);
  // The pen stays put rather than wrap around at the edge of the coordinate range.
  const int64_t advanced = int64_t(x) + extent.width;
  x = int32_t(std::clamp<int64_t>(advanced, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max()));
}

void Painter::DrawEntityText(forms::DrawingSurface& surface, std::string text, int32_t& x,
                             int32_t y) const {
  static const EntityTable kNoNames{};
  ByteSequence bytes(kEntityBufferBytes);
  int32_t count = 0;
  DecodeEntityText(bytes, count, std::move(text), table_ != nullptr ? *table_ : kNoNames);
  DrawBytesAdvance(surface, x, y, bytes.Element1(), count);
}

}  // namespace core
