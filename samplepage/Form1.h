// The sample page: bridge hands with coloured suit marks, Wingdings painted two ways, and
// sentences whose accented letters are spelled as entity names and painted as bytes, all
// painted once at load.
#pragma once

#include <cstdint>
#include <string>

#include "core/entity_table.h"
#include "core/painter.h"
#include "platform/forms/form.h"

namespace samplepage {

// The painter draws in the font the window's device context holds, so the page's font
// settings apply.
inline constexpr core::FontPolicy kFontPolicy{false, {}};

class Form1 : public forms::Form {
 public:
  Form1();

  void Exec();
  void PRNT(std::string Strg);
  void DspWingdings();
  void F(int32_t Amount);
  void CrLf();
  void DspCards();
  void DspSuitMark(uint8_t Bt);
  void DspAnyFont(std::string fntName, uint8_t Bt);

  // The window's font size as loaded, to come back to after the smaller dictionary text.
  float fntSize = 0;

  void Form_Load() override;
  void cmdEnd_Click();

 private:
  core::EntityTable table_;
  core::Painter painter_{kFontPolicy, &table_};
};

}  // namespace samplepage
