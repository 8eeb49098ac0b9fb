// The byte-sequence viewer: hexadecimal byte values or entity text, painted through a font whose
// character set is stated, in a picked face and style.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/entity_table.h"
#include "core/painter.h"
#include "platform/forms/form.h"

namespace bytelab {

// The painter builds its font from the picture box's; these faces get charset 2, any other
// (Symbol among them) charset 0.
inline constexpr std::array<std::string_view, 4> kSymbolFaces = {"Webdings", "Wingdings",
                                                                 "Wingdings 2", "Wingdings 3"};
inline constexpr core::FontPolicy kFontPolicy{true, kSymbolFaces};

class Form1 : public forms::Form {
 public:
  Form1();

  void Form_Load() override;
  // Index 1 is the byte-sequence half, 2 the entity-text half.
  void cmdDo_Click(int16_t i);
  void TBox_KeyPress(int16_t i, int16_t& keyAscii);
  void cmdEnd_Click();

 private:
  core::EntityTable entities_;
  const core::Painter painter_{kFontPolicy, &entities_};
};

}  // namespace bytelab
