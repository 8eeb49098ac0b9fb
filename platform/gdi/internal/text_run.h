// Platform-internal: turning bytes or characters into placed glyphs, and painting them.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/internal/realization.h"

namespace gdi::internal {

// Bytes as TextOutA reads them: by the realization's character set (symbol faces: each byte is
// a code of the face; double-byte sets: in pairs).
std::vector<Glyph> GlyphsForBytes(const Realization& font, const uint8_t* bytes, size_t count);
// Characters as TextOutW reads them: a text face draws each character, a symbol face first
// turns the text into bytes through the system code page.
std::vector<Glyph> GlyphsForText(const Realization& font, std::u32string_view text);

int RunWidth(std::span<const Glyph> glyphs);

struct PaintColours {
  QColor text;
  QColor background;
  bool opaque = false;  // fill the cell box with the background first
};

// Paints the run with the top left of its first cell at (x, y). `marked` is the index of a glyph
// to underline (a mnemonic), or -1.
bool PaintRun(QImage& image, int x, int y, const Realization& font, std::span<const Glyph> glyphs,
              const PaintColours& colours, int marked = -1);

}  // namespace gdi::internal
