// Draws byte sequences on a surface through the drawing layer with an explicit character set,
// and measures them, so calls can be chained along a line.
//
// Part core: the character-code logic the programs share. Uses the public headers of
// platform/codepage and platform/forms, nothing internal and no Qt.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/entity_table.h"
#include "platform/forms/drawing_surface.h"

namespace core {

struct Extent {
  int32_t width = 0;
  int32_t height = 0;
};

// How a program's painter gets its font. The font-building forms make a font from the surface's
// font properties, with charset 2 for the listed faces (compared exactly) and 0 for any other;
// the surface-font form draws in whatever font the surface's device context holds.
struct PainterForm {
  bool buildsOwnFont = true;
  std::span<const std::string_view> symbolFaces;
};

extern const PainterForm kBytelabPainter;      // Webdings, Wingdings, Wingdings 2, Wingdings 3
extern const PainterForm kCharsetgridPainter;  // the same and Symbol
extern const PainterForm kSamplepagePainter;   // the surface's own font

class Painter {
 public:
  // `table` is the program's entity table, needed only by DrawEntityText.
  explicit Painter(const PainterForm& form, const EntityTable* table = nullptr)
      : form_(form), table_(table) {}

  Extent DrawBytes(forms::DrawingSurface& surface, int32_t x, int32_t y, const uint8_t* bytes,
                   int32_t count, bool draw) const;
  void DrawBytesAdvance(forms::DrawingSurface& surface, int32_t& x, int32_t y, const uint8_t* bytes,
                        int32_t count) const;
  void DrawEntityText(forms::DrawingSurface& surface, std::string text, int32_t& x,
                      int32_t y) const;

 private:
  const PainterForm& form_;
  const EntityTable* table_;
};

}  // namespace core
