/*
 * Lists fontconfig's families and their languages once, keeps them in a map keyed by FaceNameKey,
 * and answers lookups from it. The first lookup fills the cache; ForgetInstalledFamilies empties
 * it, so pointers from FindInstalled are good only until then. FamilyToAsk builds on those lookups
 * and on the face table to choose a name.
 */
#include "platform/fonts/internal/installed_families.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <optional>

#include "platform/fonts/internal/face_table.h"

namespace fonts::internal {

namespace {

// Keyed so that names that are one face for SameFaceName are one key.
using InstalledFamilies = std::map<std::string, InstalledFamily>;

bool HasLanguage(FcPattern* font, const char* language) {
  FcLangSet* languages = nullptr;
  // Only an exact match counts: a font for the same language in another territory gives a
  // different result. The language set belongs to the pattern, so it is not freed here.
  return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) == FcLangEqual;
}

void AddFamilies(FcPattern* font, InstalledFamilies& families) {
  FcChar8* name = nullptr;
  // A font can carry several family names; each gets an entry, until fontconfig has no name at
  // index i.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    const std::string family(reinterpret_cast<const char*>(name));
    InstalledFamily& entry = families[FaceNameKey(family)];
    // The first spelling met is kept, while the flags below gather over all fonts of the family.
    if (entry.family.empty()) entry.family = family;
    entry.japanese = entry.japanese || HasLanguage(font, "ja");
    entry.traditionalChinese = entry.traditionalChinese || HasLanguage(font, "zh-tw");
  }
}

InstalledFamilies ListInstalled() {
  InstalledFamilies result;
  FcPattern* any = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, any, objects)) {
    for (int i = 0; i < set->nfont; ++i) AddFamilies(set->fonts[i], result);
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(any);
  return result;
}

std::optional<InstalledFamilies>& InstalledCache() {
  static std::optional<InstalledFamilies> families;
  return families;
}

const InstalledFamilies& Installed() {
  if (!InstalledCache()) InstalledCache() = ListInstalled();
  return *InstalledCache();
}

}  // namespace

const InstalledFamily* FindInstalled(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto found = Installed().find(FaceNameKey(name));
  return found == Installed().end() ? nullptr : &found->second;
}

void ForgetInstalledFamilies() { InstalledCache().reset(); }

std::string FamilyToAsk(std::string_view faceName) {
  if (const InstalledFamily* installed = FindInstalled(faceName)) return installed->family;
  const FaceEntry* known = FindFace(faceName);
  if (known != nullptr && !known->symbol) {
    if (const InstalledFamily* standIn = FindInstalled(known->standIn)) return standIn->family;
  }
  return std::string(faceName);
}

}  // namespace fonts::internal
