// TextOutA, DrawTextA and the text queries of a device context.
#include <QColor>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/gdi/internal/face_name.h"
#include "platform/gdi/internal/glyph_record.h"
#include "platform/gdi/internal/image_dc.h"
#include "platform/gdi/internal/objects.h"
#include "platform/gdi/internal/text_run.h"

namespace gdi {

using internal::DeviceContext;
using internal::FindDC;
using internal::Glyph;
using internal::Realization;

namespace {

// A longer run is cut here: it bounds the work of one call whatever count it is given.
constexpr int kMaxTextLength = 32767;

// The last value says whether the background is to be filled behind the text: true only in OPAQUE
// mode.
internal::PaintColours ColoursOf(const DeviceContext& context) {
  return {QColor(internal::ToQRgb(context.textColor)),
          QColor(internal::ToQRgb(context.backgroundColor)), context.backgroundMode == OPAQUE};
}

// Fails when the context has no image to paint on. `marked` is the index of the glyph to
// underline, -1 for none.
bool Paint(DeviceContext& context, int x, int y, const Realization& font,
           const std::vector<Glyph>& glyphs, int marked = -1) {
  if (context.image == nullptr) return false;
  return internal::PaintRun(*context.image, x, y, font, glyphs, ColoursOf(context), marked);
}

// Byte count as the callers give it: negative is refused, and null bytes only with count 0.
bool ReadCount(const char* bytes, int count, size_t* length) {
  // A count over the limit is cut, not refused: 40000 becomes 32767. On refusal `*length` is left
  // as it was, so callers must test the result first.
  if (count < 0 || (count > 0 && bytes == nullptr)) return false;
  *length = size_t(std::min(count, kMaxTextLength));
  return true;
}

// A character takes at most four bytes in UTF-8, so the first cut bounds the decoding without
// losing any of the first 32767 characters; the second cut then makes the limit exact.
std::u32string CharactersOf(std::string_view utf8) {
  std::u32string text = codepage::Utf8ToUtf32(utf8.substr(0, size_t(kMaxTextLength) * 4));
  if (text.size() > size_t(kMaxTextLength)) text.resize(size_t(kMaxTextLength));
  return text;
}

// The mnemonic-prefix rule of DrawTextA: "&x" is x (marked), "&&" is "&", a final "&" nothing.
std::string WithoutPrefixes(std::string_view bytes, int* markedIndex) {
  std::string visible;
  *markedIndex = -1;
  // "S&ave" becomes "Save" with mark 1: the index counts in the visible text, not in the input.
  // With several marks the last one wins, so "&a&b" gives "ab" and 1.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '&') {
      visible.push_back(bytes[i]);
      continue;
    }
    if (++i == bytes.size()) break;
    // Taken before the character is added, so the size is the index it will have. An "&&" leaves
    // an earlier mark in place.
    if (bytes[i] != '&') *markedIndex = int(visible.size());
    visible.push_back(bytes[i]);
  }
  return visible;
}

// DrawTextA's lines: CR LF, a lone CR and a lone LF each end one, unless DT_SINGLELINE.
std::vector<std::string_view> LinesOf(std::string_view bytes, UINT format) {
  // The whole text is then one line, with any CR and LF still in it.
  if ((format & DT_SINGLELINE) != 0) return {bytes};
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Steps over the LF of a CR LF pair so that it ends one line, not two: "a\r\nb" is two lines,
    // while "a\n\rb" is three with an empty one between.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Added even when empty, so there is always at least one line: empty text counts as one and
  // "a\n" as two. The views point into the caller's bytes and last no longer than they do.
  lines.push_back(bytes.substr(start));
  return lines;
}

// Adds in 64 bits and only then clamps, so 2147483640 + 100 gives 2147483647 instead of
// overflowing.
LONG SaturatingAdd(LONG base, int64_t amount) {
  return LONG(std::clamp<int64_t>(int64_t(base) + amount, INT32_MIN, INT32_MAX));
}

const uint8_t* AsBytes(const char* bytes) { return reinterpret_cast<const uint8_t*>(bytes); }

// A text face draws what the system code page makes of the text; a symbol face turns it into
// its codes itself (GlyphsForText), and its record keeps the characters that chose them.
std::u32string PrintedCharacters(const Realization& font, std::string_view utf8) {
  const std::u32string text = CharactersOf(utf8);
  return font.Face().kind == internal::FaceKind::kText ? codepage::ThroughSystemCodePage(text)
                                                       : text;
}

}  // namespace

// Checks the handle and the count before reading any byte, then uses one list of glyphs for both
// the record and the painting, so the two agree. Count 0 is accepted, even with null bytes.
BOOL TextOutA(HDC dc, int x, int y, const char* bytes, int count) {
  DeviceContext* context = FindDC(dc);
  size_t length = 0;
  if (context == nullptr || !ReadCount(bytes, count, &length)) return FALSE;
  const Realization& font = context->Font().Realized();
  const std::vector<Glyph> glyphs = internal::GlyphsForBytes(font, AsBytes(bytes), length);
  internal::RecordBytes(*context, x, y, font, AsBytes(bytes), length, glyphs);
  return Paint(*context, x, y, font, glyphs);
}

// Splits the text into lines, takes the "&" marks out of each, and either paints them one below
// the other or, with DT_CALCRECT, only measures. Returns the height of all lines in both cases,
// and 0 on failure.
int DrawTextA(HDC dc, const char* bytes, int count, RECT* rect, UINT format) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return 0;
  // -1: the text runs to its NUL, as Windows reads it.
  if (count == -1 && bytes != nullptr) count = int(strnlen(bytes, size_t(kMaxTextLength)));
  size_t length = 0;
  // Refuses the other negative counts, and also -1 with null bytes, which the line above leaves
  // unchanged.
  if (!ReadCount(bytes, count, &length)) return 0;
  const Realization& font = context->Font().Realized();
  const int height = font.Metrics().height;
  const bool calculate = (format & DT_CALCRECT) != 0;
  // 64 bits wide, since thousands of line breaks in a tall font can add up to more than an int
  // holds.
  int64_t widest = 0, top = 0;
  // Lines are cut before the prefixes are read, so an "&" just before a line break is dropped as a
  // final one and does not swallow the break: "a&\nb" gives "a" and "b".
  for (std::string_view line : LinesOf(std::string_view(bytes, length), format)) {
    int marked = -1;
    const std::string visible =
        (format & DT_NOPREFIX) != 0 ? std::string(line) : WithoutPrefixes(line, &marked);
    // Made from the text without its prefixes, so a removed "&" adds no width.
    const std::vector<Glyph> glyphs =
        internal::GlyphsForBytes(font, AsBytes(visible.data()), visible.size());
    widest = std::max<int64_t>(widest, internal::RunWidth(glyphs));
    // Drawing: each line from the rectangle's left, the glyph after a single "&" underlined. A
    // marked glyph in a double-byte text is only approximately placed: marks are byte indexes.
    if (!calculate &&
        !Paint(*context, rect->left, SaturatingAdd(rect->top, top), font, glyphs, marked))
      return 0;
    // The offset of the next line while the loop runs, the height of the whole text once it ends.
    top += height;
  }
  const int textHeight = int(std::min<int64_t>(top, INT32_MAX));
  // Only the right and bottom edges are written, measured from the left and top the caller gave.
  // When drawing, the rectangle is left unchanged.
  if (calculate) {
    // Saturating: a rectangle far to the right must not wrap around.
    rect->right = SaturatingAdd(rect->left, widest);
    rect->bottom = SaturatingAdd(rect->top, textHeight);
  }
  return textHeight;
}

// Takes the bytes as one run, as TextOutA does: "&" and line breaks get no special treatment, and
// the height is always that of one line. Both build their glyphs the same way, so the width
// measured is that of the run drawn.
BOOL GetTextExtentPoint32A(HDC dc, const char* bytes, int count, SIZE* size) {
  DeviceContext* context = FindDC(dc);
  size_t length = 0;
  if (context == nullptr || size == nullptr || !ReadCount(bytes, count, &length)) return FALSE;
  const Realization& font = context->Font().Realized();
  size->cx = internal::RunWidth(internal::GlyphsForBytes(font, AsBytes(bytes), length));
  size->cy = font.Metrics().height;
  return TRUE;
}

// The characters go to the font as they are, without passing through the system code page;
// PrintTextU8 is the one that does that.
BOOL TextOutU8(HDC dc, int x, int y, std::string_view utf8) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  const Realization& font = context->Font().Realized();
  const std::u32string text = CharactersOf(utf8);
  const std::vector<Glyph> glyphs = internal::GlyphsForText(font, text);
  internal::RecordText(*context, x, y, font, text, glyphs);
  return Paint(*context, x, y, font, glyphs);
}

// The measure for TextOutU8: it must turn the text into characters and glyphs just as that does,
// or the two would disagree.
BOOL GetTextExtentPointU8(HDC dc, std::string_view utf8, SIZE* size) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || size == nullptr) return FALSE;
  const Realization& font = context->Font().Realized();
  size->cx = internal::RunWidth(internal::GlyphsForText(font, CharactersOf(utf8)));
  size->cy = font.Metrics().height;
  return TRUE;
}

// Differs from TextOutU8 in the choice of characters alone. For a text face the record therefore
// holds what the code page made of the text, not what was passed in.
BOOL PrintTextU8(HDC dc, int x, int y, std::string_view utf8) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  const Realization& font = context->Font().Realized();
  const std::u32string text = PrintedCharacters(font, utf8);
  const std::vector<Glyph> glyphs = internal::GlyphsForText(font, text);
  internal::RecordText(*context, x, y, font, text, glyphs);
  return Paint(*context, x, y, font, glyphs);
}

// Goes through PrintedCharacters as PrintTextU8 does; GetTextExtentPointU8 could give another
// width where the code page changes a character.
BOOL GetPrintTextExtentU8(HDC dc, std::string_view utf8, SIZE* size) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || size == nullptr) return FALSE;
  const Realization& font = context->Font().Realized();
  size->cx = internal::RunWidth(internal::GlyphsForText(font, PrintedCharacters(font, utf8)));
  size->cy = font.Metrics().height;
  return TRUE;
}

// Fills in only the fields set below; any others in the caller's structure keep their values.
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || metrics == nullptr) return FALSE;
  const Realization& font = context->Font().Realized();
  metrics->tmHeight = font.Metrics().height;
  metrics->tmAscent = font.Metrics().ascent;
  metrics->tmDescent = font.Metrics().descent;
  metrics->tmAveCharWidth = font.Metrics().averageWidth;
  metrics->tmWeight = font.Style().weight;
  // These flags are bytes that count as set when not zero, so callers should test for that and not
  // for 1.
  metrics->tmItalic = font.Style().italic ? 255 : 0;
  metrics->tmUnderlined = font.Style().underline ? 255 : 0;
  metrics->tmStruckOut = font.Style().strikeOut ? 255 : 0;
  metrics->tmCharSet = font.Face().charset;
  return TRUE;
}

int GetTextFaceA(HDC dc, int size, char* name) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return 0;
  const std::string& face = context->Font().Realized().Face().faceName;
  // A null name asks for the room needed, whatever `size` says: "Arial" gives 6, with its NUL.
  if (name == nullptr) return int(internal::FaceNameBytes(face, SIZE_MAX).size()) + 1;
  if (size <= 0) return 0;
  // One byte is kept for the NUL, so a size of 1 yields an empty string and returns 1.
  const std::string bytes = internal::FaceNameBytes(face, size_t(size - 1));
  std::memcpy(name, bytes.data(), bytes.size());
  // Placed by the length that came back, which may be less than the limit.
  name[bytes.size()] = '\0';
  return int(bytes.size()) + 1;
}

// An unknown context gives DEFAULT_CHARSET; there is no separate error value.
int GetTextCharset(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context == nullptr ? DEFAULT_CHARSET : context->Font().Realized().Face().charset;
}

namespace diagnostics {

// Works on the font handle alone, without a device context. When it returns false, `out` has not
// been touched.
bool DescribeFont(HFONT font, RealizedFont* out) {
  internal::FontObject* object = internal::FindFont(font);
  if (object == nullptr || out == nullptr) return false;
  const Realization& realization = object->Realized();
  // The toolkit tells apart families of one name from several foundries as "Name [Foundry]".
  out->family = internal::FamilyName(realization.Font(0).raw);
  out->charset = realization.Face().charset;
  // Named only when the face is drawn through a code table; empty for all other kinds.
  out->symbolFace = realization.Face().kind == internal::FaceKind::kSymbolTable
                        ? realization.Face().faceName
                        : std::string();
  out->cellHeight = realization.Metrics().height;
  out->ascent = realization.Metrics().ascent;
  return true;
}

// For comparison only: equal pointers mean that two fonts share one realization. The pointer keeps
// nothing alive, so compare while both fonts exist.
const void* RealizationIdentity(HFONT font) {
  internal::FontObject* object = internal::FindFont(font);
  return object == nullptr ? nullptr : object->SharedRealization().get();
}

}  // namespace diagnostics

}  // namespace gdi
