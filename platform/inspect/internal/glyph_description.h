// Platform-internal: the words for a recorded glyph: the lines of its tooltip, which name it
// both ways (as drawn, and as the other way of drawing makes the same code), in words a user
// who does not know code pages can follow.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/internal/platform_view.h"
#include "platform/inspect/internal/surface_reading.h"

namespace forms::internal {

// "U+00E9 é LATIN SMALL LETTER E WITH ACUTE" (the character itself left out where it would not
// show: controls, spaces); control and private-use characters are explained in words.
std::string DescribeCharacter(char32_t character);
// The character's Unicode name, or empty.
std::string UnicodeNameOf(char32_t character);
// "0xE9", "0x82A0": the glyph's code; for printed text the code the system code page gives it.
std::string CodeOf(const gdi::internal::DrawnGlyph& glyph);
// The glyph's code as bytes: the bytes it came from, or those of its code for printed text.
std::string BytesOf(const gdi::internal::DrawnGlyph& glyph);
// "Arial, drawn with Liberation Sans", or "Arial" where the face itself drew it.
std::string FaceLine(const gdi::internal::DrawnGlyph& glyph);
// "bold, italic, underline, strikethrough": the styles asked for; empty for none.
std::string StyleLine(const gdi::internal::DrawnGlyph& glyph);
// "0 (Western)", "128 (Japanese)"; the number alone for a set without a common name.
std::string CharsetName(int charset);
// "0xE9", "0x82 0xA0"
std::string HexBytes(const std::string& bytes);
// What `bytes` read as in `codePage`, unit by unit ("U+3042 あ HIRAGANA LETTER A"), or why
// there is nothing: a lead byte alone, no character there, a control character.
std::string ReadAs(int codePage, const std::string& bytes);

// "character set 0 (Western), drawn with the font's character set": how the glyph was drawn.
std::string WayLine(const gdi::internal::DrawnGlyph& glyph);
// What the other way of drawing makes of the same code.
std::string OtherWayLine(const SurfaceReading& reading, size_t glyph);

// The tooltip of glyph `glyph` of the reading; its neighbours matter (a cell's labels, the
// other bytes of its run).
std::vector<std::string> TooltipLines(const SurfaceReading& reading, size_t glyph);
// The code a glyph's cell stands for, by the table's labels ("E0" and "0": 0xE0); -1 if unknown.
int CodeOfCell(const SurfaceReading& reading, size_t glyph);

}  // namespace forms::internal
