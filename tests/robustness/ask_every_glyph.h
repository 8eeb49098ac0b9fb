// Shared by the robustness tests: everything a user or a screen reader can ask of what the
// shown windows have drawn.
#pragma once

#include <cstddef>

namespace robustness {

// Hovers each glyph of every shown surface, copies it in every way its menu offers, and reads
// it as a screen reader does, tables to their edges and past them. Returns the glyphs asked.
size_t AskEveryGlyph();

}  // namespace robustness
