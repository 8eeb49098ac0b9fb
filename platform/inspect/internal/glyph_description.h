// Platform-internal: the words for a recorded glyph: the lines of its tooltip, which name it
// both ways (as drawn, and as the other way of drawing makes the same code).
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/internal/glyph_record.h"

namespace forms::internal {

// "U+00E9 é LATIN SMALL LETTER E WITH ACUTE" (the character itself left out where it would not
// show: controls, spaces).
std::string DescribeCharacter(char32_t character);
// "0xE9", "0x82A0": the glyph's code; for printed text the code the system code page gives it.
std::string CodeOf(const gdi::internal::DrawnGlyph& glyph);
// The glyph's code as bytes: the bytes it came from, or those of its code for printed text.
std::string BytesOf(const gdi::internal::DrawnGlyph& glyph);
// "Arial, drawn with Liberation Sans", or "Arial" where the face itself drew it.
std::string FaceLine(const gdi::internal::DrawnGlyph& glyph);

std::vector<std::string> TooltipLines(const gdi::internal::DrawnGlyph& glyph);

}  // namespace forms::internal
