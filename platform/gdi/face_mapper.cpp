#include "platform/gdi/internal/face_mapper.h"

#include <QFont>
#include <QRawFont>
#include <QString>
#include <cstring>
#include <map>
#include <optional>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/fonts/internal/face_table.h"
#include "platform/fonts/internal/installed_families.h"
#include "platform/gdi/internal/font_tables.h"

namespace gdi::internal {

namespace {

using fonts::internal::FaceEntry;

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

using fonts::internal::FindInstalled;
using fonts::internal::InstalledFamily;

bool IsSymbolFont(const std::string& family) {
  static std::map<std::string, bool> known;
  const auto found = known.find(family);
  if (found != known.end()) return found->second;
  QFont font(QString::fromStdString(family));
  font.setStyleStrategy(QFont::NoFontMerging);
  const bool symbol = HasSymbolCmap(QRawFont::fromFont(font));
  known.emplace(family, symbol);
  return symbol;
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

bool InstalledServes(const InstalledFamily& installed, const FaceEntry* known, bool symbol,
                     uint8_t charset) {
  if (known != nullptr) return known->Serves(charset);
  if (symbol) return charset == SYMBOL_CHARSET;
  return charset == ANSI_CHARSET || (charset == SHIFTJIS_CHARSET && installed.japanese) ||
         (charset == CHINESEBIG5_CHARSET && installed.traditionalChinese);
}

// DEFAULT_CHARSET lets the face name win: the set is the face's own, and for an installed face
// the mapper does not know, the system's set where the face serves it, else the one it serves.
// A face neither known nor installed takes the system's set.
uint8_t OwnCharset(std::string_view faceName) {
  if (const FaceEntry* known = fonts::internal::FindFace(faceName)) return known->charsets[0];
  const InstalledFamily* installed = FindInstalled(faceName);
  if (installed == nullptr) return SystemCharset();
  if (IsSymbolFont(installed->family)) return SYMBOL_CHARSET;
  return InstalledServes(*installed, nullptr, false, SystemCharset()) ? SystemCharset()
                                                                      : ANSI_CHARSET;
}

// The stand-in faces serve only the Western, Japanese, Chinese and symbol sets, so any other
// set (Greek, Cyrillic, ...) is drawn as the Western one, the nearest they can draw; no program
// asks for another.
uint8_t EffectiveCharset(std::string_view faceName, uint8_t requested) {
  switch (requested) {
    case ANSI_CHARSET:
    case SYMBOL_CHARSET:
    case SHIFTJIS_CHARSET:
    case CHINESEBIG5_CHARSET:
      return requested;
    case DEFAULT_CHARSET:
      return OwnCharset(faceName);
    default:
      return ANSI_CHARSET;
  }
}

FaceChoice InstalledChoice(const InstalledFamily& installed, bool symbol, uint8_t charset) {
  FaceChoice choice;
  choice.kind = symbol ? FaceKind::kInstalledSymbol : FaceKind::kText;
  choice.family = installed.family;
  choice.faceName = installed.family;
  choice.charset = charset;
  return choice;
}

bool HasStandIn(const FaceEntry& known) { return known.symbol || !known.standIn.empty(); }

FaceChoice StandInChoice(const FaceEntry& known, uint8_t charset) {
  FaceChoice choice;
  choice.faceName = std::string(known.name);
  choice.charset = charset;
  choice.measures = known.real;
  if (known.symbol) {
    choice.kind = FaceKind::kSymbolTable;
    choice.symbolFace = *known.symbol;
    // A clone keyed by the face's own codes draws them with the real face's widths; without it
    // the table's characters are drawn from the symbol families.
    const InstalledFamily* clone = FindInstalled(known.codeStandIn);
    choice.readByCode = clone != nullptr;
    choice.family =
        clone != nullptr ? clone->family : std::string(fonts::internal::kSymbolFamilies[0]);
  } else {
    choice.family = std::string(known.standIn);
  }
  return choice;
}

FaceChoice ChooseForCharset(std::string_view faceName, uint8_t charset) {
  const FaceEntry* known = fonts::internal::FindFace(faceName);
  if (const InstalledFamily* installed = FindInstalled(faceName)) {
    const bool symbol = IsSymbolFont(installed->family);
    if (InstalledServes(*installed, known, symbol, charset))
      return InstalledChoice(*installed, symbol, charset);
  }
  if (known != nullptr && HasStandIn(*known) && known->Serves(charset))
    return StandInChoice(*known, charset);
  // Each set's default face is a known face with a stand-in that serves it, so this goes one
  // level deep.
  return ChooseForCharset(DefaultFaceOf(charset), charset);
}

}  // namespace

FaceChoice ChooseFace(std::string_view faceName, uint8_t requestedCharset) {
  return ChooseForCharset(faceName, EffectiveCharset(faceName, requestedCharset));
}

void ForgetInstalledFamilies() { fonts::internal::ForgetInstalledFamilies(); }

std::string JapaneseFallbackFamily() {
  return ChooseFace(DefaultFaceOf(SHIFTJIS_CHARSET), SHIFTJIS_CHARSET).family;
}

std::string ChineseFallbackFamily() {
  return ChooseFace(DefaultFaceOf(CHINESEBIG5_CHARSET), CHINESEBIG5_CHARSET).family;
}

}  // namespace gdi::internal
