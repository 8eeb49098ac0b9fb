// The plain grid: the codes 0x20-0xFF of a picked face, written only with the window's own text
// output, so each code becomes a character through the system code page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/form.h"

namespace plaingrid {

class Form1 : public forms::Form {
 public:
  Form1();

  void Form_Load() override;
  void box_Click();
  void Command1_Click();

  // The layout as loaded, to come back to after "Wingdings" widened the window.
  int32_t SavedWidth = 0;       // twips
  int32_t SavedFrameLeft = 0;   // pixels
  int32_t SavedButtonLeft = 0;  // pixels

 private:
  int32_t LayoutFor(const std::string& face);
  void PrintLabel(float x, float y, int32_t value);
};

}  // namespace plaingrid
