#include "platform/gdi/internal/face_loading.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QString>
#include <cstdlib>
#include <iterator>
#include <map>
#include <tuple>

namespace gdi::internal {

namespace {

constexpr int kNormalWidth = 5;  // OS/2 usWidthClass

// OS/2 usWidthClass 1-9 as fontconfig writes them (FC_WIDTH, percent of the normal width).
int WidthClassOfFcWidth(int fcWidth) {
  constexpr int kFcWidths[] = {
      FC_WIDTH_ULTRACONDENSED, FC_WIDTH_EXTRACONDENSED, FC_WIDTH_CONDENSED,
      FC_WIDTH_SEMICONDENSED,  FC_WIDTH_NORMAL,         FC_WIDTH_SEMIEXPANDED,
      FC_WIDTH_EXPANDED,       FC_WIDTH_EXTRAEXPANDED,  FC_WIDTH_ULTRAEXPANDED};
  int nearest = 0;
  for (int i = 1; i < int(std::size(kFcWidths)); ++i) {
    if (std::abs(kFcWidths[i] - fcWidth) < std::abs(kFcWidths[nearest] - fcWidth)) nearest = i;
  }
  return nearest + 1;
}

// The width class of each style of a family, as fontconfig read it from the files (so no font
// is loaded to learn it). A style fontconfig does not list counts as normal.
const QHash<QString, int>& WidthClassesOf(const QString& family) {
  static auto* const known = new QHash<QString, QHash<QString, int>>;  // never destroyed
  const auto found = known->constFind(family);
  if (found != known->cend()) return *found;
  QHash<QString, int> widths;
  const QByteArray name = family.toUtf8();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_STYLE, FC_WIDTH, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      int width = FC_WIDTH_NORMAL;
      FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
      // The toolkit names a face by its first style; a condensed face's later names ("Book"
      // for "DejaVu Sans Condensed") are not the style the family lists it under.
      FcChar8* style = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style) != FcResultMatch) continue;
      const QString styleName = QString::fromUtf8(reinterpret_cast<const char*>(style));
      const int widthClass = WidthClassOfFcWidth(width);
      const auto known = widths.constFind(styleName);
      if (known == widths.cend() ||
          std::abs(widthClass - kNormalWidth) < std::abs(*known - kNormalWidth))
        widths.insert(styleName, widthClass);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return *known->insert(family, widths);
}

// A family's condensed and expanded faces (DejaVu Sans has both under its one family name)
// are other widths, not other styles: the normal width wins.
QString StyleNearest(const QString& family, bool bold, bool italic, bool* realBold,
                     bool* realItalic) {
  QString best;
  int bestScore = 1 << 30;
  const int target = bold ? 700 : 400;
  const QHash<QString, int>& widthClasses = WidthClassesOf(family);
  for (const QString& style : QFontDatabase::styles(family)) {
    const int weight = QFontDatabase::weight(family, style);
    // Oblique counts as italic: QFontDatabase::italic() says false for it.
    const bool styleItalic = QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
    const int widthClass = widthClasses.value(style, kNormalWidth);
    const int score = (styleItalic == italic ? 0 : 100000) +
                      1000 * std::abs(widthClass - kNormalWidth) + std::abs(weight - target);
    if (score < bestScore) {
      bestScore = score;
      best = style;
      *realBold = weight >= kBoldWeight;
      *realItalic = styleItalic;
    }
  }
  return best;
}

// With no font file at all the toolkit answers every request with an engine that draws boxes
// and has no family, and asking a raw font made from it for its family crashes the toolkit;
// with any file installed, some real face always answers.
bool AnyFontFileKnown() {
  static const bool known = [] {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    const bool any = set != nullptr && set->nfont > 0;
    if (set != nullptr) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return any;
  }();
  return known;
}

}  // namespace

const LoadedFace& FaceOf(const std::string& family, bool bold, bool italic) {
  // Never destroyed: its Qt fonts must not outlive the toolkit at exit.
  static auto& loaded = *new std::map<std::tuple<std::string, bool, bool>, LoadedFace>;
  const auto key = std::make_tuple(family, bold, italic);
  const auto found = loaded.find(key);
  if (found != loaded.end()) return found->second;
  const QString name = QString::fromStdString(family);
  LoadedFace face;
  const QString style = StyleNearest(name, bold, italic, &face.realBold, &face.realItalic);
  QFont font = style.isEmpty() ? QFont(name) : QFontDatabase::font(name, style, 12);
  font.setPixelSize(64);
  font.setStyleStrategy(QFont::NoFontMerging);
  font.setKerning(false);
  // GDI advances each glyph by its hinted advance at the whole em (the font's hdmx record where
  // it has one, see Placed), not by the design advance scaled: FreeType's full hinting gives
  // those whole pixels, and every copy set to another size keeps the preference.
  font.setHintingPreference(QFont::PreferFullHinting);
  face.raw = QRawFont::fromFont(font);
  face.tables = ReadFaceTables(face.raw);
  return loaded.emplace(key, std::move(face)).first->second;
}

// The family at pixel size `em` in the nearest real style, with what the style lacks marked
// for synthesis. Qt itself is never asked to synthesize, so every glyph comes from the file.
GlyphFont LoadGlyphFont(const std::string& family, double em, bool bold, bool italic) {
  const LoadedFace& face = FaceOf(family, bold, italic);
  GlyphFont glyphs;
  glyphs.raw = face.raw;
  glyphs.hdmx = face.tables.hdmx;
  if (glyphs.raw.isValid()) glyphs.raw.setPixelSize(em);
  glyphs.synthesizedBold = bold && !face.realBold;
  glyphs.synthesizedItalic = italic && !face.realItalic;
  return glyphs;
}

bool FromFontFile(const QRawFont& font) { return font.isValid() && AnyFontFileKnown(); }

std::string FamilyName(const QRawFont& font) {
  if (!FromFontFile(font)) return {};
  QString family = font.familyName();
  if (family.endsWith(u']') && family.contains(u" [")) family.truncate(family.lastIndexOf(u" ["));
  return family.toStdString();
}

std::string StyleName(const QRawFont& font) {
  return FromFontFile(font) ? font.styleName().toStdString() : std::string();
}

}  // namespace gdi::internal
