// Platform-internal: which face realizes a font request. The character set outweighs the face
// name, as in GDI's mapper: a face that does not serve the requested set gives way to that set's
// default face. The faces and their stand-ins are platform/fonts' face table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fonts/internal/face_table.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/face_name.h"

namespace gdi::internal {

enum class FaceKind : uint8_t {
  kText,             // a Unicode face: characters are drawn by their own glyphs
  kSymbolTable,      // a symbol face we lack: codes go through its table to the symbol fallbacks
  kInstalledSymbol,  // a real symbol font: code b is the glyph of U+F000 + b in its (3,0) cmap
};

struct FaceChoice {
  FaceKind kind = FaceKind::kText;
  std::string family;              // the installed family that draws the glyphs (UTF-8)
  std::string faceName;            // the face as the font reports it, e.g. "Wingdings" (UTF-8)
  uint8_t charset = ANSI_CHARSET;  // 0, 2, 128 or 136
  fonts::internal::SymbolFace symbolFace =
      fonts::internal::SymbolFace::kSymbol;  // for kSymbolTable
  // kSymbolTable: `family` is the face's clone keyed by its own codes (byte b is the glyph its
  // character map gives for b); the codes it lacks go through the table.
  bool readByCode = false;
  // The real face's vertical measures, for a stand-in whose own differ; else not Known().
  fonts::internal::RealMeasures measures;
};

FaceChoice ChooseFace(std::string_view faceName, uint8_t requestedCharset);

// The installed families are listed once; a font added while the program runs (tests add one)
// is seen after this.
void ForgetInstalledFamilies();

// The stand-ins that per-glyph fallback tries, first for Japanese text.
std::string JapaneseFallbackFamily();
std::string ChineseFallbackFamily();

}  // namespace gdi::internal
