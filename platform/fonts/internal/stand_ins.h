// Whether the stand-in faces are installed. Without them the named faces are drawn in whatever
// fontconfig finds, or as missing-glyph boxes, so a program says once which packages to install.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fonts::internal {

struct MissingStandIn {
  std::string faces;    // the faces the programs name, e.g. "Courier New"
  std::string package;  // the Debian package that gives their stand-in (may be empty)
};

// The faces that neither are installed themselves nor have one of their stand-ins installed.
std::vector<MissingStandIn> MissingStandIns();

// One line on stderr naming those faces and their packages, if there are any; prefixed with
// `program`. Call after InstallFontSubstitutions.
void ReportMissingStandIns(std::string_view program);

}  // namespace fonts::internal
