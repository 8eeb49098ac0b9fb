// Platform-internal: loading a family's face in the nearest real style, through fontconfig and
// Qt, and what a loaded face says of itself. Every glyph comes from a file; what the style
// lacks is marked for the text output to synthesize.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <string>

#include "platform/gdi/internal/font_tables.h"

namespace gdi::internal {

inline constexpr int kBoldWeight = 600;  // from this weight a face is bold

struct GlyphFont {
  QRawFont raw;
  QByteArray hdmx;                 // the face's whole-pixel advances at some sizes, if it has them
  bool synthesizedBold = false;    // drawn twice, one pixel apart, one pixel wider
  bool synthesizedItalic = false;  // drawn slanted
};

// One loaded face per family and style; every size is a copy set to its pixel size, which
// costs no new lookup of the file.
struct LoadedFace {
  QRawFont raw;
  FaceTables tables;
  bool realBold = false;
  bool realItalic = false;
};

// Loaded once and kept for the program's life.
const LoadedFace& FaceOf(const std::string& family, bool bold, bool italic);
// The family at pixel size `em` in the nearest real style, with what the style lacks marked
// for synthesis. Qt itself is never asked to synthesize, so every glyph comes from the file.
GlyphFont LoadGlyphFont(const std::string& family, double em, bool bold, bool italic);

// A font file's family as fontconfig names it: Qt adds " [foundry]" where two foundries ship a
// family of that name ("Standard Symbols PS [URW ]").
// False for the toolkit's stand-in that draws boxes when no font file is installed at all.
bool FromFontFile(const QRawFont& font);
// Both empty for a face that did not load.
std::string FamilyName(const QRawFont& font);
std::string StyleName(const QRawFont& font);  // "Bold", "Regular"

}  // namespace gdi::internal
