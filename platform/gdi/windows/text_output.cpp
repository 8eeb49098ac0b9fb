// The text calls on Windows: the real GDI draws; our wrappers then write down each glyph it
// drew (its box, its bytes or character, the face that drew it) for tooltips, copying and
// screen readers. A symbol face the system lacks is drawn through its code table.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/fonts/internal/symbol_tables.h"
#include "platform/gdi/internal/windows_glyph_store.h"
#include "platform/gdi/internal/windows_objects.h"

#include <usp10.h>

namespace gdi {

using internal::DeviceContextState;
using internal::DrawnGlyph;
using internal::FontState;
using internal::Native;
using internal::Objects;
using internal::SymbolTablePath;
using internal::TextWay;

namespace {

// One call's drawing context: the device context, its font and how that font draws.
struct Run {
  ::HDC dc = nullptr;
  // Points into the contexts table, so a Run is good only for the call that made it.
  DeviceContextState* context = nullptr;
  FontState* font = nullptr;  // null for the stock font
  // Null when the font draws directly. When set, codes are drawn with the table's own Unicode
  // fonts, not the font selected in dc.
  std::shared_ptr<SymbolTablePath> table;
  ::TEXTMETRICA metrics{};
  int charset = 0;
  std::string family;  // the realized face, UTF-8
};

// Every text call starts here, and it fails only for a context not in the table. The table is
// settled before the charset because the charset depends on it.
bool StartRun(HDC ours, Run* run) {
  run->dc = Native(ours);
  run->context = Objects::Instance().Context(run->dc);
  if (run->context == nullptr) return false;
  run->font = Objects::Instance().Font(run->context->font);
  if (run->font != nullptr) run->table = internal::TablePathOf(run->dc, *run->font);
  ::GetTextMetricsA(run->dc, &run->metrics);
  // With a table in use, the system has picked some other face whose own charset would mislead;
  // the font must still behave as the symbol font that was asked for.
  run->charset = run->table ? SYMBOL_CHARSET : ::GetTextCharset(run->dc);
  run->family = internal::RealizedFaceName(run->dc);
  return true;
}

std::string StyleOf(const ::TEXTMETRICA& metrics) {
  // Weights run from 400 for regular to 700 for bold, and 600 and up count as bold, so a weight of
  // 500 is named Regular.
  std::string style = metrics.tmWeight >= 600 ? "Bold" : "Regular";
  if (metrics.tmItalic) style = style == "Bold" ? "Bold Italic" : "Italic";
  return style;
}

// Characters above U+FFFF become a surrogate pair. U+1F511 less 0x10000 is 0xF511: its upper bits
// 0x3D give 0xD83D and its low ten bits 0x111 give 0xDD11.
std::wstring Utf16(std::u32string_view text) {
  std::wstring units;
  for (char32_t c : text) {
    if (c > 0xFFFF) {
      c -= 0x10000;
      units.push_back(wchar_t(0xD800 + (c >> 10)));
      units.push_back(wchar_t(0xDC00 + (c & 0x3FF)));
    } else {
      units.push_back(wchar_t(c));
    }
  }
  return units;
}

// Asks about the font selected in dc at that moment, so callers must select the one they mean
// first.
bool HasGlyph(::HDC dc, char32_t character) {
  if (character == 0) return false;
  const std::wstring units = Utf16(std::u32string_view(&character, 1));
  // Two places, because one character may take two UTF-16 units.
  WORD glyphs[2] = {};
  SCRIPT_CACHE cache = nullptr;
  const HRESULT found = ::ScriptGetCMap(dc, &cache, units.data(), int(units.size()), 0, glyphs);
  ::ScriptFreeCache(&cache);
  // S_OK means that every unit had a glyph; S_FALSE is also a success code but means one was
  // missing, so SUCCEEDED would not do here.
  return found == S_OK;
}

// Fills in what all glyphs of a run have in common. Callers that do not know the width yet pass a
// placeholder and set the box after measuring.
DrawnGlyph Described(const Run& run, int left, int right, int y) {
  DrawnGlyph glyph;
  glyph.box = {left, y, right, y + run.metrics.tmHeight};
  glyph.faceAsked = run.font != nullptr ? run.font->faceAsked : std::string();
  glyph.family = run.family;
  glyph.style = StyleOf(run.metrics);
  glyph.charset = uint8_t(run.charset);
  glyph.symbolFace = run.charset == SYMBOL_CHARSET;
  return glyph;
}

void Record(const Run& run, const DrawnGlyph& glyph) {
  // The store is made with the first glyph recorded, so a context that has only been measured has
  // none. This is why the text calls test for it before BeginRun.
  if (!run.context->record) run.context->record = std::make_shared<internal::WindowsGlyphStore>();
  run.context->record->Add(glyph, run.context->width, run.context->height);
}

// The byte units of a text face's run: a lead byte and the byte after it are one character.
std::vector<std::string> ByteUnits(int codePage, const uint8_t* bytes, size_t count) {
  std::vector<std::string> units;
  for (size_t at = 0; at < count;) {
    size_t length = 1;
    // Two bytes are joined only if they decode to exactly one character. Two ASCII letters decode
    // to two and stay apart, and a lead byte at the very end, with nothing after it, forms a unit
    // alone.
    if (codepage::IsDoubleByteCodePage(codePage) && at + 1 < count &&
        codepage::BytesToUnicode(codePage, bytes + at, 2).size() == 1)
      length = 2;
    units.emplace_back(reinterpret_cast<const char*>(bytes + at), length);
    at += length;
  }
  return units;
}

// Draws (or only measures) one code through the table; returns its advance.
int DrawTableCode(const Run& run, int x, int y, uint8_t code, bool draw, DrawnGlyph* glyph) {
  const char32_t character = fonts::internal::SymbolToUnicode(run.table->face, code);
  size_t family = 0;
  // Families are tried in their order of preference, each selected just long enough to be asked.
  // If none has the character, the index ends at families.size().
  while (family < run.table->families.size()) {
    ::HGDIOBJ before = ::SelectObject(run.dc, run.table->families[family]);
    const bool has = HasGlyph(run.dc, character);
    ::SelectObject(run.dc, before);
    if (has) break;
    ++family;
  }
  const bool found = family < run.table->families.size();
  // With no match, the first family supplies its missing-glyph box. If no family exists either,
  // nothing is selected and the box comes from the font already in dc.
  if (!found) family = 0;
  ::HGDIOBJ before = nullptr;
  if (!run.table->families.empty()) before = ::SelectObject(run.dc, run.table->families[family]);
  ::SIZE size{};
  if (found) {
    const std::wstring units = Utf16(std::u32string_view(&character, 1));
    ::GetTextExtentPoint32W(run.dc, units.data(), int(units.size()), &size);
    if (draw) ::TextOutW(run.dc, x, y, units.data(), int(units.size()));
  } else {
    WORD missing = 0;  // glyph 0 of a face is its missing-glyph box
    ::GetTextExtentPointI(run.dc, &missing, 1, &size);
    // With ETO_GLYPH_INDEX the "string" is glyph indices.
    const wchar_t glyphs[1] = {wchar_t(missing)};
    if (draw) ::ExtTextOutW(run.dc, x, y, ETO_GLYPH_INDEX, nullptr, glyphs, 1, nullptr);
  }
  // The run's own font must be back in place before returning, since the context still counts it
  // as selected.
  if (before != nullptr) ::SelectObject(run.dc, before);
  if (glyph != nullptr) {
    glyph->drawn = character;
    glyph->inFace = found;
    // familyNames runs parallel to families, so the same index names the font that drew the code,
    // even when it drew only the box.
    if (!run.table->familyNames.empty()) glyph->family = run.table->familyNames[family];
  }
  return size.cx;
}

// Draws bytes as the font's character set reads them (or measures them: draw false), and
// records each glyph unless `record` is false. Returns the width.
int DrawBytes(const Run& run, int x, int y, const uint8_t* bytes, size_t count, bool draw,
              bool record, const DrawnGlyph* printed) {
  // Each caller here passes `record` as false when `draw` is false, so measuring leaves the glyph
  // record untouched.
  int pen = x;
  if (run.table) {
    for (size_t i = 0; i < count; ++i) {
      // A glyph passed in by DrawUnicode serves as the template, so its printed character and code
      // page survive; only the bytes, box and drawing details are replaced.
      DrawnGlyph glyph = printed != nullptr ? *printed : Described(run, 0, 0, y);
      glyph.bytes.assign(1, char(bytes[i]));
      const int advance = DrawTableCode(run, pen, y, bytes[i], draw, &glyph);
      glyph.box = {pen, y, pen + advance, y + run.metrics.tmHeight};
      if (record) Record(run, glyph);
      pen += advance;
    }
    return pen - x;
  }
  const bool symbol = run.charset == SYMBOL_CHARSET;
  const int codePage = codepage::CodePageForCharset(uint8_t(run.charset));
  const char* text = reinterpret_cast<const char*>(bytes);
  // The text is drawn in one call and the boxes are worked out afterwards, so recording has no
  // effect on how it looks.
  if (draw) ::TextOutA(run.dc, x, y, text, int(count));
  ::SIZE whole{};
  ::GetTextExtentPoint32A(run.dc, text, int(count), &whole);
  if (!record) return whole.cx;
  size_t done = 0;
  int left = x;
  // For a symbol font each byte is a glyph of its own, and 1252 is a single-byte code page, so no
  // two bytes are ever joined.
  for (const std::string& unit : ByteUnits(symbol ? 1252 : codePage, bytes, count)) {
    // Each right edge is the width of the text so far, not a sum of single widths. Prefix widths
    // of 7, 15 and 22 give boxes 0 to 7, 7 to 15 and 15 to 22 from x, with no gaps and an end that
    // matches the whole.
    done += unit.size();
    ::SIZE upTo{};
    ::GetTextExtentPoint32A(run.dc, text, int(done), &upTo);
    DrawnGlyph glyph = printed != nullptr ? *printed : Described(run, 0, 0, y);
    glyph.box = {left, y, x + upTo.cx, y + run.metrics.tmHeight};
    glyph.bytes = unit;
    WORD index = 0;
    if (symbol) {
      // Symbol codes are noted in the private area where symbol fonts keep them: byte 0x41 becomes
      // U+F041.
      glyph.drawn = char32_t(0xF000 + uint8_t(unit[0]));
      ::GetGlyphIndicesA(run.dc, unit.data(), 1, &index, GGI_MARK_NONEXISTING_GLYPHS);
      // The flag passed above makes the system answer 0xFFFF for a code the font lacks.
      glyph.inFace = index != 0xFFFF;
    } else {
      const std::u32string read = codepage::BytesToUnicode(
          codePage, reinterpret_cast<const uint8_t*>(unit.data()), unit.size());
      // Bytes that decode to nothing are recorded as the replacement character, so `drawn` is
      // still set.
      glyph.drawn = read.empty() ? U'\uFFFD' : read.front();
      glyph.inFace = HasGlyph(run.dc, glyph.drawn);
    }
    Record(run, glyph);
    left = x + upTo.cx;
  }
  return whole.cx;
}

// A symbol face prints a character's bytes in the system code page as its codes; U+F020 to
// U+F0FF, the symbol area, stand for their low byte.
std::string SymbolCodesOf(char32_t character) {
  if (character >= 0xF020 && character <= 0xF0FF) return std::string(1, char(character & 0xFF));
  return codepage::UnicodeToBytes(codepage::SystemCodePage(), std::u32string_view(&character, 1));
}

// Works one character at a time, moving the pen by each one's own width, and returns the total.
// Measuring and drawing share this path, so an extent matches what is later drawn.
int DrawUnicode(const Run& run, int x, int y, std::u32string_view text, bool draw) {
  int pen = x;
  for (char32_t character : text) {
    DrawnGlyph glyph = Described(run, pen, pen, y);
    glyph.way = TextWay::kSystemCodePage;
    glyph.printed = character;
    glyph.codePage = codepage::SystemCodePage();
    if (character == 0) {
      // Nothing drawn, and no room taken.
      glyph.drewNothing = true;
      glyph.inFace = false;
      glyph.box.right = pen + 1;
      if (draw) Record(run, glyph);
      continue;
    }
    if (run.charset == SYMBOL_CHARSET) {
      // One character may give more than one code, for instance two bytes in a double-byte system
      // code page. Each is then drawn and recorded separately, with the same `printed` character.
      const std::string codes = SymbolCodesOf(character);
      pen += DrawBytes(run, pen, y, reinterpret_cast<const uint8_t*>(codes.data()), codes.size(),
                       draw, draw, &glyph);
      continue;
    }
    const std::wstring units = Utf16(std::u32string_view(&character, 1));
    ::SIZE size{};
    ::GetTextExtentPoint32W(run.dc, units.data(), int(units.size()), &size);
    if (draw) {
      ::TextOutW(run.dc, pen, y, units.data(), int(units.size()));
      glyph.drawn = character;
      glyph.inFace = HasGlyph(run.dc, character);
      glyph.box.right = pen + size.cx;
      Record(run, glyph);
    }
    pen += size.cx;
  }
  return pen - x;
}

// "&x" is x, "&&" is one "&", a final "&" is nothing, as DrawTextA reads its prefixes.
std::string WithoutPrefixes(std::string_view text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // The increment inside the test steps over the prefix, so the character after it is taken as
    // it is, even another "&". "a&&b&c&" becomes "a&bc".
    if (text[i] == '&' && (++i == text.size())) break;
    shown += text[i];
  }
  return shown;
}

}  // namespace

BOOL TextOutA(HDC dc, int x, int y, const char* bytes, int count) {
  Run run;
  // Null bytes are accepted only with a count of 0, which draws nothing and still succeeds.
  if (!StartRun(dc, &run) || (bytes == nullptr && count > 0) || count < 0) return 0;
  if (run.context->record) run.context->record->BeginRun();
  DrawBytes(run, x, y, reinterpret_cast<const uint8_t*>(bytes), size_t(count), true, true, nullptr);
  return 1;
}

BOOL TextOutU8(HDC dc, int x, int y, std::string_view utf8) {
  Run run;
  if (!StartRun(dc, &run)) return 0;
  if (run.context->record) run.context->record->BeginRun();
  // The text goes on as it is, without the trip through the system code page that PrintTextU8
  // gives a text face.
  DrawUnicode(run, x, y, codepage::Utf8ToUtf32(utf8), true);
  return 1;
}

// Print: a text face draws what the system code page makes of the text; a symbol face turns
// each character into its codes itself (DrawUnicode).
BOOL PrintTextU8(HDC dc, int x, int y, std::string_view utf8) {
  Run run;
  if (!StartRun(dc, &run)) return 0;
  if (run.context->record) run.context->record->BeginRun();
  std::u32string text = codepage::Utf8ToUtf32(utf8);
  // Symbol faces are left out because DrawUnicode needs the original characters: U+F020 to U+F0FF
  // must reach SymbolCodesOf unchanged.
  if (run.charset != SYMBOL_CHARSET) text = codepage::ThroughSystemCodePage(text);
  DrawUnicode(run, x, y, text, true);
  return 1;
}

BOOL GetPrintTextExtentU8(HDC dc, std::string_view utf8, SIZE* size) {
  Run run;
  if (!StartRun(dc, &run) || size == nullptr) return 0;
  std::u32string text = codepage::Utf8ToUtf32(utf8);
  // The same conversion as in PrintTextU8; if the two differed, the measured width would not fit
  // the printed text.
  if (run.charset != SYMBOL_CHARSET) text = codepage::ThroughSystemCodePage(text);
  size->cx = DrawUnicode(run, 0, 0, text, false);
  size->cy = run.metrics.tmHeight;
  return 1;
}

BOOL GetTextExtentPoint32A(HDC dc, const char* bytes, int count, SIZE* size) {
  Run run;
  if (!StartRun(dc, &run) || size == nullptr || count < 0 || (bytes == nullptr && count > 0))
    return 0;
  size->cx = DrawBytes(run, 0, 0, reinterpret_cast<const uint8_t*>(bytes), size_t(count), false,
                       false, nullptr);
  size->cy = run.metrics.tmHeight;
  return 1;
}

BOOL GetTextExtentPointU8(HDC dc, std::string_view utf8, SIZE* size) {
  Run run;
  if (!StartRun(dc, &run) || size == nullptr) return 0;
  size->cx = DrawUnicode(run, 0, 0, codepage::Utf8ToUtf32(utf8), false);
  size->cy = run.metrics.tmHeight;
  return 1;
}

int DrawTextA(HDC dc, const char* bytes, int count, RECT* rect, UINT format) {
  Run run;
  // Null bytes pass only with a count of 0, since a negative count means reading up to a
  // terminator.
  if (!StartRun(dc, &run) || rect == nullptr || (bytes == nullptr && count != 0)) return 0;
  if (!run.table) {
    ::RECT native{rect->left, rect->top, rect->right, rect->bottom};
    const int height = ::DrawTextA(run.dc, bytes, count, &native, format);
    *rect = {native.left, native.top, native.right, native.bottom};
    return height;
  }
  // Through the table, one line: the system's DrawTextA would measure the face it picked.
  const std::string_view text(bytes,
                              count < 0 ? std::char_traits<char>::length(bytes) : size_t(count));
  // Of the format flags, only DT_NOPREFIX and DT_CALCRECT matter on this path; the line starts at
  // the rectangle's top left corner.
  const std::string shown = (format & DT_NOPREFIX) != 0 ? std::string(text) : WithoutPrefixes(text);
  const auto* shownBytes = reinterpret_cast<const uint8_t*>(shown.data());
  // Measuring moves only the right and bottom edges and draws nothing. The height is returned in
  // both cases.
  if ((format & DT_CALCRECT) != 0) {
    rect->right =
        rect->left + DrawBytes(run, 0, 0, shownBytes, shown.size(), false, false, nullptr);
    rect->bottom = rect->top + run.metrics.tmHeight;
  } else {
    if (run.context->record) run.context->record->BeginRun();
    DrawBytes(run, rect->left, rect->top, shownBytes, shown.size(), true, true, nullptr);
  }
  return run.metrics.tmHeight;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  Run run;
  if (!StartRun(dc, &run) || metrics == nullptr) return 0;
  metrics->tmHeight = run.metrics.tmHeight;
  metrics->tmAscent = run.metrics.tmAscent;
  metrics->tmDescent = run.metrics.tmDescent;
  metrics->tmAveCharWidth = run.metrics.tmAveCharWidth;
  metrics->tmWeight = run.metrics.tmWeight;
  metrics->tmItalic = run.metrics.tmItalic;
  metrics->tmUnderlined = run.metrics.tmUnderlined;
  metrics->tmStruckOut = run.metrics.tmStruckOut;
  // Taken from the run and not from the system's metrics, so a font drawn through a table reports
  // SYMBOL_CHARSET. The sizes are those of the face selected in the context.
  metrics->tmCharSet = uint8_t(run.charset);
  return 1;
}

int GetTextFaceA(HDC dc, int size, char* name) {
  Run run;
  if (!StartRun(dc, &run)) return 0;
  std::string face = run.family;
  // With a table, the first family available stands for the font, although single codes may come
  // from later ones.
  if (run.table && !run.table->familyNames.empty()) face = run.table->familyNames.front();
  const std::string bytes =
      codepage::UnicodeToBytes(codepage::SystemCodePage(), codepage::Utf8ToUtf32(face));
  // A null name asks for the room needed, terminator included.
  if (name == nullptr) return int(bytes.size()) + 1;
  if (size <= 0) return 0;
  // One byte is kept for the terminator: with a size of 5, "Symbola" is cut to "Symb" and 5 is
  // returned. Sizes of 0 or less have already been turned away, so the subtraction cannot wrap.
  const size_t copied = std::min(bytes.size(), size_t(size - 1));
  bytes.copy(name, copied);
  name[copied] = '\0';
  return int(copied) + 1;
}

int GetTextCharset(HDC dc) {
  Run run;
  // An unknown context gives -1, which no real charset uses, as 0 is a valid one.
  return StartRun(dc, &run) ? run.charset : -1;
}

}  // namespace gdi
