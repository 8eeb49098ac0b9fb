#include "platform/fonts/internal/stand_ins.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <initializer_list>

namespace fonts {

namespace {

struct StandInRow {
  std::initializer_list<const char*> faces;     // as the programs name them
  std::initializer_list<const char*> standIns;  // any one of them will do
  const char* package;
};

// The stand-ins of the substitution file and the symbol tables' families, with the Debian
// packages of scripts/debian-packages.txt that install them.
const StandInRow kStandIns[] = {
    {{"Microsoft Sans Serif", "Arial"}, {"Liberation Sans"}, "fonts-liberation2"},
    {{"Courier New"}, {"Liberation Mono"}, "fonts-liberation2"},
    {{"Times New Roman"}, {"Liberation Serif"}, "fonts-liberation2"},
    {{"Verdana"}, {"DejaVu Sans"}, "fonts-dejavu-core"},
    {{"ＭＳ Ｐゴシック"}, {"IPAPGothic"}, "fonts-ipafont-gothic"},
    {{"MingLiU"}, {"AR PL UMing TW"}, "fonts-arphic-uming"},
    {{"Symbol", "Wingdings", "Wingdings 2", "Wingdings 3", "Webdings"},
     {"Symbola", "Noto Sans Symbols2", "Noto Sans Symbols", "DejaVu Sans"},
     "fonts-symbola"},
};

bool IsInstalled(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  const bool installed = found != nullptr && found->nfont > 0;
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return installed;
}

bool AnyInstalled(std::initializer_list<const char*> families) {
  for (const char* family : families) {
    if (IsInstalled(family)) return true;
  }
  return false;
}

std::string Joined(std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

}  // namespace

std::vector<MissingStandIn> MissingStandIns() {
  std::vector<MissingStandIn> missing;
  for (const StandInRow& row : kStandIns) {
    if (AnyInstalled(row.standIns) || AnyInstalled(row.faces)) continue;
    missing.push_back({Joined(row.faces), row.package});
  }
  return missing;
}

void ReportMissingStandIns(std::string_view program) {
  const std::vector<MissingStandIn> missing = MissingStandIns();
  if (missing.empty()) return;
  std::string faces, packages;
  for (const MissingStandIn& row : missing) {
    faces += (faces.empty() ? "" : "; ") + row.faces;
    if (packages.find(row.package) == std::string::npos)
      packages += (packages.empty() ? "" : " ") + row.package;
  }
  std::fprintf(stderr,
               "%.*s: no stand-in face is installed for %s, so their text shows in other faces "
               "or as boxes; install the Debian packages %s\n",
               int(program.size()), program.data(), faces.c_str(), packages.c_str());
}

}  // namespace fonts
