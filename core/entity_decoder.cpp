#include "core/entity_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"

namespace core {
namespace {

static_assert(std::endian::native == std::endian::little, "words are read as little-endian");

struct FixedName {
  std::string_view name;
  uint8_t code;
};

// Checked before the table. "nbsp" gives a plain space; 0xA0 itself is spelled "&A0;".
constexpr FixedName kFixedNames[] = {{"nbsp", 32}, {"quot", 34}, {"amp", 38}};

constexpr int kFirstNamedSlot = 128;
constexpr size_t kNamedSlots = 256 - kFirstNamedSlot;
constexpr int kNoCode = -1;

// ---- eight bytes at a time ----

constexpr size_t kWord = 8;
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

uint64_t LoadWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, kWord);
  return word;
}

// The high bit of each byte below `n` (n <= 128) of a word with no high bits set. A byte is
// flagged wrongly only above one flagged rightly, so the lowest flag is always exact.
constexpr uint64_t BytesBelow(uint64_t word, uint8_t n) {
  return (word - kOnes * n) & ~word & kHighBits;
}
// The high bit of each byte equal to `value`, with the same exact lowest flag.
constexpr uint64_t BytesEqual(uint64_t word, uint8_t value) {
  const uint64_t x = word ^ (kOnes * value);
  return (x - kOnes) & ~x & kHighBits;
}
// The index of the lowest flagged byte, or 8 with none.
int FirstFlagged(uint64_t flags) { return flags == 0 ? int(kWord) : std::countr_zero(flags) / 8; }

// The first eight bytes of a name (zeros past its end) as one number: most names then compare
// in one step, where a call to memcmp would cost more than the whole look-up.
uint64_t Head(std::string_view name) {
  uint64_t head = 0;
  const size_t n = std::min(name.size(), kWord);
  for (size_t i = 0; i < n; ++i) head |= uint64_t(uint8_t(name[i])) << (8 * i);
  return head;
}

uint64_t HeadOfWord(uint64_t word, size_t length) {
  return length >= kWord ? word : word & ((uint64_t(1) << (8 * length)) - 1);
}

// ---- names ----

// Finds the code of a name: the fixed names first, then slots 128 to 255, the lowest slot
// winning. An open-addressed table hashed on the name's first eight bytes: a look-up costs one
// comparison of two numbers, and a name that is no name usually none. A program decodes with
// its one table all run long, so the index outlives the call: each call checks it against the
// table (128 short comparisons) and rebuilds it only when the table has changed. It is built
// only once a text holds an entity.
class NameIndex {
 public:
  static const NameIndex& For(const EntityTable& table) {
    static NameIndex index;
    if (!index.Matches(table)) index.Build(table);
    return index;
  }

  // `head` is Head(name).
  int CodeOf(std::string_view name, uint64_t head) const {
    for (size_t probe = Hash(head);; probe = (probe + 1) & kMask) {
      const Entry& entry = entries_[probe];
      if (entry.code == kNoCode) return kNoCode;
      if (entry.head == head && entry.name.size() == name.size() && SameTail(entry.name, name)) {
        return entry.code;
      }
    }
  }

 private:
  // At most 131 names in 512 entries: probes stay short and an empty entry always ends them.
  static constexpr size_t kEntries = 512;
  static constexpr size_t kMask = kEntries - 1;

  struct Entry {
    std::string_view name;  // into names_ or kFixedNames
    uint64_t head = 0;
    int code = kNoCode;
  };

  static size_t Hash(uint64_t head) { return size_t((head * 0x9E3779B97F4A7C15u) >> 55) & kMask; }

  static bool SameTail(std::string_view a, std::string_view b) {
    for (size_t i = kWord; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  bool Matches(const EntityTable& table) const {
    if (!built_) return false;
    for (size_t i = 0; i < kNamedSlots; ++i) {
      if (names_[i] != table[kFirstNamedSlot + i]) return false;
    }
    return true;
  }

  // A name already present keeps its code: the fixed names go in first, then the slots in
  // ascending order.
  void Insert(std::string_view name, int code) {
    const uint64_t head = Head(name);
    if (CodeOf(name, head) != kNoCode) return;
    size_t probe = Hash(head);
    while (entries_[probe].code != kNoCode) probe = (probe + 1) & kMask;
    entries_[probe] = {name, head, code};
  }

  void Build(const EntityTable& table) {
    entries_.fill(Entry{});
    for (size_t i = 0; i < kNamedSlots; ++i) names_[i] = table[kFirstNamedSlot + i];
    for (const FixedName& fixed : kFixedNames) Insert(fixed.name, fixed.code);
    for (size_t i = 0; i < kNamedSlots; ++i) Insert(names_[i], int(kFirstNamedSlot + i));
    built_ = true;
  }

  std::array<std::string, kNamedSlots> names_;
  std::array<Entry, kEntries> entries_;
  bool built_ = false;
};

// ---- plain text ----

bool IsKeptCode(int code) { return code >= 32 && code <= 127; }

// What each byte of the text is to the decoder under the system code page.
enum class ByteKind : uint8_t {
  kKept,       // an ASCII character whose code lies from 32 to 127: taken over
  kDropped,    // an ASCII character whose code lies outside: dropped
  kAmpersand,  // may open an entity
  kMultiByte,  // starts (or is part of) a character beyond ASCII: read through the code page
};

// The kinds under one code page, so that plain ASCII, nearly all of any entity text, costs one
// table look-up a character, or less where the code page keeps exactly the codes 32 to 127.
class ByteKinds {
 public:
  static const ByteKinds& ForSystemCodePage() {
    static ByteKinds kinds;
    const int codePage = codepage::SystemCodePage();
    if (kinds.codePage_ != codePage) kinds.Build(codePage);
    return kinds;
  }
  ByteKind operator[](uint8_t byte) const { return kinds_[byte]; }
  // Whether the kept bytes are exactly 32 to 127 (every code page this platform has).
  bool KeepsPrintableAscii() const { return keepsPrintableAscii_; }

 private:
  void Build(int codePage) {
    keepsPrintableAscii_ = true;
    for (size_t b = 0; b < kinds_.size(); ++b) {
      const bool kept = b < 0x80 && IsKeptCode(codepage::AscOfCharacter(char32_t(b)));
      kinds_[b] = b >= 0x80 ? ByteKind::kMultiByte : kept ? ByteKind::kKept : ByteKind::kDropped;
      if (b < 0x80 && kept != IsKeptCode(int(b))) keepsPrintableAscii_ = false;
    }
    kinds_['&'] = ByteKind::kAmpersand;
    codePage_ = codePage;
  }
  std::array<ByteKind, 256> kinds_{};
  bool keepsPrintableAscii_ = false;
  int codePage_ = 0;
};

// The output: a cursor over the caller's buffer that knows where it is full.
class Output {
 public:
  explicit Output(ByteSequence& bytes)
      : begin_(bytes.Capacity() > 0 ? &bytes[1] : nullptr),
        next_(begin_),
        end_(begin_ + bytes.Capacity()) {}
  bool Full() const { return next_ == end_; }
  size_t Room() const { return size_t(end_ - next_); }
  void Put(uint8_t value) { *next_++ = value; }  // only when not Full()
  // Stores the value in any case and keeps it if asked: no branch to guess wrong.
  void PutIf(uint8_t value, bool keep) {  // only when not Full()
    *next_ = value;
    next_ += keep ? 1 : 0;
  }
  // Stores eight bytes and keeps the first `kept` of them; only when Room() >= 8.
  void PutWord(uint64_t word, int kept) {
    std::memcpy(next_, &word, kWord);
    next_ += kept;
  }
  int32_t Count() const { return int32_t(next_ - begin_); }

 private:
  uint8_t* begin_;
  uint8_t* next_;
  uint8_t* end_;
};

// Decodes the text in one pass over it.
class Decoder {
 public:
  Decoder(Output& out, std::string_view text, const EntityTable& table)
      : out_(out),
        kinds_(ByteKinds::ForSystemCodePage()),
        table_(table),
        text_(text),
        end_(text.data() + text.size()),
        // Past the last ";" no "&" can open an entity, so a text full of lone "&" is not
        // searched again for each of them.
        lastSemicolon_(FindLastSemicolon(text)) {}

  void Run() {
    const char* p = text_.data();
    while (p < end_) {
      p = CopyKeptRun(p);
      if (p == end_ || out_.Full()) return;
      if (*p == '&') {  // by far the most common end of a run
        p = Entity(p);
        continue;
      }
      switch (kinds_[uint8_t(*p)]) {
        case ByteKind::kKept:  // the run stopped because the buffer is full
          return;
        case ByteKind::kDropped:
          ++p;
          break;
        case ByteKind::kAmpersand:
          p = Entity(p);
          break;
        case ByteKind::kMultiByte:
          p = WideCharacter(p);
          break;
      }
    }
  }

 private:
  static const char* FindLastSemicolon(std::string_view text) {
    const size_t found = text.rfind(';');
    return found == std::string_view::npos ? nullptr : text.data() + found;
  }

  // Copies the kept ASCII characters from `p` on, as far as the buffer has room; returns where
  // it stopped.
  const char* CopyKeptRun(const char* p) {
    if (kinds_.KeepsPrintableAscii()) {
      // Eight at a time: store all eight, keep those before the first that is not kept.
      while (end_ - p >= ptrdiff_t(kWord) && out_.Room() >= kWord) {
        const uint64_t word = LoadWord(p);
        const uint64_t high = word & kHighBits;
        const uint64_t low = word & ~kHighBits;
        const int kept = FirstFlagged(high | BytesBelow(low, 0x20) | BytesEqual(low, '&'));
        out_.PutWord(word, kept);
        p += kept;
        if (kept < int(kWord)) return p;
      }
    }
    const char* const limit = p + std::min(size_t(end_ - p), out_.Room());
    for (; p < limit && kinds_[uint8_t(*p)] == ByteKind::kKept; ++p) out_.Put(uint8_t(*p));
    return p;
  }

  const char* Entity(const char* ampersand) {
    if (lastSemicolon_ == nullptr || ampersand > lastSemicolon_) return ampersand + 1;  // lone
    const char* const name = ampersand + 1;
    size_t length = 0;
    uint64_t head = 0;
    if (end_ - name >= ptrdiff_t(kWord)) {
      const uint64_t word = LoadWord(name);
      length = size_t(FirstFlagged(BytesEqual(word, ';')));
      head = HeadOfWord(word, length);
    }
    if (length == kWord || head == 0) {
      // A long name, or one too near the end for a word: the plain way.
      length = size_t(static_cast<const char*>(std::memchr(name, ';', size_t(end_ - name))) - name);
      head = Head(std::string_view(name, length));
    }
    if (names_ == nullptr) names_ = &NameIndex::For(table_);
    const int code = names_->CodeOf(std::string_view(name, length), head);
    out_.PutIf(uint8_t(code), code != kNoCode);
    return name + length + 1;
  }

  const char* WideCharacter(const char* p) {
    size_t pos = size_t(p - text_.data());
    const int code = codepage::AscOfCharacter(codepage::NextCharacter(text_, pos));
    if (IsKeptCode(code)) out_.Put(uint8_t(code));
    return text_.data() + pos;
  }

  Output& out_;
  const ByteKinds& kinds_;
  const EntityTable& table_;
  const NameIndex* names_ = nullptr;
  std::string_view text_;
  const char* end_;
  const char* lastSemicolon_;
};

}  // namespace

void DecodeEntityText(ByteSequence& bytes, int32_t& count, std::string text,
                      const EntityTable& table) {
  Output out(bytes);
  Decoder(out, text, table).Run();
  count = out.Count();
}

}  // namespace core
