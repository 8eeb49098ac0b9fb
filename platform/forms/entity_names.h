// Programs that spell the upper codes by entity names (an entity table) let the surfaces they
// draw on know those names, so a surface can be copied as entity text.
#pragma once

#include <array>
#include <string>

#include "platform/forms/drawing_surface.h"

namespace forms {

// Keeps a copy of `names` (indexed by code; empty: no name) with the surface.
void UseEntityNames(DrawingSurface& surface, const std::array<std::string, 256>& names);

}  // namespace forms
