// Platform-internal: the "Inspect glyph" window: one glyph enlarged with everything known of
// it, and a Bytes box that reads typed bytes in code pages 932, 1252 and 950. One window for
// the program, made at its first use and updated in place.
#pragma once

#include <QWidget>
#include <string>

#include "platform/inspect/internal/surface_reading.h"

namespace forms::internal {

// Shows glyph `glyph` of the reading in the program's inspector, making it the first time.
// `names` is the program's entity table, or null where it has none.
void InspectGlyph(const SurfaceReading& reading, size_t glyph, const EntityNames* names);

// The program's inspector if it has been made; else null.
QWidget* InspectorWindow();

// The glyph drawn again at eight times its size, in the face and style it was drawn with.
QImage EnlargedGlyph(const gdi::internal::DrawnGlyph& glyph);

// The entity table the program reads entity text with, for glyphs on surfaces that carry none.
using EntityTableBuilder = void (*)(EntityNames&);
void SetProgramEntityTable(EntityTableBuilder build);
const EntityNames* ProgramEntityNames();

}  // namespace forms::internal
