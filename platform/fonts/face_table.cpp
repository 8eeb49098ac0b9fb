/*
 * Holds the constant table of known faces and finds its entries by name. Names are compared
 * through FaceNameKey, so letter case does not matter but spaces do. FindFace folds the table's
 * names once, on its first call, into a list that runs parallel to the table; each lookup then
 * folds the wanted name and scans that list. Entries are handed out in place, never copied, so
 * they stay valid for the whole run and can be told apart by address.
 */
#include "platform/fonts/internal/face_table.h"

#include <vector>

namespace fonts::internal {

namespace {

// "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" have no internal leading: ascent and descent are 220 and 36
// of their 256 units, so the cell is the em. Their stand-ins' cells are about 1.08 em.
constexpr RealMeasures kMsGothicMeasures{256, 220, 36};

// clang-format off
constexpr FaceEntry kFaces[] = {
  // name                    charsets                        stand-in            symbol table                code stand-in          real measures      package
  {"Microsoft Sans Serif",   {kWesternSet, kNoSet},          "Liberation Sans",  {},                         {},                    {},                "fonts-liberation2"},
  {"Arial",                  {kWesternSet, kNoSet},          "Liberation Sans",  {},                         {},                    {},                "fonts-liberation2"},
  {"Courier New",            {kWesternSet, kNoSet},          "Liberation Mono",  {},                         {},                    {},                "fonts-liberation2"},
  {"Times New Roman",        {kWesternSet, kNoSet},          "Liberation Serif", {},                         {},                    {},                "fonts-liberation2"},
  {"Verdana",                {kWesternSet, kNoSet},          "DejaVu Sans",      {},                         {},                    {},                "fonts-dejavu-core"},
  {"ＭＳ Ｐゴシック",        {kJapaneseSet, kWesternSet},    "IPAPGothic",       {},                         {},                    kMsGothicMeasures, "fonts-ipafont-gothic"},
  {"ＭＳ ゴシック",          {kJapaneseSet, kWesternSet},    "IPAGothic",        {},                         {},                    kMsGothicMeasures, "fonts-ipafont-gothic"},
  {"MS PGothic",             {kJapaneseSet, kWesternSet},    "IPAPGothic",       {},                         {},                    kMsGothicMeasures, "fonts-ipafont-gothic"},
  {"MS Gothic",              {kJapaneseSet, kWesternSet},    "IPAGothic",        {},                         {},                    kMsGothicMeasures, "fonts-ipafont-gothic"},
  // The usual Japanese and Traditional Chinese system faces the programs do not name: known
  // for their character set, so a program that picks one gets the text it expects.
  {"ＭＳ 明朝",              {kJapaneseSet, kWesternSet},    {},                 {},                         {},                    {},                {}},
  {"ＭＳ Ｐ明朝",            {kJapaneseSet, kWesternSet},    {},                 {},                         {},                    {},                {}},
  {"MS Mincho",              {kJapaneseSet, kWesternSet},    {},                 {},                         {},                    {},                {}},
  {"MS PMincho",             {kJapaneseSet, kWesternSet},    {},                 {},                         {},                    {},                {}},
  {"MS UI Gothic",           {kJapaneseSet, kWesternSet},    {},                 {},                         {},                    {},                {}},
  {"MingLiU",                {kChineseBig5Set, kWesternSet}, "AR PL UMing TW",   {},                         {},                    {},                "fonts-arphic-uming"},
  {"PMingLiU",               {kChineseBig5Set, kWesternSet}, {},                 {},                         {},                    {},                {}},
  {"新細明體",               {kChineseBig5Set, kWesternSet}, {},                 {},                         {},                    {},                {}},
  {"Symbol",                 {kSymbolSet, kNoSet},           {},                 SymbolFace::kSymbol,        "Standard Symbols PS", {},                "fonts-urw-base35"},
  {"Wingdings",              {kSymbolSet, kNoSet},           {},                 SymbolFace::kWingdings,     {},                    {},                "fonts-symbola"},
  {"Wingdings 2",            {kSymbolSet, kNoSet},           {},                 SymbolFace::kWingdings2,    {},                    {},                "fonts-symbola"},
  {"Wingdings 3",            {kSymbolSet, kNoSet},           {},                 SymbolFace::kWingdings3,    {},                    {},                "fonts-symbola"},
  {"Webdings",               {kSymbolSet, kNoSet},           {},                 SymbolFace::kWebdings,      {},                    {},                "fonts-symbola"},
};
// clang-format on

}  // namespace

// The span views the static table and owns nothing. Callers that walk it see the rows in table
// order, which MissingStandIns carries over into its report.
std::span<const FaceEntry> Faces() { return kFaces; }

// Both names are folded on each call. "Arial" equals "aRIAL", but "Arial " with its trailing space
// is another name, since nothing is trimmed. Two empty names are equal.
bool SameFaceName(std::string_view a, std::string_view b) {
  return FaceNameKey(a) == FaceNameKey(b);
}

// The first row with an equal key wins, so a second row with the same key could never be reached.
// Folding changes letter case, not width: "ｍｓ ゴシック" finds the full-width row, while "MS Gothic"
// needs the row of its own that it has.
const FaceEntry* FindFace(std::string_view name) {
  // A local static is built on the first call, and other threads that arrive meanwhile wait for
  // it. Folding goes through QString, so keeping the keys saves converting the whole table at
  // every lookup.
  static const std::vector<std::string> folded = [] {
    std::vector<std::string> names;
    // Pushed in table order with no row left out, so folded[i] is the key of kFaces[i]; the search
    // below depends on that.
    for (const FaceEntry& face : kFaces) names.push_back(FaceNameKey(face.name));
    return names;
  }();
  const std::string wanted = FaceNameKey(name);
  for (size_t i = 0; i < folded.size(); ++i) {
    // The row itself, not a copy: the caller frees nothing, and two lookups of one face give equal
    // pointers.
    if (folded[i] == wanted) return &kFaces[i];
  }
  return nullptr;
}

}  // namespace fonts::internal
