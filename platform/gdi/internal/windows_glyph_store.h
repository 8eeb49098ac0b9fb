// Platform-internal, Windows only: the record of what a memory device context's surface shows,
// glyph by glyph, filled by our wrappers of the text calls after the real GDI has drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/internal/glyph_record.h"

namespace gdi::internal {

class WindowsGlyphStore {
 public:
  uint32_t BeginRun() { return ++run_; }
  // A glyph replaces every glyph whose centre it covers. The record holds at most one glyph for
  // each 4 x 4 pixels of the surface; the oldest give way first.
  void Add(const DrawnGlyph& glyph, int surfaceWidth, int surfaceHeight);
  void Clear();
  const std::vector<DrawnGlyph>& glyphs() const { return glyphs_; }
  uint64_t version() const { return version_; }

 private:
  std::vector<DrawnGlyph> glyphs_;
  uint64_t version_ = 0;
  uint32_t run_ = 0;
};

}  // namespace gdi::internal
