// What a user can ask of what the programs draw: tooltips that name a glyph both ways, a menu
// that copies text, bytes, entity text or the picture, and what screen readers read.
//
// Layer platform/inspect: attaches to the forms runtime's surfaces through its surface hook;
// the runtime knows nothing of it. Uses platform/forms, platform/gdi and platform/codepage,
// and Qt Widgets and ICU inside only. Public: inspection.h; it holds no Qt type. Internal
// (this part, platform/app and the tests): platform/inspect/internal/.
#pragma once

#include <array>
#include <string>

namespace inspect {

// Every surface made from now on can be inspected, and screen readers find the surfaces and
// the controls' names. Done once, after the toolkit starts and before the first form.
void InstallInspection();

// The program's entity table, for the inspector's entity text of glyphs drawn without it. Built
// only when the inspector first needs it.
void ReadEntityTextWith(void (*build)(std::array<std::string, 256>& table));

}  // namespace inspect
