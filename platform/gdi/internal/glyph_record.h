// Platform-internal: what each device context's surface shows, glyph by glyph, so the forms
// runtime can say what a drawn glyph is (tooltips, copying, screen readers) without asking the
// program. Text output records every glyph it draws; a later glyph replaces what it covers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::internal {

class DeviceContext;
class Realization;
struct Glyph;

enum class TextWay : uint8_t {
  kCharset,         // TextOutA: the bytes read by the font's own character set
  kSystemCodePage,  // the window's own text output (Print): characters, through the code page
};

struct DrawnGlyph {
  RECT box;  // surface pixels
  TextWay way = TextWay::kCharset;
  std::string bytes;         // kCharset: the byte or the pair the glyph came from
  char32_t printed = 0;      // kSystemCodePage: the character printed
  int codePage = 0;          // kSystemCodePage: the system code page when it was printed
  bool drewNothing = false;  // a printed character that draws nothing (NUL)
  char32_t drawn = 0;        // the character drawn (a symbol face: its table's, or U+F000 + b)
  bool inFace = true;        // false where the face has no glyph (the missing-glyph box is drawn)
  std::string faceAsked;     // the request's face name
  std::string family;        // the family whose glyph was drawn
  std::string style;         // its style, e.g. "Bold", "Regular, slanted"
  uint8_t charset = 0;       // the character set the font draws in
  int weight = 400;          // the request's style, as the font was made
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int em = 0;               // the font's em in pixels
  bool symbolFace = false;  // the face reads bytes as symbol codes
  uint32_t run = 0;         // the drawing call it came from, counted per surface
};

// What the surface of `dc` shows now, in drawing order of what is left.
std::vector<DrawnGlyph> GlyphRecord(HDC dc);
// Counts every change of the record, so readers know when what they built from it is stale.
uint64_t GlyphRecordVersion(HDC dc);
void ClearGlyphRecord(HDC dc);  // the surface was cleared

// The hooks of the text calls: what a run of glyphs at (x, y) came from.
void RecordBytes(DeviceContext& context, int x, int y, const Realization& font,
                 const uint8_t* bytes, size_t count, std::span<const Glyph> glyphs);
void RecordText(DeviceContext& context, int x, int y, const Realization& font,
                std::u32string_view text, std::span<const Glyph> glyphs);

}  // namespace gdi::internal
