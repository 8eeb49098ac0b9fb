#include "platform/gdi/internal/face_mapper.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/gdi/internal/font_tables.h"

namespace gdi::internal {

namespace {

// The faces the programs name, the stand-ins drawn for them when they are not installed (the
// same as in the fontconfig substitution file, so controls and drawing agree) and the
// character sets each serves. A symbol face's stand-in is its code table.
struct KnownFace {
  std::string_view name;
  std::string_view standIn;
  std::array<uint8_t, 2> charsets;
  bool symbol;
};

constexpr uint8_t kNone = 0xFF;

const KnownFace kKnownFaces[] = {
    {"Microsoft Sans Serif", "Liberation Sans", {ANSI_CHARSET, kNone}, false},
    {"Arial", "Liberation Sans", {ANSI_CHARSET, kNone}, false},
    {"Courier New", "Liberation Mono", {ANSI_CHARSET, kNone}, false},
    {"Times New Roman", "Liberation Serif", {ANSI_CHARSET, kNone}, false},
    {"Verdana", "DejaVu Sans", {ANSI_CHARSET, kNone}, false},
    {"ＭＳ Ｐゴシック", "IPAPGothic", {SHIFTJIS_CHARSET, ANSI_CHARSET}, false},
    {"MingLiU", "AR PL UMing TW", {CHINESEBIG5_CHARSET, ANSI_CHARSET}, false},
    {"Symbol", "", {SYMBOL_CHARSET, kNone}, true},
    {"Wingdings", "", {SYMBOL_CHARSET, kNone}, true},
    {"Wingdings 2", "", {SYMBOL_CHARSET, kNone}, true},
    {"Wingdings 3", "", {SYMBOL_CHARSET, kNone}, true},
    {"Webdings", "", {SYMBOL_CHARSET, kNone}, true},
};

std::string_view DefaultFaceOf(uint8_t charset) {
  switch (charset) {
    case SYMBOL_CHARSET:
      return "Symbol";
    case SHIFTJIS_CHARSET:
      return "ＭＳ Ｐゴシック";
    case CHINESEBIG5_CHARSET:
      return "MingLiU";
    default:
      return "Microsoft Sans Serif";
  }
}

QString Folded(std::string_view name) {
  return QString::fromUtf8(name.data(), qsizetype(name.size())).toCaseFolded();
}

const KnownFace* FindKnownFace(std::string_view name) {
  const QString folded = Folded(name);
  for (const KnownFace& face : kKnownFaces) {
    if (Folded(face.name) == folded) return &face;
  }
  return nullptr;
}

// A family fontconfig really has (not an alias), with the sets it can serve.
struct InstalledFamily {
  std::string family;
  bool japanese = false;
  bool traditionalChinese = false;
};

using InstalledFamilies = std::map<QString, InstalledFamily>;

bool HasLanguage(FcPattern* font, const char* language) {
  FcLangSet* languages = nullptr;
  return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) == FcLangEqual;
}

void AddFamilies(FcPattern* font, InstalledFamilies& families) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    const std::string family(reinterpret_cast<const char*>(name));
    InstalledFamily& entry = families[Folded(family)];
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

const InstalledFamily* FindInstalled(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto found = Installed().find(Folded(name));
  return found == Installed().end() ? nullptr : &found->second;
}

bool IsSymbolFont(const std::string& family) {
  static std::map<std::string, bool> known;
  const auto found = known.find(family);
  if (found != known.end()) return found->second;
  QFont font(QString::fromStdString(family));
  font.setStyleStrategy(QFont::NoFontMerging);
  const bool symbol = ReadFaceTables(QRawFont::fromFont(font)).symbolCmap;
  known.emplace(family, symbol);
  return symbol;
}

bool Serves(const KnownFace& face, uint8_t charset) {
  return face.charsets[0] == charset || face.charsets[1] == charset;
}

uint8_t SystemCharset() {
  switch (codepage::SystemCodePage()) {
    case 932:
      return SHIFTJIS_CHARSET;
    case 950:
      return CHINESEBIG5_CHARSET;
    default:
      return ANSI_CHARSET;
  }
}

// DEFAULT_CHARSET asks for the face's own set. The stand-in faces serve only the Western,
// Japanese, Chinese and symbol sets, so any other set (Greek, Cyrillic, ...) is drawn as the
// Western one, the nearest they can draw; no program asks for another.
uint8_t EffectiveCharset(std::string_view faceName, uint8_t requested) {
  switch (requested) {
    case ANSI_CHARSET:
    case SYMBOL_CHARSET:
    case SHIFTJIS_CHARSET:
    case CHINESEBIG5_CHARSET:
      return requested;
    case DEFAULT_CHARSET:
      if (const KnownFace* known = FindKnownFace(faceName)) return known->charsets[0];
      return SystemCharset();
    default:
      return ANSI_CHARSET;
  }
}

bool InstalledServes(const InstalledFamily& installed, const KnownFace* known, bool symbol,
                     uint8_t charset) {
  if (known != nullptr) return Serves(*known, charset);
  if (symbol) return charset == SYMBOL_CHARSET;
  return charset == ANSI_CHARSET || (charset == SHIFTJIS_CHARSET && installed.japanese) ||
         (charset == CHINESEBIG5_CHARSET && installed.traditionalChinese);
}

FaceChoice InstalledChoice(const InstalledFamily& installed, bool symbol, uint8_t charset) {
  FaceChoice choice;
  choice.kind = symbol ? FaceKind::kInstalledSymbol : FaceKind::kText;
  choice.family = installed.family;
  choice.faceName = installed.family;
  choice.charset = charset;
  return choice;
}

FaceChoice StandInChoice(const KnownFace& known, uint8_t charset) {
  FaceChoice choice;
  choice.faceName = std::string(known.name);
  choice.charset = charset;
  if (known.symbol) {
    choice.kind = FaceKind::kSymbolTable;
    choice.family = std::string(kSymbolFamilies[0]);
    fonts::SymbolFaceByName(known.name, &choice.symbolFace);
  } else {
    choice.family = std::string(known.standIn);
  }
  return choice;
}

FaceChoice ChooseForCharset(std::string_view faceName, uint8_t charset) {
  const KnownFace* known = FindKnownFace(faceName);
  if (const InstalledFamily* installed = FindInstalled(faceName)) {
    const bool symbol = IsSymbolFont(installed->family);
    if (InstalledServes(*installed, known, symbol, charset))
      return InstalledChoice(*installed, symbol, charset);
  }
  if (known != nullptr && Serves(*known, charset)) return StandInChoice(*known, charset);
  // Each set's default face is a known face that serves it, so this goes one level deep.
  return ChooseForCharset(DefaultFaceOf(charset), charset);
}

}  // namespace

std::string FaceNameOf(const LOGFONTA& record) {
  const size_t length = strnlen(record.lfFaceName, LF_FACESIZE - 1);
  const std::u32string characters = codepage::BytesToUnicode(
      codepage::SystemCodePage(), reinterpret_cast<const uint8_t*>(record.lfFaceName), length);
  std::u32string_view name(characters);
  if (!name.empty() && name.back() == U'\uFFFD') name.remove_suffix(1);
  return codepage::Utf32ToUtf8(name);
}

FaceChoice ChooseFace(std::string_view faceName, uint8_t requestedCharset) {
  return ChooseForCharset(faceName, EffectiveCharset(faceName, requestedCharset));
}

void ForgetInstalledFamilies() { InstalledCache().reset(); }

std::string JapaneseFallbackFamily() {
  return ChooseFace(DefaultFaceOf(SHIFTJIS_CHARSET), SHIFTJIS_CHARSET).family;
}

std::string ChineseFallbackFamily() {
  return ChooseFace(DefaultFaceOf(CHINESEBIG5_CHARSET), CHINESEBIG5_CHARSET).family;
}

}  // namespace gdi::internal
