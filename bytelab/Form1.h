// The byte-sequence viewer: hexadecimal byte values or entity text, painted through a font whose
// character set is stated, in a picked face and style.
#pragma once

#include <cstdint>

#include "core/entity_table.h"
#include "core/painter.h"
#include "platform/forms/form.h"

namespace bytelab {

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
  const core::Painter painter_{core::kBytelabPainter, &entities_};
};

}  // namespace bytelab
