#include "platform/gdi/glyph_record.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <utility>

#include "platform/codepage/codepage.h"
#include "platform/fonts/symbol_tables.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text_run.h"

namespace gdi::internal {

namespace {

// Smaller glyph boxes do not occur; it bounds the record of any surface by its area.
constexpr int64_t kSmallestBoxArea = 4 * 4;
constexpr size_t kFontTableLimit = 1024;

enum Flags : uint8_t {
  kPrinted = 1,
  kNothing = 2,
  kMissing = 4,
};

struct Entry {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  char32_t printed = 0;
  char32_t drawn = 0;
  uint32_t run = 0;
  uint16_t font = 0;  // index into the store's fonts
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

// Entries keyed by their centre (doubled, to stay whole), lines first: a new glyph drops the
// entries whose centre it covers by scanning only the lines it spans.
using CentreKey = std::pair<int64_t, int64_t>;

bool IsDoubleByte(int codePage) { return codePage == 932 || codePage == 950; }

const std::array<char32_t, 256>& SingleByteCharacters(int codePage) {
  static std::map<int, std::array<char32_t, 256>> tables;
  auto found = tables.find(codePage);
  if (found != tables.end()) return found->second;
  std::array<uint8_t, 256> all;
  for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(i);
  const std::u32string characters = codepage::BytesToUnicode(codePage, all.data(), all.size());
  std::array<char32_t, 256> table{};
  for (size_t i = 0; i < 256; ++i) table[i] = i < characters.size() ? characters[i] : U'\uFFFD';
  return tables.emplace(codePage, table).first->second;
}

char32_t SymbolCharacter(const Realization& font, uint8_t code) {
  if (font.face().kind == FaceKind::kInstalledSymbol) return char32_t(0xF000 + code);
  return fonts::SymbolToUnicode(font.face().symbolFace, code);
}

bool IsSymbolKind(const Realization& font) { return font.face().kind != FaceKind::kText; }

bool IsMissing(const Glyph& glyph) { return glyph.font == 0 && glyph.index == 0; }

}  // namespace

class GlyphRecordStore {
 public:
  // Starts a run of glyphs at the pen.
  void BeginRun(DeviceContext& context, int x, int y) {
    ++run_;
    pen_ = x;
    top_ = y;
    const QImage* image = context.image;
    const double ratio = image != nullptr ? image->devicePixelRatio() : 1;
    width_ = image != nullptr ? int(image->width() / ratio) : 0;
    height_ = image != nullptr ? int(image->height() / ratio) : 0;
    font_ = FontIndex(context);
    cellHeight_ = context.Font().realization().metrics().height;
    em_ = std::max(1, int(context.Font().realization().metrics().em + 0.5));
  }

  // Records one glyph at the pen and moves the pen past it.
  void Add(const Glyph* glyph, Entry entry) {
    const int advance = glyph != nullptr ? glyph->advance : 0;
    const int64_t left = pen_;
    pen_ += advance;
    if (left >= width_ || top_ >= height_ || top_ + cellHeight_ <= 0) return;
    if ((entry.flags & kNothing) == 0 && (advance <= 0 || left + advance <= 0)) return;
    entry.left = int32_t(left);
    entry.top = top_;
    // Nothing drawn: the pen point alone is covered; readers give it room up to the next glyph.
    entry.right = int32_t((entry.flags & kNothing) != 0 ? left + 1 : left + advance);
    entry.bottom = top_ + cellHeight_;
    entry.run = run_;
    entry.font = font_;
    entry.em = uint16_t(std::min(em_, 65535));
    if (glyph != nullptr) entry.slot = glyph->font;
    if (glyph != nullptr && IsMissing(*glyph)) entry.flags |= kMissing;
    Insert(entry);
  }

  bool AtRightEdge() const { return pen_ >= width_; }

  void Clear() {
    entries_.clear();
    fonts_.clear();
    ++version_;
  }

  uint64_t version() const { return version_; }

  std::vector<DrawnGlyph> Read() const {
    std::vector<std::pair<uint64_t, Entry>> ordered;
    ordered.reserve(entries_.size());
    for (const auto& [key, value] : entries_) ordered.emplace_back(value.second, value.first);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DrawnGlyph> glyphs;
    glyphs.reserve(ordered.size());
    for (const auto& [order, entry] : ordered) {
      glyphs.push_back(Describe(entry));
      if ((entry.flags & kNothing) != 0) glyphs.back().box.right = EmptyPlaceRight(entry);
    }
    return glyphs;
  }

 private:
  uint16_t FontIndex(DeviceContext& context) {
    const std::shared_ptr<const Realization>& shared = context.Font().shared();
    for (size_t i = fonts_.size(); i-- > 0;) {
      if (fonts_[i].realization == shared) return uint16_t(i);
    }
    if (fonts_.size() >= kFontTableLimit) CompactFonts();
    fonts_.push_back({shared, FaceNameOf(context.Font().record())});
    return uint16_t(fonts_.size() - 1);
  }

  // Keeps the fonts that recorded glyphs still use.
  void CompactFonts() {
    std::vector<int> newIndex(fonts_.size(), -1);
    std::vector<RecordedFont> kept;
    for (auto& [key, value] : entries_) {
      Entry& entry = value.first;
      if (newIndex[entry.font] < 0) {
        newIndex[entry.font] = int(kept.size());
        kept.push_back(fonts_[entry.font]);
      }
      entry.font = uint16_t(newIndex[entry.font]);
    }
    fonts_ = std::move(kept);
  }

  void Insert(const Entry& entry) {
    const int64_t top2 = int64_t(entry.top) * 2, bottom2 = int64_t(entry.bottom) * 2;
    const int64_t left2 = int64_t(entry.left) * 2, right2 = int64_t(entry.right) * 2;
    for (auto it = entries_.lower_bound({top2, INT64_MIN});
         it != entries_.end() && it->first.first < bottom2;) {
      if (it->first.second >= left2 && it->first.second < right2) {
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
    const CentreKey key{top2 + (bottom2 - top2) / 2, left2 + (right2 - left2) / 2};
    entries_.insert_or_assign(key, std::make_pair(entry, ++order_));
    const int64_t capacity =
        std::max<int64_t>(1, int64_t(width_) * std::max(1, height_) / kSmallestBoxArea);
    while (int64_t(entries_.size()) > capacity) entries_.erase(entries_.begin());
    ++version_;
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
    glyph.charset = realization.face().charset;
    glyph.symbolFace = IsSymbolKind(realization);
    const GlyphFont& drew = realization.font(entry.slot);
    glyph.family = drew.raw.familyName().toStdString();
    glyph.style = drew.raw.styleName().toStdString();
    if (drew.synthesizedBold) glyph.style += ", emboldened";
    if (drew.synthesizedItalic) glyph.style += ", slanted";
    return glyph;
  }

  // A place where nothing was drawn reaches to the next glyph on its line, at most one em.
  int32_t EmptyPlaceRight(const Entry& empty) const {
    int32_t right = empty.left + std::max<int32_t>(1, empty.em);
    const int64_t top2 = int64_t(empty.top) * 2, bottom2 = int64_t(empty.bottom) * 2;
    for (auto it = entries_.lower_bound({top2, INT64_MIN});
         it != entries_.end() && it->first.first < bottom2; ++it) {
      const Entry& other = it->second.first;
      if (other.left > empty.left) right = std::min(right, other.left);
    }
    return std::max(empty.left + 1, right);
  }

  std::map<CentreKey, std::pair<Entry, uint64_t>> entries_;
  std::vector<RecordedFont> fonts_;
  uint64_t order_ = 0;
  uint64_t version_ = 0;
  uint32_t run_ = 0;
  int64_t pen_ = 0;
  int32_t top_ = 0;
  int width_ = 0, height_ = 0;
  uint16_t font_ = 0;
  int cellHeight_ = 0;
  int em_ = 1;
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
  store.BeginRun(context, x, y);
  const int codePage = codepage::CodePageForCharset(font.face().charset);
  const bool pairs = !IsSymbolKind(font) && IsDoubleByte(codePage);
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
      entry.drawn = SingleByteCharacters(codePage)[bytes[at]];
    }
    at += length;
    store.Add(&glyph, entry);
  }
}

void RecordText(DeviceContext& context, int x, int y, const Realization& font,
                std::u32string_view text, std::span<const Glyph> glyphs) {
  GlyphRecordStore& store = StoreOf(context);
  store.BeginRun(context, x, y);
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
    // A symbol face draws the character's bytes in the system code page as its codes.
    std::string codes;
    if (character >= 0xF020 && character <= 0xF0FF) {
      codes.push_back(char(character & 0xFF));
    } else {
      codes = codepage::UnicodeToBytes(codePage, std::u32string_view(&character, 1));
    }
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
  return context == nullptr || !context->record ? 0 : context->record->version();
}

void ClearGlyphRecord(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context != nullptr && context->record) context->record->Clear();
}

}  // namespace gdi::internal
