/*
 * Paints a table of the 224 single-byte characters from 0x20 to 0xFF in a chosen face and style,
 * straight onto the form. A click in the face list or on a style switch runs Exec, which clears
 * the window and draws everything again from the current state of the controls. Headings, row
 * labels and cells share the form's one font, so Exec swaps it between UseLabelFont and
 * UseGridFont. Form_Load has to run first: it sets pixel units, saves the cell font size and fills
 * the list.
 */
#include "charsetgrid/Form1.h"

#include <array>

#include "core/byte_sequence.h"
#include "platform/forms/runtime.h"

namespace charsetgrid {

namespace {

using forms::ControlKind;
using forms::ControlRow;
using forms::FontDesign;
using forms::kNoIndex;

constexpr gdi::COLORREF k3DLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr FontDesign kArial9{"Arial", 9.0f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kArial975{"Arial", 9.75f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kArial12{"Arial", 12.0f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kGothic12{"ＭＳ Ｐゴシック", 12.0f, 400, gdi::SHIFTJIS_CHARSET};

constexpr ControlKind kFrame = ControlKind::kFrame;
constexpr ControlKind kOption = ControlKind::kOptionButton;

// clang-format off
constexpr std::array<ControlRow, 15> kControls{{
  // name      kind                       index     container  cidx      caption            left  top   width height font  tab value  back
  {"Frame1",   kFrame,                    kNoIndex, "",        kNoIndex, "  Select Font",   6915, 420,  2520, 2970, kArial975, 0, false, k3DLight},
  {"Box",      ControlKind::kListBox,      kNoIndex, "Frame1",  kNoIndex, "",                150,  360,  2280, 2460, kGothic12, 1, false, forms::kDefaultColor},
  {"Command1", ControlKind::kCommandButton, kNoIndex, "",       kNoIndex, "END",             7575, 5550, 1170, 480,  kArial12,  2, false, k3DLight},
  {"Frame2",   kFrame,                    0,        "",        kNoIndex, "Bold",            6930, 3330, 2505, 555,  kArial9,   3, false, k3DLight},
  {"optY",     kOption,                   0,        "Frame2",  0,        "ON",              495,  240,  630,  240,  kArial975, 4, false, k3DLight},
  {"optN",     kOption,                   0,        "Frame2",  0,        "OFF",             1320, 240,  855,  255,  kArial975, 5, true,  k3DLight},
  {"Frame2",   kFrame,                    1,        "",        kNoIndex, "Italic",          6915, 3870, 2505, 555,  kArial9,   6, false, k3DLight},
  {"optN",     kOption,                   1,        "Frame2",  1,        "OFF",             1365, 225,  825,  240,  kArial975, 7, true,  k3DLight},
  {"optY",     kOption,                   1,        "Frame2",  1,        "ON",              525,  180,  630,  285,  kArial975, 8, false, k3DLight},
  {"Frame2",   kFrame,                    2,        "",        kNoIndex, "Underline",       6915, 4410, 2505, 555,  kArial9,   9, false, k3DLight},
  {"optN",     kOption,                   2,        "Frame2",  2,        "OFF",             1320, 240,  855,  255,  kArial975, 10, true,  k3DLight},
  {"optY",     kOption,                   2,        "Frame2",  2,        "ON",              540,  240,  630,  240,  kArial975, 11, false, k3DLight},
  {"Frame2",   kFrame,                    3,        "",        kNoIndex, "Strikethrough",   6915, 4965, 2505, 555,  kArial9,   12, false, k3DLight},
  {"optN",     kOption,                   3,        "Frame2",  3,        "OFF",             1320, 240,  855,  255,  kArial975, 13, true,  k3DLight},
  {"optY",     kOption,                   3,        "Frame2",  3,        "ON",              495,  240,  630,  240,  kArial975, 14, false, k3DLight},
}};
// clang-format on

const forms::FormDesign kWindow{
    .title = "charsetgrid",
    .clientWidth = 9630,
    .clientHeight = 6105,
    .border = forms::BorderStyle::kFixedSingle,
    .backColor = gdi::RGB(255, 255, 255),
    .font = {"Arial", 14.25f, 400, gdi::ANSI_CHARSET},
    .icon = "charsetgrid",
};

constexpr std::array<const char*, 10> kFaces{
    "Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
    "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
    "Wingdings 2",          "Wingdings 3"};

// The style switches, by the index that Frame2, optY and optN share.
enum Switch : int16_t { kBold = 0, kItalic = 1, kUnderline = 2, kStrikethrough = 3 };

}  // namespace

Form1::Form1() : Form(kWindow, kControls) {
  OnClick("Box", [this](int16_t) { Box_Click(); });
  // The index of the switch is passed on but not used: Exec reads the state of all four styles
  // itself.
  OnClick("optY", [this](int16_t index) { optY_Click(index); });
  OnClick("optN", [this](int16_t index) { optN_Click(index); });
  OnClick("Command1", [this](int16_t) { Command1_Click(); });
}

void Form1::Form_Load() {
  SetScaleMode(forms::ScaleMode::kPixels);
  // Saved before the first Exec, because UseLabelFont sets the form's font to 10 points and the
  // design size of 14.25 could no longer be read from it.
  GridFontSize = FontSize();
  auto& box = Get<forms::ListBox>("Box");
  for (const char* face : kFaces) box.AddItem(face);
  Show();
}

void Form1::Box_Click() { Exec(); }
void Form1::optY_Click(int16_t) { Exec(); }
void Form1::optN_Click(int16_t) { Exec(); }
void Form1::Command1_Click() { End(); }

void Form1::Exec() {
  auto& box = Get<forms::ListBox>("Box");
  GridFontName = box.Text();
  // With nothing picked the text is empty, and the first entry, Microsoft Sans Serif, is used.
  // List(0) needs the list that Form_Load filled.
  if (GridFontName.empty()) GridFontName = box.List(0);
  Cls();

  // Set once for the whole heading line; the loop moves only CurrentX, so the sixteen digits stay
  // on this line.
  SetCurrentY(10);
  UseLabelFont();
  for (int32_t i = 0; i <= 15; ++i) {
    // Columns are 25 pixels apart, from 40 to 415, and the cells below use the same formula.
    // Change both together.
    SetCurrentX(float(25 * i + 40));
    Print(forms::Hex(i));
  }

  core::ByteSequence cell(1);
  // Starts at 2 to leave out the control codes 0x00 to 0x1F. Row 2 lies at y = 35, one step of 25
  // under the heading at 10, and row 15 at y = 360.
  for (int32_t j = 2; j <= 15; ++j) {
    const int32_t y = 25 * j - 15;
    SetCurrentY(float(y + 3));
    SetCurrentX(10);
    UseLabelFont();
    Print(forms::Hex(16 * j));
    // Has to come after the label is printed and before the cells: both draw with the form's
    // current font, and the next row switches back.
    UseGridFont();
    for (int32_t i = 0; i <= 15; ++i) {
      // Each x is worked out from the column and not from where the last character ended, so wide
      // and narrow characters stay lined up.
      int32_t x = 25 * i + 40;
      // j = 4 and i = 1 give 65, the code of A; the largest value, 16 * 15 + 15 = 255, still fits
      // the byte.
      cell[1] = uint8_t(16 * j + i);
      painter_.DrawBytesAdvance(*this, x, y, cell.Element1(), 1);
    }
  }
}

// The labels stay plain whatever the switches say: only the cells carry the style.
void Form1::UseLabelFont() {
  SetFontName("Courier New");
  SetFontSize(10);
  SetFontBold(false);
  SetFontItalic(false);
  SetFontUnderline(false);
  Font().SetStrikethrough(false);
}

// Replaces all that UseLabelFont set, face and size included; a property set there needs its
// counterpart here.
void Form1::UseGridFont() {
  SetFontBold(SwitchOn(kBold));
  SetFontItalic(SwitchOn(kItalic));
  Font().SetUnderline(SwitchOn(kUnderline));
  Font().SetStrikethrough(SwitchOn(kStrikethrough));
  Font().SetName(GridFontName);
  Font().SetSize(GridFontSize);
}

bool Form1::SwitchOn(int16_t index) { return Get<forms::OptionButton>("optY", index).Value(); }

}  // namespace charsetgrid
