#include "platform/gdi/internal/fallback_families.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/face_mapper.h"

namespace gdi::internal {

namespace {

bool IsJapaneseText(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) ||  // CJK symbols and punctuation, kana
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF);    // full- and half-width forms
}

std::vector<std::string> Chain(bool japaneseFirst) {
  std::vector<std::string> chain;
  if (japaneseFirst) {
    chain = {JapaneseFallbackFamily(), ChineseFallbackFamily()};
  }
  for (const char* family : {"DejaVu Sans", "Liberation Sans"}) chain.emplace_back(family);
  chain.push_back(JapaneseFallbackFamily());
  chain.push_back(ChineseFallbackFamily());
  for (std::string_view family : fonts::internal::kSymbolFamilies) chain.emplace_back(family);
  chain.emplace_back("Noto Sans");
  // Later duplicates only cost a second failed lookup; drop them anyway.
  std::vector<std::string> unique;
  for (std::string& family : chain) {
    if (std::find(unique.begin(), unique.end(), family) == unique.end())
      unique.push_back(std::move(family));
  }
  return unique;
}

struct CoveringFont {
  std::string family;
  FcCharSet* characters;
};

std::vector<CoveringFont> AllFonts() {
  std::vector<CoveringFont> fonts;
  FcPattern* any = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
  // Kept for the whole run: the character sets below point into it.
  static FcFontSet* const set = FcFontList(nullptr, any, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(any);
  if (set == nullptr) return fonts;
  for (int i = 0; i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch)
      fonts.push_back({reinterpret_cast<const char*>(family), characters});
  }
  // Sorted by name so that the choice does not depend on the order of the font folders.
  std::sort(fonts.begin(), fonts.end(),
            [](const CoveringFont& a, const CoveringFont& b) { return a.family < b.family; });
  return fonts;
}

}  // namespace

const std::vector<std::string>& FallbackFamiliesFor(char32_t character, uint8_t charset) {
  static const std::vector<std::string> japaneseFirst = Chain(true);
  static const std::vector<std::string> usual = Chain(false);
  return IsJapaneseText(character) || charset == SHIFTJIS_CHARSET ? japaneseFirst : usual;
}

std::string FamilyCovering(char32_t character) {
  static const std::vector<CoveringFont> fonts = AllFonts();
  for (const CoveringFont& font : fonts) {
    if (FcCharSetHasChar(font.characters, character)) return font.family;
  }
  return {};
}

}  // namespace gdi::internal
