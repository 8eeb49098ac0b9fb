/*
 * Fetches a surface's glyph record, or that record's version, through its device context, and has
 * ReadSurface interpret the glyphs.
 */
#include "platform/inspect/internal/surface_record.h"

#include "platform/gdi/internal/platform_view.h"

namespace forms::internal {

SurfaceReading ReadingOf(const Surface& surface) {
  return ReadSurface(gdi::internal::GlyphRecord(SurfaceDC(surface)));
}

uint64_t RecordVersionOf(const Surface& surface) {
  return gdi::internal::GlyphRecordVersion(SurfaceDC(surface));
}

}  // namespace forms::internal
