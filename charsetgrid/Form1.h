// The charset grid: the codes 0x20-0xFF of a picked face, painted cell by cell with a font whose
// character set is stated, with four style switches.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/painter.h"
#include "platform/forms/form.h"

namespace charsetgrid {

// The painter builds its font from the window's; these faces get charset 2, any other 0.
inline constexpr std::array<std::string_view, 5> kSymbolFaces = {"Symbol", "Webdings", "Wingdings",
                                                                 "Wingdings 2", "Wingdings 3"};
inline constexpr core::FontPolicy kFontPolicy{true, kSymbolFaces};

class Form1 : public forms::Form {
 public:
  Form1();

  void Form_Load() override;
  void Box_Click();
  void optY_Click(int16_t index);
  void optN_Click(int16_t index);
  void Command1_Click();

  // Clears the window and paints the labels and all 224 cells.
  void Exec();

  std::string GridFontName;
  float GridFontSize = 0;

 private:
  void UseLabelFont();
  void UseGridFont();
  bool SwitchOn(int16_t index);

  const core::Painter painter_{kFontPolicy};
};

}  // namespace charsetgrid
