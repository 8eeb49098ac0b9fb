/*
 * Keeps the list of glyphs drawn on one surface, so callers can read back what is visible there.
 * Each added glyph first removes those it covers, then joins the end of the list, which is
 * therefore in drawing order. The functions taking an HDC reach the store through its context and
 * treat an unknown context or absent record as empty. Every change raises the version.
 */
#include <algorithm>
#include <memory>

#include "platform/gdi/internal/windows_glyph_store.h"
#include "platform/gdi/internal/windows_objects.h"

namespace gdi::internal {

namespace {

// Compares doubled coordinates, so a half-pixel centre needs no rounding: edges 3 and 8 sum to 11,
// which lies inside a box from 5 to 10 (10 to 20 doubled).
bool CentreInside(const DrawnGlyph& glyph, const gdi::RECT& box) {
  const int64_t x2 = int64_t(glyph.box.left) + glyph.box.right;
  const int64_t y2 = int64_t(glyph.box.top) + glyph.box.bottom;
  return x2 >= 2 * int64_t(box.left) && x2 < 2 * int64_t(box.right) && y2 >= 2 * int64_t(box.top) &&
         y2 < 2 * int64_t(box.bottom);
}

}  // namespace

void WindowsGlyphStore::Add(const DrawnGlyph& glyph, int surfaceWidth, int surfaceHeight) {
  const gdi::RECT& box = glyph.box;
  if (box.left >= surfaceWidth || box.top >= surfaceHeight || box.right <= 0 || box.bottom <= 0)
    return;
  std::erase_if(glyphs_, [&](const DrawnGlyph& other) { return CentreInside(other, box); });
  DrawnGlyph added = glyph;
  added.run = run_;
  glyphs_.push_back(added);
  // One glyph per 16 pixels of surface, and at least one; beyond that the oldest goes.
  const size_t capacity =
      size_t(std::max<int64_t>(1, int64_t(surfaceWidth) * std::max(1, surfaceHeight) / 16));
  if (glyphs_.size() > capacity) glyphs_.erase(glyphs_.begin());
  ++version_;
}

void WindowsGlyphStore::Clear() {
  glyphs_.clear();
  ++version_;
}

std::vector<DrawnGlyph> GlyphRecord(HDC dc) {
  DeviceContextState* context = Objects::Instance().Context(Native(dc));
  if (context == nullptr || !context->record) return {};
  return context->record->glyphs();
}

uint64_t GlyphRecordVersion(HDC dc) {
  DeviceContextState* context = Objects::Instance().Context(Native(dc));
  return context == nullptr || !context->record ? 0 : context->record->version();
}

void ClearGlyphRecord(HDC dc) {
  DeviceContextState* context = Objects::Instance().Context(Native(dc));
  if (context != nullptr && context->record) context->record->Clear();
}

}  // namespace gdi::internal
