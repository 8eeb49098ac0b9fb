// Where the platform's data lives and how its face substitutions reach fontconfig.
//
// Part platform/fonts: the platform's font data files and their set-up in fontconfig. Uses
// fontconfig, inside only. Public: font_setup.h. Internal (the platform and the tests):
// platform/fonts/internal/.
#pragma once

#include <string>

namespace fonts {

// The folder of the platform's data files: <folder of the executable>/../share/codepage-demos,
// the same in the build tree and under an install prefix.
std::string DataDirectory();

// Loads the project's substitution file into fontconfig's default configuration, so Qt's
// controls and our drawing see the same stand-in faces. Call once, before Qt makes any font.
// Returns false (after one line on stderr) if the file cannot be loaded; drawing still works
// with whatever faces fontconfig has.
bool InstallFontSubstitutions();

}  // namespace fonts
