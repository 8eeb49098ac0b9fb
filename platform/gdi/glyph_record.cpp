#include "platform/gdi/internal/glyph_record.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/fonts/internal/symbol_tables.h"
#include "platform/gdi/internal/objects.h"
#include "platform/gdi/internal/text_run.h"

namespace gdi::internal {

namespace {

// At most one entry for each 4 x 4 pixels of the surface, however much is drawn on it: a glyph
// smaller than that cannot be read anyway, and the oldest entries give way first.
constexpr int64_t kSmallestBoxArea = 4 * 4;
// Past this many fonts the record lets go of those that no entry uses any more.
constexpr size_t kFontTableLimit = 1024;

enum Flags : uint8_t {
  kPrinted = 1,
  kNothing = 2,
  kMissing = 4,
  kDead = 8,  // replaced by a later glyph; dropped when the store compacts
};

struct Entry {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  char32_t printed = 0;
  char32_t drawn = 0;
  uint32_t run = 0;
  uint32_t font = 0;  // index into the store's fonts
  uint16_t slot = 0;  // the glyph font of the realization that drew it
  uint16_t codePage = 0;
  uint8_t bytes[2] = {0, 0};
  uint16_t em = 0;  // the font's em in pixels
  uint8_t byteCount = 0;
  uint8_t flags = 0;
};

struct RecordedFont {
  std::shared_ptr<const Realization> realization;
  std::string faceAsked;
};

char32_t SymbolCharacter(const Realization& font, uint8_t code) {
  if (font.Face().kind == FaceKind::kInstalledSymbol) return char32_t(0xF000 + code);
  return fonts::internal::SymbolToUnicode(font.Face().symbolFace, code);
}

}  // namespace

// Entries in drawing order, and an index of them by where their centre lies (buckets of bands
// of lines cut into columns), so that a new glyph finds what it covers among its neighbours.
// Clearing keeps the memory, so a surface that is cleared and painted again, as the grids are,
// allocates nothing.
class GlyphRecordStore {
 public:
  void BeginRun(DeviceContext& context, const Realization& realization, int x, int y) {
    ++run_;
    pen_ = x;
    top_ = y;
    const QImage* image = context.image;
    const double ratio = image != nullptr ? image->devicePixelRatio() : 1;
    width_ = image != nullptr ? int(image->width() / ratio) : 0;
    height_ = image != nullptr ? int(image->height() / ratio) : 0;
    capacity_ =
        size_t(std::max<int64_t>(1, int64_t(width_) * std::max(1, height_) / kSmallestBoxArea));
    FitBuckets();
    // The grids make a font per cell, all realized alike: the handle is looked up only for a
    // realization not seen last.
    if (&realization != lastRealization_) font_ = FontIndex(context.Font());
    const CellMetrics& metrics = realization.Metrics();
    cellHeight_ = metrics.height;
    em_ = uint16_t(std::clamp(int(metrics.em + 0.5), 1, 65535));
  }

  // Records one glyph at the pen and moves the pen past it.
  void Add(const Glyph* glyph, Entry& entry) {
    const int advance = glyph != nullptr ? glyph->advance : 0;
    const int64_t left = pen_;
    pen_ += advance;
    if (left >= width_ || top_ >= height_ || int64_t(top_) + cellHeight_ <= 0) return;
    const bool nothing = (entry.flags & kNothing) != 0;
    if (!nothing && (advance <= 0 || left + advance <= 0)) return;
    entry.left = int32_t(left);
    entry.top = top_;
    // Nothing drawn: the pen point alone is covered; readers give it room up to the next glyph.
    entry.right = int32_t(nothing ? left + 1 : left + advance);
    entry.bottom = top_ + cellHeight_;
    entry.run = run_;
    entry.font = font_;
    entry.em = em_;
    // The box of a missing glyph may be another file's; the face that lacks the glyph is named.
    if (glyph != nullptr) {
      entry.slot = glyph->missing ? 0 : glyph->font;
      if (glyph->missing) entry.flags |= kMissing;
    }
    Insert(entry);
  }

  bool AtRightEdge() const { return pen_ >= width_; }

  void Clear() {
    entries_.clear();
    for (std::vector<uint32_t>& bucket : buckets_) bucket.clear();
    fonts_.clear();
    alive_ = 0;
    oldest_ = 0;
    lastRealization_ = nullptr;
    ++version_;
  }

  uint64_t Version() const { return version_; }

  std::vector<DrawnGlyph> Read() const {
    std::vector<DrawnGlyph> glyphs;
    glyphs.reserve(alive_);
    for (const Entry& entry : entries_) {
      if ((entry.flags & kDead) != 0) continue;
      glyphs.push_back(Describe(entry));
      if ((entry.flags & kNothing) != 0) glyphs.back().box.right = EmptyPlaceRight(entry);
    }
    return glyphs;
  }

 private:
  static constexpr int kBandHeight = 16;
  static constexpr int kBucketWidth = 64;
  static constexpr size_t kFirstEntries = 256;
  static constexpr size_t kFirstBucketEntries = 16;

  uint32_t FontIndex(const FontObject& object) {
    const Realization* realization = object.SharedRealization().get();
    if (realization == lastRealization_) return lastFont_;
    size_t i = fonts_.size();
    while (i > 0 && fonts_[i - 1].realization.get() != realization) --i;
    if (i == 0) {
      if (fonts_.size() >= kFontTableLimit) Compact();
      fonts_.push_back({object.SharedRealization(), FaceNameOf(object.Record())});
      i = fonts_.size();
    }
    lastRealization_ = realization;
    lastFont_ = uint32_t(i - 1);
    return lastFont_;
  }

  static int64_t CentreY2(const Entry& e) { return int64_t(e.top) + e.bottom; }
  static int64_t CentreX2(const Entry& e) { return int64_t(e.left) + e.right; }

  // The buckets hold entries by where their centre lies: bands of lines, cut into columns.
  size_t BandAt(int64_t y2) const {
    return size_t(std::clamp<int64_t>(y2 / (2 * kBandHeight), 0, int64_t(bands_) - 1));
  }
  size_t ColumnAt(int64_t x2) const {
    return size_t(std::clamp<int64_t>(x2 / (2 * kBucketWidth), 0, int64_t(columns_) - 1));
  }
  size_t BucketOf(const Entry& entry) const {
    return BandAt(CentreY2(entry)) * columns_ + ColumnAt(CentreX2(entry));
  }
  // The buckets fit the surface; a surface that grew gets new ones.
  void FitBuckets() {
    const size_t bands = size_t(std::max(1, height_ / kBandHeight + 1));
    const size_t columns = size_t(std::max(1, width_ / kBucketWidth + 1));
    if (bands == bands_ && columns == columns_) return;
    bands_ = bands;
    columns_ = columns;
    buckets_.assign(bands * columns, {});
    for (size_t i = 0; i < entries_.size(); ++i) {
      if ((entries_[i].flags & kDead) == 0) buckets_[BucketOf(entries_[i])].push_back(uint32_t(i));
    }
  }
  // Visits the buckets of the centres from (left2, top2) to (right2, bottom2), doubled.
  template <class Self, class Visit>
  static void ForEachBucket(Self& self, int64_t top2, int64_t bottom2, int64_t left2,
                            int64_t right2, Visit visit) {
    const size_t lastBand = self.BandAt(bottom2), lastColumn = self.ColumnAt(right2);
    for (size_t b = self.BandAt(top2); b <= lastBand; ++b) {
      for (size_t c = self.ColumnAt(left2); c <= lastColumn; ++c)
        visit(self.buckets_[b * self.columns_ + c]);
    }
  }

  void Insert(const Entry& entry) {
    const int64_t top2 = 2 * int64_t(entry.top), bottom2 = 2 * int64_t(entry.bottom);
    const int64_t left2 = 2 * int64_t(entry.left), right2 = 2 * int64_t(entry.right);
    ForEachBucket(*this, top2, bottom2, left2, right2, [&](std::vector<uint32_t>& band) {
      for (size_t i = 0; i < band.size();) {
        Entry& other = entries_[band[i]];
        const int64_t x2 = CentreX2(other), y2 = CentreY2(other);
        if (x2 >= left2 && x2 < right2 && y2 >= top2 && y2 < bottom2) {
          other.flags |= kDead;
          --alive_;
          band[i] = band.back();
          band.pop_back();
        } else {
          ++i;
        }
      }
    });
    // A page's first lines would otherwise grow every vector from one element up.
    if (entries_.capacity() == 0) entries_.reserve(std::min<size_t>(capacity_, kFirstEntries));
    entries_.push_back(entry);
    std::vector<uint32_t>& bucket = buckets_[BucketOf(entry)];
    if (bucket.capacity() == 0) bucket.reserve(kFirstBucketEntries);
    bucket.push_back(uint32_t(entries_.size() - 1));
    ++alive_;
    ++version_;
    while (alive_ > capacity_) DropOldest();
    if (entries_.size() > 2 * alive_ + 64) Compact();
  }

  void DropOldest() {
    while ((entries_[oldest_].flags & kDead) != 0) ++oldest_;
    Entry& entry = entries_[oldest_];
    std::vector<uint32_t>& band = buckets_[BucketOf(entry)];
    const auto found = std::find(band.begin(), band.end(), uint32_t(oldest_));
    if (found != band.end()) {
      *found = band.back();
      band.pop_back();
    }
    entry.flags |= kDead;
    --alive_;
  }

  // Drops the dead entries and the fonts that neither an entry nor the current run uses.
  void Compact() {
    std::vector<int> newFont(fonts_.size(), -1);
    std::vector<RecordedFont> keptFonts;
    auto keep = [&](uint32_t font) {
      if (newFont[font] < 0) {
        newFont[font] = int(keptFonts.size());
        keptFonts.push_back(fonts_[font]);
      }
      return uint32_t(newFont[font]);
    };
    if (font_ < fonts_.size()) font_ = keep(font_);
    for (std::vector<uint32_t>& bucket : buckets_) bucket.clear();
    size_t kept = 0;
    for (Entry& entry : entries_) {
      if ((entry.flags & kDead) != 0) continue;
      entry.font = keep(entry.font);
      entries_[kept] = entry;
      buckets_[BucketOf(entry)].push_back(uint32_t(kept));
      ++kept;
    }
    entries_.resize(kept);
    fonts_ = std::move(keptFonts);
    oldest_ = 0;
    lastFont_ = font_;
  }

  DrawnGlyph Describe(const Entry& entry) const {
    DrawnGlyph glyph;
    glyph.box = {entry.left, entry.top, entry.right, entry.bottom};
    glyph.run = entry.run;
    const bool printed = (entry.flags & kPrinted) != 0;
    glyph.way = printed ? TextWay::kSystemCodePage : TextWay::kCharset;
    glyph.printed = entry.printed;
    glyph.codePage = entry.codePage;
    glyph.bytes.assign(reinterpret_cast<const char*>(entry.bytes), entry.byteCount);
    glyph.drewNothing = (entry.flags & kNothing) != 0;
    glyph.drawn = entry.drawn;
    glyph.inFace = (entry.flags & kMissing) == 0 && !glyph.drewNothing;
    const RecordedFont& font = fonts_[entry.font];
    const Realization& realization = *font.realization;
    glyph.faceAsked = font.faceAsked;
    glyph.charset = realization.Face().charset;
    glyph.symbolFace = IsSymbolKind(realization);
    glyph.weight = realization.Style().weight;
    glyph.italic = realization.Style().italic;
    glyph.underline = realization.Style().underline;
    glyph.strikeOut = realization.Style().strikeOut;
    glyph.em = entry.em;
    const GlyphFont& drew = realization.Font(entry.slot);
    glyph.family = FamilyName(drew.raw);
    glyph.style = StyleName(drew.raw);
    if (drew.synthesizedBold) glyph.style += ", emboldened";
    if (drew.synthesizedItalic) glyph.style += ", slanted";
    return glyph;
  }

  // A place where nothing was drawn reaches to the next glyph on its line, at most one em.
  int32_t EmptyPlaceRight(const Entry& empty) const {
    const int32_t limit = empty.left + std::max<int32_t>(1, empty.em);
    int32_t right = limit;
    const int64_t top2 = 2 * int64_t(empty.top), bottom2 = 2 * int64_t(empty.bottom);
    ForEachBucket(*this, top2, bottom2, 2 * int64_t(empty.left),
                  2 * int64_t(limit) + 2 * kBucketWidth, [&](const std::vector<uint32_t>& bucket) {
                    for (uint32_t index : bucket) {
                      const Entry& other = entries_[index];
                      const bool sameLine = other.top < empty.bottom && other.bottom > empty.top;
                      if (sameLine && other.left > empty.left) right = std::min(right, other.left);
                    }
                  });
    return std::max(empty.left + 1, right);
  }

  std::vector<Entry> entries_;
  std::vector<std::vector<uint32_t>> buckets_;
  size_t bands_ = 0, columns_ = 0;
  std::vector<RecordedFont> fonts_;
  size_t alive_ = 0;
  size_t capacity_ = 1;  // entries that fit the surface
  size_t oldest_ = 0;
  const Realization* lastRealization_ = nullptr;
  uint32_t lastFont_ = 0;
  uint64_t version_ = 0;
  uint32_t run_ = 0;
  int64_t pen_ = 0;
  int32_t top_ = 0;
  int width_ = 0, height_ = 0;
  uint32_t font_ = 0;
  int cellHeight_ = 0;
  uint16_t em_ = 1;
};

namespace {

GlyphRecordStore& StoreOf(DeviceContext& context) {
  if (!context.record) context.record = std::make_shared<GlyphRecordStore>();
  return *context.record;
}

}  // namespace

void RecordBytes(DeviceContext& context, int x, int y, const Realization& font,
                 const uint8_t* bytes, size_t count, std::span<const Glyph> glyphs) {
  GlyphRecordStore& store = StoreOf(context);
  store.BeginRun(context, font, x, y);
  const int codePage = codepage::CodePageForCharset(font.Face().charset);
  const bool pairs = !IsSymbolKind(font) && codepage::IsDoubleByteCodePage(codePage);
  const std::array<char32_t, 256>* singleBytes =
      IsSymbolKind(font) || pairs ? nullptr : &SingleByteTable(codePage);
  size_t at = 0;
  for (const Glyph& glyph : glyphs) {
    if (at >= count || store.AtRightEdge()) break;
    Entry entry;
    size_t length = 1;
    if (pairs && at + 1 < count && codepage::BytesToUnicode(codePage, bytes + at, 2).size() == 1)
      length = 2;
    entry.byteCount = uint8_t(length);
    std::copy(bytes + at, bytes + at + length, entry.bytes);
    if (IsSymbolKind(font)) {
      entry.drawn = SymbolCharacter(font, bytes[at]);
    } else if (pairs) {
      const std::u32string character = codepage::BytesToUnicode(codePage, bytes + at, length);
      entry.drawn = character.empty() ? U'\uFFFD' : character.front();
    } else {
      entry.drawn = (*singleBytes)[bytes[at]];
    }
    at += length;
    store.Add(&glyph, entry);
  }
}

void RecordText(DeviceContext& context, int x, int y, const Realization& font,
                std::u32string_view text, std::span<const Glyph> glyphs) {
  GlyphRecordStore& store = StoreOf(context);
  store.BeginRun(context, font, x, y);
  const int codePage = codepage::SystemCodePage();
  size_t next = 0;  // the next glyph of the run
  for (char32_t character : text) {
    if (store.AtRightEdge()) break;
    Entry entry;
    entry.flags = kPrinted;
    entry.printed = character;
    entry.codePage = uint16_t(codePage);
    if (character == 0) {
      // Nothing drawn: a text face has an empty glyph for it, a symbol face no bytes at all.
      entry.flags |= kNothing;
      if (!IsSymbolKind(font)) ++next;
      store.Add(nullptr, entry);
      continue;
    }
    if (!IsSymbolKind(font)) {
      if (next >= glyphs.size()) break;
      entry.drawn = character;
      store.Add(&glyphs[next++], entry);
      continue;
    }
    // A symbol face draws the character's bytes as its codes, read as TextOutU8 reads them.
    const std::string codes = SystemBytesOf(std::u32string_view(&character, 1), Nul::kDropped);
    for (char code : codes) {
      if (next >= glyphs.size()) return;
      Entry part = entry;
      part.byteCount = 1;
      part.bytes[0] = uint8_t(code);
      part.drawn = SymbolCharacter(font, uint8_t(code));
      store.Add(&glyphs[next++], part);
    }
  }
}

std::vector<DrawnGlyph> GlyphRecord(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || !context->record) return {};
  return context->record->Read();
}

uint64_t GlyphRecordVersion(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context == nullptr || !context->record ? 0 : context->record->Version();
}

void ClearGlyphRecord(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context != nullptr && context->record) context->record->Clear();
}

}  // namespace gdi::internal
