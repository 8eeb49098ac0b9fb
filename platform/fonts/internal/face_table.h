// The faces the programs name and what the platform knows of each: the character sets it
// serves, the installed family drawn in its place when it is missing, and the real face's
// measures where its stand-in measures otherwise. The one place these facts are written: the
// font mapper, the runtime's font object and the symbol tables read them here, and a test holds
// the fontconfig substitution file to them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"
#include "platform/fonts/internal/symbol_tables.h"

namespace fonts::internal {

// Windows' numbers for the character sets the faces serve.
inline constexpr uint8_t kWesternSet = codepage::kAnsiCharset;
inline constexpr uint8_t kSymbolSet = codepage::kSymbolCharset;
inline constexpr uint8_t kJapaneseSet = codepage::kShiftJisCharset;
inline constexpr uint8_t kChineseBig5Set = codepage::kChineseBig5Charset;
inline constexpr uint8_t kNoSet = 0xFF;  // an unused slot of FaceEntry::charsets

// The real face's vertical measures in its own design units. A face whose stand-in measures
// like it leaves them zero.
struct RealMeasures {
  int unitsPerEm = 0;
  int ascent = 0;
  int descent = 0;
  bool Known() const { return unitsPerEm > 0 && ascent + descent > 0; }
};

struct FaceEntry {
  std::string_view name;             // as Windows names it (UTF-8)
  std::array<uint8_t, 2> charsets;   // the sets it serves; the first is its own
  std::string_view standIn;          // a text face's stand-in; empty: none of its own
  std::optional<SymbolFace> symbol;  // a symbol face, drawn through its code table
  std::string_view codeStandIn;      // a symbol face's clone keyed by the face's own codes
  RealMeasures real;
  std::string_view package;  // the Debian package that installs its first stand-in

  bool Serves(uint8_t charset) const { return charsets[0] == charset || charsets[1] == charset; }
};

// The families a symbol face's table is drawn from, in order of preference (after its code
// stand-in, where it has one).
inline constexpr std::array<std::string_view, 4> kSymbolFamilies = {
    "Symbola", "Noto Sans Symbols2", "Noto Sans Symbols", "DejaVu Sans"};

std::span<const FaceEntry> Faces();

// Face names match as GDI matches them: without regard to letter case, full-width letters
// included ("ｍｓ" is "ＭＳ").
bool SameFaceName(std::string_view a, std::string_view b);
// The one form of a name that SameFaceName compares: equal keys, the same face.
std::string FaceNameKey(std::string_view name);

// The entry of a face name, or null for a face the platform does not know.
const FaceEntry* FindFace(std::string_view name);

}  // namespace fonts::internal
