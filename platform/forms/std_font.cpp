#include "platform/forms/std_font.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace forms {

namespace {

struct FaceCharset {
  std::string_view face;
  uint8_t charset;
};

// The faces whose own charset is not the Western one. Besides the faces the programs name, the
// usual Japanese and Traditional Chinese system faces, so that a program picking one of them
// gets the text it expects.
constexpr std::array<FaceCharset, 17> kFaceCharsets{{
    {"ＭＳ Ｐゴシック", 128},
    {"ＭＳ ゴシック", 128},
    {"ＭＳ 明朝", 128},
    {"ＭＳ Ｐ明朝", 128},
    {"MS PGothic", 128},
    {"MS Gothic", 128},
    {"MS Mincho", 128},
    {"MS PMincho", 128},
    {"MS UI Gothic", 128},
    {"MingLiU", 136},
    {"PMingLiU", 136},
    {"新細明體", 136},
    {"Symbol", 2},
    {"Wingdings", 2},
    {"Wingdings 2", 2},
    {"Wingdings 3", 2},
    {"Webdings", 2},
}};

// Face names match as GDI matches them: without regard to (ASCII) letter case.
bool SameFace(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

StdFont::StdFont(std::string name, float size, int32_t weight, uint8_t charset)
    : name_(std::move(name)), size_(size), weight_(weight), charset_(charset) {}

uint8_t StdFont::CharsetOfFace(const std::string& face) {
  for (const auto& entry : kFaceCharsets) {
    if (SameFace(face, entry.face)) return entry.charset;
  }
  return 0;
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
