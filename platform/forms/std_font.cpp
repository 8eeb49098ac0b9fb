#include "platform/forms/std_font.h"

#include <string>
#include <unordered_map>

#include "platform/fonts/internal/face_table.h"

namespace forms {

StdFont::StdFont(std::string name, float size, int32_t weight, uint8_t charset)
    : name_(std::move(name)), size_(size), weight_(weight), charset_(charset) {}

// The face table knows the faces whose own charset is not the Western one; any other face is
// Western.
uint8_t StdFont::CharsetOfFace(const std::string& face) {
  // A page switches among a few face names over and over, and finding one in the table folds
  // its letters each time; the table is fixed, so its answers are kept (a bounded number).
  constexpr size_t kKeptAnswers = 64;
  static std::unordered_map<std::string, uint8_t> known;
  const auto found = known.find(face);
  if (found != known.end()) return found->second;
  const fonts::internal::FaceEntry* entry = fonts::internal::FindFace(face);
  const uint8_t charset = entry == nullptr ? fonts::internal::kWesternSet : entry->charsets[0];
  if (known.size() >= kKeptAnswers) known.clear();
  known.emplace(face, charset);
  return charset;
}

void StdFont::SetName(std::string name) {
  charset_ = CharsetOfFace(name);
  name_ = std::move(name);
  Changed();
}

void StdFont::SetSize(float points) {
  size_ = points;
  Changed();
}

void StdFont::SetWeight(int32_t weight) {
  weight_ = weight;
  Changed();
}

void StdFont::SetBold(bool bold) { SetWeight(bold ? 700 : 400); }

void StdFont::SetItalic(bool on) {
  italic_ = on;
  Changed();
}

void StdFont::SetUnderline(bool on) {
  underline_ = on;
  Changed();
}

void StdFont::SetStrikethrough(bool on) {
  strikethrough_ = on;
  Changed();
}

void StdFont::SetCharset(uint8_t charset) {
  charset_ = charset;
  Changed();
}

void StdFont::Changed() {
  if (onChange_) onChange_();
}

}  // namespace forms
