// Draws byte sequences on a surface through the drawing layer with an explicit character set,
// and measures them, so calls can be chained along a line.
//
// Layer core: the character-code logic the programs share. Uses the public headers of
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

// How a program's painter gets its font. A font-building policy makes a font from the
// surface's font properties, with charset 2 for the listed faces (compared exactly) and 0 for
// any other; the other kind draws in whatever font the surface's device context holds. Each
// program keeps its own policy.
struct FontPolicy {
  bool buildsOwnFont = true;
  std::span<const std::string_view> symbolFaces;
};

// Whether a call draws its bytes or only measures them.
enum class Paint { kDraw, kMeasureOnly };

class Painter {
 public:
  // `table` is the program's entity table, needed only by DrawEntityText.
  // `policy` must outlive the painter.
  explicit Painter(const FontPolicy& policy, const EntityTable* table = nullptr)
      : policy_(policy), table_(table) {}

  Extent DrawBytes(forms::DrawingSurface& surface, int32_t x, int32_t y, const uint8_t* bytes,
                   int32_t count, Paint paint) const;
  void DrawBytesAdvance(forms::DrawingSurface& surface, int32_t& x, int32_t y, const uint8_t* bytes,
                        int32_t count) const;
  void DrawEntityText(forms::DrawingSurface& surface, std::string text, int32_t& x,
                      int32_t y) const;

 private:
  const FontPolicy& policy_;
  const EntityTable* table_;
};

}  // namespace core
