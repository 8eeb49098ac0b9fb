#include "core/entity_decoder.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"

namespace core {
namespace {

struct FixedName {
  std::string_view name;
  uint8_t code;
};

// Checked before the table. "nbsp" gives a plain space; 0xA0 itself is spelled "&A0;".
constexpr FixedName kFixedNames[] = {{"nbsp", 32}, {"quot", 34}, {"amp", 38}};

constexpr int kFirstNamedSlot = 128;
constexpr int kNoCode = -1;

// Finds names in slots 128 to 255, the lowest slot winning. A program decodes with its one
// table all run long, and hashing 128 names costs more than decoding most of its lines, so the
// index outlives the call: each call checks it against the table (128 short comparisons) and
// rebuilds it only when the table has changed. It is built only once a text holds an entity.
class NameIndex {
 public:
  static const NameIndex& For(const EntityTable& table) {
    thread_local NameIndex index;
    if (!index.Matches(table)) index.Build(table);
    return index;
  }

  int CodeOf(std::string_view name) const {
    for (const FixedName& fixed : kFixedNames) {
      if (name == fixed.name) return fixed.code;
    }
    const auto found = slots_.find(name);
    return found == slots_.end() ? kNoCode : found->second;
  }

 private:
  static constexpr size_t kNamedSlots = 256 - kFirstNamedSlot;

  bool Matches(const EntityTable& table) const {
    if (slots_.empty()) return false;
    for (size_t i = 0; i < kNamedSlots; ++i) {
      if (names_[i] != table[kFirstNamedSlot + i]) return false;
    }
    return true;
  }

  void Build(const EntityTable& table) {
    slots_.clear();
    for (size_t i = 0; i < kNamedSlots; ++i) names_[i] = table[kFirstNamedSlot + i];
    for (size_t i = kNamedSlots; i-- > 0;) slots_[names_[i]] = int(kFirstNamedSlot + i);
  }

  std::array<std::string, kNamedSlots> names_;
  std::unordered_map<std::string_view, int> slots_;
};

bool IsKeptCode(int code) { return code >= 32 && code <= 127; }

// Appends the code of each plain character that lies from 32 to 127; false once `bytes` is full.
bool AppendPlainText(ByteSequence& bytes, int32_t& count, std::string_view plain) {
  for (size_t pos = 0; pos < plain.size();) {
    const int code = codepage::AscOfCharacter(codepage::NextCharacter(plain, pos));
    if (IsKeptCode(code) && !bytes.Append(count, uint8_t(code))) return false;
  }
  return true;
}

}  // namespace

void DecodeEntityText(ByteSequence& bytes, int32_t& count, std::string text,
                      const EntityTable& table) {
  count = 0;
  const NameIndex* names = nullptr;
  // The remaining text is a window on `text` that only shrinks. Past the last ";" no "&" can
  // open an entity, so a text full of lone "&" is not searched again for each of them.
  const std::string_view whole = text;
  const size_t lastSemicolon = whole.rfind(';');
  std::string_view remaining = whole;
  while (!remaining.empty()) {
    if (remaining.front() != '&') {
      const std::string_view plain = remaining.substr(0, remaining.find('&'));
      remaining.remove_prefix(plain.size());
      if (!AppendPlainText(bytes, count, plain)) return;
      continue;
    }
    const size_t offset = size_t(remaining.data() - whole.data());
    if (lastSemicolon == std::string_view::npos || lastSemicolon < offset) {
      remaining.remove_prefix(1);  // a lone "&" vanishes
      continue;
    }
    const size_t semicolon = remaining.find(';');
    if (names == nullptr) names = &NameIndex::For(table);
    const int code = names->CodeOf(remaining.substr(1, semicolon - 1));
    remaining.remove_prefix(semicolon + 1);
    if (code != kNoCode && !bytes.Append(count, uint8_t(code))) return;
  }
}

}  // namespace core
