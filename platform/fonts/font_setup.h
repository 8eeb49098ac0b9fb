// How the platform's face substitutions reach fontconfig. The substitution file and the symbol
// tables are compiled into the program, so nothing is looked up on disk.
//
// Layer platform/fonts: the platform's font data and its set-up in fontconfig. Uses fontconfig
// and Qt's resources, inside only. Public: font_setup.h. Internal (the platform and the tests):
// platform/fonts/internal/.
#pragma once

namespace fonts {

// Loads the project's substitution rules into fontconfig's default configuration, so Qt's
// controls and our drawing see the same stand-in faces. Call once, before Qt makes any font.
// Returns false if fontconfig refuses them (the program says so, in its own language); drawing
// still works with whatever faces fontconfig has.
bool InstallFontSubstitutions();

}  // namespace fonts
