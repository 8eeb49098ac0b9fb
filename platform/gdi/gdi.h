// The drawing layer: Windows-style device contexts, fonts and text output over Qt.
//
// Declared here under the Windows names the programs use; the values of constants and the
// layout of records are Windows', the implementation is ours. Handles are entries of a handle
// table: a null, deleted or unknown handle is refused (the call returns null, 0 or FALSE).
//
// Layer platform/gdi: the drawing layer. Uses platform/codepage and platform/fonts, and Qt Gui
// and fontconfig inside only. Public: gdi.h. Internal (the platform and the tests):
// platform/gdi/internal/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"

namespace gdi {

using BYTE = uint8_t;
using LONG = int32_t;
using UINT = uint32_t;
using BOOL = int32_t;
using COLORREF = uint32_t;  // 0x00BBGGRR

struct HDC__;
struct HGDIOBJ__;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HFONT = HGDIOBJ;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

inline constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};  // bytes in the system code page, NUL-terminated
};

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

struct TEXTMETRICA {
  LONG tmHeight = 0;  // the cell height
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmAveCharWidth = 0;
  LONG tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmCharSet = 0;
};

inline constexpr BYTE ANSI_CHARSET = codepage::kAnsiCharset;
inline constexpr BYTE DEFAULT_CHARSET = codepage::kDefaultCharset;
inline constexpr BYTE SYMBOL_CHARSET = codepage::kSymbolCharset;
inline constexpr BYTE SHIFTJIS_CHARSET = codepage::kShiftJisCharset;
inline constexpr BYTE CHINESEBIG5_CHARSET = codepage::kChineseBig5Charset;

inline constexpr BYTE CLIP_DFA_DISABLE = 0x40;

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;  // the default button's outer frame
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_3DLIGHT = 22;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_CALCRECT = 0x400;
inline constexpr UINT DT_NOPREFIX = 0x800;

inline constexpr int OBJ_FONT = 6;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

// Not a Windows call: fills lfFaceName from a UTF-8 face name in the system code page, at most
// 31 bytes before the NUL and never ending in half a double-byte character.
void SetFaceName(LOGFONTA& logFont, std::string_view utf8Face);

HFONT CreateFontIndirectA(const LOGFONTA* logFont);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // the previous object, or null if refused
BOOL DeleteObject(HGDIOBJ object);             // refused while selected into a device context
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
int GetObjectA(HGDIOBJ object, int size, void* buffer);  // for a font: its LOGFONTA

// Draws `count` bytes at (x, y), the top left of the first cell, turned into characters by the
// selected font's character set, side by side at whole-pixel advances.
BOOL TextOutA(HDC dc, int x, int y, const char* bytes, int count);
// Draws the text from the rectangle's top left, one cell height per line: CR LF, CR and LF each
// start a new line unless DT_SINGLELINE. "&x" draws x underlined and measures as x, "&&" as
// "&", a final "&" as nothing, unless DT_NOPREFIX (every "&" is drawn). With DT_CALCRECT it
// draws nothing and sets rect->right = left + the widest line's width, rect->bottom = top +
// the height of all lines. Returns that height.
int DrawTextA(HDC dc, const char* bytes, int count, RECT* rect, UINT format);
BOOL GetTextExtentPoint32A(HDC dc, const char* bytes, int count, SIZE* size);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
int GetTextFaceA(HDC dc, int size, char* name);  // the realized face, in the system code page
int GetTextCharset(HDC dc);

// Unicode text on the same path, as TextOutW: text faces draw each character's own glyph (with
// fallback), symbol faces first turn the text into bytes through the system code page.
BOOL TextOutU8(HDC dc, int x, int y, std::string_view utf8);
BOOL GetTextExtentPointU8(HDC dc, std::string_view utf8, SIZE* size);
// The forms runtime's Print, which passes through the system code page for every face: the text
// becomes bytes by the code page's best fit (U+F020-U+F0FF count as their low byte), a symbol
// face draws those bytes as its codes and a text face the characters the code page reads them
// as. So under 1252 Japanese text prints as "?", and under 932 Chr(255) in Wingdings shows the
// glyph of code 0xFF. The glyph record holds what was drawn.
BOOL PrintTextU8(HDC dc, int x, int y, std::string_view utf8);
BOOL GetPrintTextExtentU8(HDC dc, std::string_view utf8, SIZE* size);

COLORREF GetSysColor(int index);
COLORREF SetBkColor(HDC dc, COLORREF color);  // the previous colour; CLR_INVALID if refused
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);  // the previous mode; 0 if refused
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

BOOL DeleteDC(HDC dc);

// Diagnostics for tests and benchmarks; not part of the Windows interface.
namespace diagnostics {
size_t LiveObjectCount();  // fonts and device contexts that exist now
// Called with every record handed to CreateFontIndirectA, before it is realized.
void SetCreateFontObserver(std::function<void(const LOGFONTA&)> observer);
// What a font handle was realized as: the file's family, and whether a symbol table drives it.
struct RealizedFont {
  std::string family;      // e.g. "Liberation Sans", "Symbola"
  uint8_t charset = 0;     // the character set the font draws in
  std::string symbolFace;  // "Wingdings", ... when drawn through a symbol table, else empty
  int cellHeight = 0;
  int ascent = 0;
};
bool DescribeFont(HFONT font, RealizedFont* out);
// Fonts made from records that are equal field by field share one realization: the same value
// here. Null for a handle that is not a live font.
const void* RealizationIdentity(HFONT font);
}  // namespace diagnostics

}  // namespace gdi
