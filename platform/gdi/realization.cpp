#include "platform/gdi/internal/realization.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/fonts/internal/symbol_tables.h"
#include "platform/gdi/internal/fallback_families.h"
#include "platform/gdi/internal/font_tables.h"

namespace gdi::internal {

namespace {

constexpr int kMaxCellHeight = 4096;    // larger requests are drawn at this height
constexpr int kDefaultCellHeight = 16;  // lfHeight 0: the default size
constexpr int kMaxEm = 4 * kMaxCellHeight;
constexpr int kBoldWeight = 600;
constexpr int kNormalWidth = 5;  // OS/2 usWidthClass
constexpr size_t kCharacterCacheLimit = 8192;
constexpr long kMaxAdvance = 65535;  // keeps the width of a whole run within an int

int ClampMagnitude(int64_t value, int limit) {
  return int(std::clamp<int64_t>(value, -limit, limit));
}

FontStyle StyleOf(const LOGFONTA& record) {
  FontStyle style;
  style.weight = record.lfWeight <= 0 ? 400 : std::min<LONG>(record.lfWeight, 1000);
  style.italic = record.lfItalic != 0;
  style.underline = record.lfUnderline != 0;
  style.strikeOut = record.lfStrikeOut != 0;
  return style;
}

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

// One loaded face per family and style; every size is a copy set to its pixel size, which
// costs no new lookup of the file.
struct LoadedFace {
  QRawFont raw;
  FaceTables tables;
  bool realBold = false;
  bool realItalic = false;
};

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

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Every field of the record, the face name up to its NUL, and the system code page (the face
// name's bytes mean what it says, and tests may switch it), as one block of bytes: made,
// hashed and compared without allocating, as it is for every font a program makes.
struct CacheKey {
  static constexpr size_t kFields = offsetof(LOGFONTA, lfFaceName);
  explicit CacheKey(const LOGFONTA& record) {
    std::memcpy(bytes.data(), &record, kFields);
    std::memcpy(bytes.data() + kFields, record.lfFaceName, strnlen(record.lfFaceName, LF_FACESIZE));
    const int32_t codePage = codepage::SystemCodePage();
    std::memcpy(bytes.data() + kFields + LF_FACESIZE, &codePage, sizeof codePage);
  }
  bool operator==(const CacheKey& other) const { return bytes == other.bytes; }

  std::array<char, kFields + LF_FACESIZE + sizeof(int32_t)> bytes{};
};

struct CacheKeyHash {
  size_t operator()(const CacheKey& key) const {
    return std::hash<std::string_view>()(std::string_view(key.bytes.data(), key.bytes.size()));
  }
};

struct FaceUnits {
  double perEm = 1000;
  double winAscent = 800;
  double winDescent = 200;
};

FaceUnits UnitsOf(const QRawFont& font, const FaceTables& tables) {
  FaceUnits units;
  if (!font.isValid()) return units;
  units.perEm = std::max(1.0, font.unitsPerEm());
  // Without OS/2 the face's own ascent and descent (at the 64 pixels it was loaded at) stand in.
  units.winAscent = tables.hasWinMetrics ? tables.winAscent : font.ascent() * units.perEm / 64;
  units.winDescent = tables.hasWinMetrics ? tables.winDescent : font.descent() * units.perEm / 64;
  return units;
}

// The cell at a whole em: ascent and descent are each rounded to the nearest pixel, as GDI's
// text metrics come out (Liberation Sans at an em of 16 pixels has 14.48 + 3.39 pixels of
// ascent and descent, and GDI reports 14 + 3 = 17, not the 18 the rounded sum would give). A
// half pixel goes to the ascent and is taken from the descent, so a face whose ascent and
// descent make exactly its em (MS PGothic's 220 + 36 of 256) keeps a cell of the em at every
// size: 27.5 + 4.5 at an em of 32 is 28 + 4.
struct Cell {
  int ascent = 0;
  int descent = 0;
  int Height() const { return ascent + descent; }
};

Cell CellAt(const FaceUnits& units, int em) {
  const double ascent = units.winAscent * em / units.perEm;
  const double descent = units.winDescent * em / units.perEm;
  return {int(std::floor(ascent + 0.5)), int(std::ceil(descent - 0.5))};
}

// GDI scales a TrueType face to a whole number of pixels per em: the hinter works on whole
// pixels, and the fractional em a cell height would give is never used. For a cell height the
// mapper takes "the largest font that does not exceed the requested size": the largest whole
// em whose rounded cell fits. Wine instead rounds the fractional em to the nearest and lets the
// cell pass the height (Liberation Sans asked for a cell of 13 gets 14 there, Liberation Mono a
// cell of 23 an em of 20 where 21 fits); the documented rule is the one followed here, and the
// two agree wherever the nearest em is also the largest that fits (Liberation Sans at a cell of
// 23: 21 either way). The cell grows with the em, so the search starts
// just above the em the height would give unrounded and walks down (rounding moves the cell by a
// pixel at most, so that is a step or two); a face too tall even at one pixel is drawn at one, and
// a broken face whose cell is a sliver of its em is held to kMaxEm.
int EmForCellHeight(const FaceUnits& units, int cellHeight) {
  const double winSum = std::max(1.0, units.winAscent + units.winDescent);
  const double unrounded = std::ceil((cellHeight + 1) * units.perEm / winSum);
  int em = int(std::clamp(unrounded, 1.0, double(kMaxEm)));
  while (em > 1 && CellAt(units, em).Height() > cellHeight) --em;
  return em;
}

// lfHeight > 0 is the cell (win ascent + win descent), < 0 the em; either way the cell is the
// one the whole em gives, so a cell height may come out a pixel or two smaller than asked.
void SetHeight(CellMetrics& m, const FaceUnits& units, LONG lfHeight) {
  const int requested =
      lfHeight == 0 ? kDefaultCellHeight : ClampMagnitude(lfHeight, kMaxCellHeight);
  const int em = requested > 0 ? EmForCellHeight(units, requested) : -requested;
  Cell cell = CellAt(units, em);
  cell.ascent = std::max(cell.ascent, 0);
  cell.descent = std::max(cell.descent, 0);
  if (cell.Height() == 0) cell.ascent = 1;  // a glyph needs a row to stand on
  m.em = em;
  m.ascent = cell.ascent;
  m.descent = cell.descent;
  m.height = cell.Height();
}

void SetWidth(CellMetrics& m, const FaceTables& tables, double toPixels, LONG lfWidth) {
  const double naturalWidth = tables.averageWidth > 0 ? tables.averageWidth * toPixels : m.em / 2;
  const int requestedWidth = std::abs(ClampMagnitude(lfWidth, kMaxCellHeight));
  if (requestedWidth > 0) m.xScale = std::clamp(requestedWidth / naturalWidth, 1.0 / 64, 64.0);
  m.averageWidth = requestedWidth > 0 ? requestedWidth : int(std::lround(naturalWidth));
}

// Underline and strikeout from the face's post and OS/2 records, kept inside the cell. As in
// GDI, the underline's top is the face's underline position below the baseline; without a
// post record the line lies one pixel below the baseline.
void SetLines(CellMetrics& m, const FaceTables& tables, double toPixels) {
  const bool hasUnderline = tables.underlineThickness > 0;
  const int underlineThickness =
      hasUnderline ? std::max(1, int(std::lround(tables.underlineThickness * toPixels))) : 1;
  const long underlineTop =
      m.ascent + (hasUnderline ? std::lround(-tables.underlinePosition * toPixels) : 1L);
  m.underlineThickness = std::min(underlineThickness, m.height);
  m.underlineTop =
      int(std::clamp<long>(underlineTop, 0, long(m.height) - long(m.underlineThickness)));
  const int strikeThickness = std::max(1, int(std::lround(tables.strikeoutSize * toPixels)));
  const double strikePosition =
      tables.strikeoutSize > 0 ? tables.strikeoutPosition * toPixels : m.ascent / 3.0;
  m.strikeoutThickness = std::min(strikeThickness, m.height);
  m.strikeoutTop =
      std::clamp(int(std::lround(m.ascent - strikePosition)), 0, m.height - m.strikeoutThickness);
}

// The real face's vertical measures where the face table knows them, else the file's own.
FaceUnits VerticalUnits(const FaceUnits& file, const fonts::internal::RealMeasures& real) {
  if (!real.Known()) return file;
  return {double(real.unitsPerEm), double(real.ascent), double(real.descent)};
}

bool HasInk(const QRawFont& font, uint32_t glyph) {
  return font.isValid() && !font.pathForGlyph(glyph).isEmpty();
}

}  // namespace

Realization::Realization(const LOGFONTA& record, FaceChoice face)
    : face_(std::move(face)), style_(StyleOf(record)) {
  fonts_.push_back(LoadGlyphFont(face_.family, 64, style_.weight >= kBoldWeight, style_.italic));
  slots_.emplace(face_.family, 0);
  // A clone is read by code only through a real character map (a Type 1 file has none).
  readByCode_ = face_.kind == FaceKind::kSymbolTable && face_.readByCode &&
                !fonts_.front().raw.fontTable("cmap").isEmpty();
  ComputeMetrics(record);
  if (face_.kind == FaceKind::kSymbolTable && !readByCode_ && record.lfWidth != 0)
    ScaleToSymbolWidth();
}

// A symbol face drawn through its table has no OS/2 record of its own: its average width is
// that of the glyphs its codes draw, so that lfWidth narrows a symbol grid as it would the face.
void Realization::ScaleToSymbolWidth() {
  const int requestedWidth = metrics_.averageWidth;
  metrics_.xScale = 1;
  int64_t total = 0;
  int counted = 0;
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (fonts::internal::SymbolToUnicode(face_.symbolFace, uint8_t(code)) == 0) continue;
    total += LookUpSymbolCode(uint8_t(code)).advance;
    ++counted;
  }
  if (counted > 0 && total > 0)
    metrics_.xScale = std::clamp(requestedWidth * double(counted) / double(total), 1.0 / 64, 64.0);
}

void Realization::ComputeMetrics(const LOGFONTA& record) {
  GlyphFont& primary = fonts_.front();
  const FaceTables& tables =
      FaceOf(face_.family, style_.weight >= kBoldWeight, style_.italic).tables;
  const FaceUnits units = UnitsOf(primary.raw, tables);
  SetHeight(metrics_, VerticalUnits(units, face_.measures), record.lfHeight);
  const double toPixels = metrics_.em / units.perEm;
  SetWidth(metrics_, tables, toPixels, record.lfWidth);
  SetLines(metrics_, tables, toPixels);
  if (primary.raw.isValid()) primary.raw.setPixelSize(metrics_.em);
}

int Realization::SlotFor(const std::string& family) const {
  const auto found = slots_.find(family);
  if (found != slots_.end()) return found->second;
  const int slot =
      AddSlot(LoadGlyphFont(family, metrics_.em, style_.weight >= kBoldWeight, style_.italic));
  slots_.emplace(family, slot);
  return slot;
}

int Realization::AddSlot(GlyphFont loaded) const {
  if (!loaded.raw.isValid()) return -1;
  fonts_.push_back(std::move(loaded));
  return int(fonts_.size()) - 1;
}

Glyph Realization::Placed(int slot, uint32_t index) const {
  const GlyphFont& font = fonts_[size_t(slot)];
  // GDI takes a glyph's width from the font's hdmx record for the size where there is one, and
  // the hinted advance where there is none.
  double advance = DeviceWidth(font.hdmx, int(std::lround(font.raw.pixelSize())), index);
  if (advance < 0) {
    QPointF hinted;
    font.raw.advancesForGlyphIndexes(&index, &hinted, 1, QRawFont::SeparateAdvances);
    advance = hinted.x();
  }
  Glyph glyph;
  glyph.font = uint16_t(slot);
  glyph.index = index;
  const long pixels = std::lround(advance * metrics_.xScale) + (font.synthesizedBold ? 1 : 0);
  glyph.advance = int32_t(std::clamp(pixels, 0L, kMaxAdvance));
  return glyph;
}

bool Realization::GlyphIn(int slot, char32_t character, Glyph* glyph) const {
  if (slot < 0) return false;
  const QRawFont& raw = fonts_[size_t(slot)].raw;
  if (!raw.isValid() || !raw.supportsCharacter(character)) return false;
  const QString text = QString::fromUcs4(&character, 1);
  quint32 indexes[2] = {0, 0};
  int count = 2;
  if (!raw.glyphIndexesForChars(text.constData(), int(text.size()), indexes, &count) || count < 1 ||
      indexes[0] == 0)
    return false;
  *glyph = Placed(slot, indexes[0]);
  return true;
}

// The face's missing-glyph box. Some files leave their box empty (Liberation Serif in every
// style, Liberation Sans in its italics, Standard Symbols PS): the box then comes from the
// family's upright face of the same weight, else from the first fallback face that has one (for
// a symbol face, its table's families), so that every style shows one.
Glyph Realization::MissingGlyph() const {
  if (!missingGlyph_) {
    missingGlyph_ = Placed(BoxSlot(), 0);
    missingGlyph_->missing = true;
    if (missingGlyph_->advance == 0)
      missingGlyph_->advance = std::max(1, int(std::lround(metrics_.em / 2)));
  }
  return *missingGlyph_;
}

int Realization::BoxSlot() const {
  auto inked = [this](int slot) { return slot >= 0 && HasInk(fonts_[size_t(slot)].raw, 0); };
  if (inked(0)) return 0;
  if (face_.kind == FaceKind::kText) {
    if (style_.italic) {
      const int upright =
          AddSlot(LoadGlyphFont(face_.family, metrics_.em, style_.weight >= kBoldWeight, false));
      if (inked(upright)) return upright;
    }
    for (const std::string& family : FallbackFamiliesFor(0, face_.charset)) {
      if (const int slot = SlotFor(family); inked(slot)) return slot;
    }
  } else if (face_.kind == FaceKind::kSymbolTable) {
    for (std::string_view family : fonts::internal::kSymbolFamilies) {
      if (const int slot = SlotFor(std::string(family)); inked(slot)) return slot;
    }
  }
  return 0;
}

Glyph Realization::ForCharacter(char32_t character) const {
  const auto found = characters_.find(character);
  if (found != characters_.end()) return found->second;
  if (characters_.size() >= kCharacterCacheLimit) characters_.clear();
  const Glyph glyph = LookUpCharacter(character);
  characters_.emplace(character, glyph);
  return glyph;
}

Glyph Realization::LookUpCharacter(char32_t character) const {
  Glyph glyph;
  // NUL takes no room and shows nothing, as fonts map it to an empty glyph; it is also what Chr
  // gives for a lone lead byte, which Print thereby loses.
  if (character == 0) {
    glyph.visible = false;
    return glyph;
  }
  if (GlyphIn(0, character, &glyph)) return glyph;
  if (IsControl(character)) return MissingGlyph();
  for (const std::string& family : FallbackFamiliesFor(character, face_.charset)) {
    if (GlyphIn(SlotFor(family), character, &glyph)) return glyph;
  }
  const std::string covering = FamilyCovering(character);
  if (!covering.empty() && GlyphIn(SlotFor(covering), character, &glyph)) return glyph;
  return MissingGlyph();
}

Glyph Realization::ForSymbolCode(uint8_t code) const {
  if (!symbolCodeKnown_[code]) {
    symbolCodes_[code] = LookUpSymbolCode(code);
    symbolCodeKnown_[code] = true;
  }
  return symbolCodes_[code];
}

Glyph Realization::LookUpSymbolCode(uint8_t code) const {
  Glyph glyph;
  if (face_.kind == FaceKind::kInstalledSymbol) {
    return GlyphIn(0, char32_t(0xF000 + code), &glyph) ? glyph : MissingGlyph();
  }
  // The face's own code table says which codes it has; the clone fills some codes the real
  // face leaves empty (its apple sits at 0x80), and those must stay empty here too.
  const char32_t character = fonts::internal::SymbolToUnicode(face_.symbolFace, code);
  if (character == 0) return MissingGlyph();
  // The clone's character map is keyed by the codes themselves.
  if (readByCode_ && GlyphIn(0, char32_t(code), &glyph)) return glyph;
  for (std::string_view family : fonts::internal::kSymbolFamilies) {
    if (GlyphIn(SlotFor(std::string(family)), character, &glyph)) return glyph;
  }
  return MissingGlyph();
}

namespace {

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

std::shared_ptr<const Realization> Realize(const LOGFONTA& record) {
  // Bounded: past the limit the cache starts afresh; fonts still alive keep their realization.
  constexpr size_t kCacheLimit = 512;
  // Never destroyed: its Qt fonts must not outlive the toolkit at exit.
  static auto& cache =
      *new std::unordered_map<CacheKey, std::shared_ptr<const Realization>, CacheKeyHash>;
  // A grid makes the same font for cell after cell: the last one is checked first.
  static auto& last =
      *new std::pair<CacheKey, std::shared_ptr<const Realization>>(LOGFONTA{}, nullptr);
  CacheKey key(record);
  if (last.second != nullptr && last.first == key) return last.second;
  auto found = cache.find(key);
  if (found == cache.end()) {
    if (cache.size() >= kCacheLimit) cache.clear();
    auto realization = std::make_shared<const Realization>(
        record, ChooseFace(FaceNameOf(record), record.lfCharSet));
    found = cache.emplace(key, std::move(realization)).first;
  }
  last = {key, found->second};
  return found->second;
}

}  // namespace gdi::internal
