// Platform-internal: a font request realized: the faces that draw it at its size and style, its
// cell metrics, and the glyph of each character or symbol code. Realizations are cached by every
// field of the request and shared by all fonts made from equal records, so making a font per
// grid cell costs a lookup.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/cell_metrics.h"
#include "platform/gdi/internal/face_loading.h"
#include "platform/gdi/internal/face_mapper.h"

namespace gdi::internal {

struct Glyph {
  uint16_t font = 0;     // index of the GlyphFont that draws it
  uint32_t index = 0;    // glyph index in that font
  int32_t advance = 0;   // whole pixels
  bool visible = true;   // false for NUL, which takes no room
  bool missing = false;  // the missing-glyph box, wherever its outline comes from
};

// The request with every field brought into a sane range.
struct FontStyle {
  int weight = 400;  // 1..1000
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

class Realization {
 public:
  Realization(const LOGFONTA& record, FaceChoice face);

  const FaceChoice& Face() const { return face_; }
  const CellMetrics& Metrics() const { return metrics_; }
  const FontStyle& Style() const { return style_; }
  const GlyphFont& Font(size_t index) const { return fonts_[index]; }

  // A text face's glyph for a character, from the face or a fallback face that has it, else the
  // missing-glyph box.
  Glyph ForCharacter(char32_t character) const;
  // A symbol face's glyph for one of its codes (no fallback outside the symbol families).
  Glyph ForSymbolCode(uint8_t code) const;

 private:
  void ComputeMetrics(const LOGFONTA& record);
  void ScaleToSymbolWidth();
  Glyph LookUpCharacter(char32_t character) const;
  Glyph LookUpSymbolCode(uint8_t code) const;
  bool GlyphIn(int slot, char32_t character, Glyph* glyph) const;
  int SlotFor(const std::string& family) const;  // loads the family at this size; -1 if absent
  int AddSlot(GlyphFont loaded) const;           // its slot; -1 if it did not load
  Glyph MissingGlyph() const;
  int BoxSlot() const;  // the slot whose glyph 0 is the box drawn for a missing glyph
  Glyph Placed(int slot, uint32_t index) const;

  FaceChoice face_;
  FontStyle style_;
  bool readByCode_ = false;  // symbol codes are looked up in slot 0's own character map
  CellMetrics metrics_;
  // Grown lazily by lookups; a deque keeps references to earlier fonts valid.
  mutable std::deque<GlyphFont> fonts_;
  mutable std::map<std::string, int> slots_;
  mutable std::unordered_map<char32_t, Glyph> characters_;
  mutable std::array<Glyph, 256> symbolCodes_{};
  mutable std::array<bool, 256> symbolCodeKnown_{};
  mutable std::optional<Glyph> missingGlyph_;
};

// The shared realization of a record (from the cache, or made now).
std::shared_ptr<const Realization> Realize(const LOGFONTA& record);

}  // namespace gdi::internal
