#include "platform/gdi/internal/realization.h"

#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/fonts/internal/symbol_tables.h"
#include "platform/gdi/internal/fallback_families.h"
#include "platform/gdi/internal/font_tables.h"

namespace gdi::internal {

namespace {

constexpr size_t kCharacterCacheLimit = 8192;
constexpr long kMaxAdvance = 65535;  // keeps the width of a whole run within an int

FontStyle StyleOf(const LOGFONTA& record) {
  FontStyle style;
  style.weight = record.lfWeight <= 0 ? 400 : std::min<LONG>(record.lfWeight, 1000);
  style.italic = record.lfItalic != 0;
  style.underline = record.lfUnderline != 0;
  style.strikeOut = record.lfStrikeOut != 0;
  return style;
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
  metrics_ = MetricsOf(primary.raw, tables, face_.measures, record.lfHeight, record.lfWidth);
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
