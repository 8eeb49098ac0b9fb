// How the platform's face substitutions reach fontconfig. The substitution file is compiled into
// the program, so nothing is looked up on disk.
#pragma once

namespace fonts {

// Loads the project's substitution rules into fontconfig's default configuration, so Qt's
// controls and our drawing see the same stand-in faces. Call once, before Qt makes any font.
// Returns false (after one line on stderr) if fontconfig refuses them; drawing still works with
// whatever faces fontconfig has.
bool InstallFontSubstitutions();

}  // namespace fonts
