// Platform-internal: turning bytes or characters into placed glyphs, and painting them.
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/internal/realization.h"

namespace gdi::internal {

// The reading rules of text, each kept here once; the glyph record reads bytes by them too.
//
// The 256 characters of a single-byte code page, byte by byte (U+FFFD where it has none).
const std::array<char32_t, 256>& SingleByteTable(int codePage);
// A symbol face (ours drawn from its table, or a real one): its bytes are codes of the face.
bool IsSymbolKind(const Realization& font);
// Text as bytes of the system code page, as a symbol face and Print read it: U+F020-U+F0FF, the
// private-use images of the symbol codes, count as their low byte, everything else goes through
// the code page's best fit. A symbol face has no bytes for NUL (what Chr gives for a lone lead
// byte); a text face keeps it, as its empty glyph.
enum class Nul { kDropped, kKept };
std::string SystemBytesOf(std::u32string_view text, Nul nul);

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
