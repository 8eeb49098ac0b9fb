/*
 * Shows a window with two buttons, one painting a grid of symbol characters on the window itself
 * and the other ending the program. The control table gives the buttons the names under which the
 * constructor attaches their handlers. Painting builds a font record, selects the font made from
 * it, writes one slice of a code buffer per row, then puts the old font back.
 */
#include "symbolgrid/Form1.h"

#include <array>
#include <cstring>

namespace symbolgrid {

namespace {

using forms::ControlKind;
using forms::ControlRow;
using forms::kNoIndex;

constexpr gdi::COLORREF k3DLight = forms::SystemColor(gdi::COLOR_3DLIGHT);

// clang-format off
constexpr std::array<ControlRow, 2> kControls{{
  // name      kind                        index     container cidx      caption  left  top   width height font                                              tab value  back
  {"Command1", ControlKind::kCommandButton, kNoIndex, "",       kNoIndex, "Start", 4335, 1485, 855,  600,  {"ＭＳ Ｐゴシック", 14.25f, 400, gdi::SHIFTJIS_CHARSET}, 0, false, k3DLight},
  {"Command2", ControlKind::kCommandButton, kNoIndex, "",       kNoIndex, "End",   4335, 2430, 840,  510,  {"Arial", 12.0f, 400, gdi::ANSI_CHARSET},              1, false, k3DLight},
}};
// clang-format on

const forms::FormDesign kWindow{
    .title = "symbolgrid",
    .clientWidth = 5565,
    .clientHeight = 7470,
    .border = forms::BorderStyle::kFixedSingle,
    .backColor = k3DLight,
    .font = {"Microsoft Sans Serif", 8.25f, 400, gdi::ANSI_CHARSET},  // writes no text of its own
    .icon = "symbolgrid",
};

constexpr int32_t kFirstCode = 32;
constexpr int32_t kCount = 224;
constexpr int32_t kPerRow = 16;
constexpr int kLeft = 0;
// Rows count from 1, so the first one starts at 1 * 32 + 2 = 34 and leaves an empty band above.
constexpr int kTopOffset = 2;
static_assert(kFirstCode + kCount <= 256, "the codes must fit the byte buffer");

// "WingDings", its terminator, then the blanks that pad the record's 32 bytes.
constexpr char kFaceBytes[gdi::LF_FACESIZE] = {
    'W', 'i', 'n', 'g', 'D', 'i', 'n', 'g', 's', '\0', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',  ' ', ' ', ' ', ' ', ' ', ' '};

}  // namespace

gdi::LOGFONTA SymbolGridFont() {
  gdi::LOGFONTA font;
  // A positive height asks for the whole cell height; a negative one would ask for the character
  // height without internal leading.
  font.lfHeight = 32;
  font.lfWidth = 16;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  font.lfWeight = 0;
  font.lfItalic = 0;
  font.lfUnderline = 0;
  font.lfStrikeOut = 0;
  font.lfCharSet = gdi::SYMBOL_CHARSET;
  font.lfOutPrecision = 0;
  font.lfClipPrecision = gdi::CLIP_DFA_DISABLE;
  font.lfQuality = 0;
  font.lfPitchAndFamily = 0;
  // Copies all 32 bytes, blanks included; the name itself ends at the terminator.
  std::memcpy(font.lfFaceName, kFaceBytes, sizeof font.lfFaceName);
  return font;
}

void DrawSymbolGrid(forms::DrawingSurface& surface) {
  const gdi::LOGFONTA record = SymbolGridFont();
  const gdi::COLORREF colour = gdi::GetSysColor(gdi::COLOR_BTNFACE);
  gdi::SetBkColor(surface.hDC(), colour);
  const gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  const gdi::HGDIOBJ previous = gdi::SelectObject(surface.hDC(), font);

  // Division rounded up: 224 codes give 14 rows, and 220 would also give 14, the last with 12
  // codes.
  const int32_t rows = kCount % kPerRow == 0 ? kCount / kPerRow : kCount / kPerRow + 1;
  // Each code is stored at its own index, so a row's first code is also its offset in the buffer.
  // Row 14 starts at 13 * 16 + 32 = 240 and runs to 255.
  std::array<char, 256> buffer{};
  for (int32_t c = kFirstCode; c <= 255; ++c) buffer[size_t(c)] = char(c);

  int32_t remaining = kCount;
  for (int32_t r = 1; r <= rows; ++r) {
    const int32_t start = (r - 1) * kPerRow + kFirstCode;
    const int32_t n = remaining >= kPerRow ? kPerRow : remaining;
    gdi::TextOutA(surface.hDC(), kLeft, r * record.lfHeight + kTopOffset, &buffer[size_t(start)],
                  n);
    remaining -= n;
  }

  // The old font goes back first, because a font must not be deleted while it is selected into a
  // device context.
  gdi::SelectObject(surface.hDC(), previous);
  gdi::DeleteObject(font);
}

// The names must match those in kControls.
Form1::Form1() : Form(kWindow, kControls) {
  OnClick("Command1", [this](int16_t) { Command1_Click(); });
  OnClick("Command2", [this](int16_t) { Command2_Click(); });
}

void Form1::Command1_Click() { DrawSymbolGrid(*this); }

void Form1::Command2_Click() { End(); }

}  // namespace symbolgrid
