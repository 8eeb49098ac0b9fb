/*
 * Shows a chart of the character codes 0x20 to 0xFF in whichever face is picked from a list.
 * Loading fills the list and records the starting layout; each pick then clears the window, sets
 * the layout for the face and prints headings, row labels and cells. Labels and cells share the
 * form's one current font and pen position, so each print sets both first.
 */
#include "plaingrid/Form1.h"

#include <array>
#include <string>

#include "platform/forms/runtime.h"

namespace plaingrid {

namespace {

using forms::ControlKind;
using forms::ControlRow;
using forms::FontDesign;
using forms::kNoIndex;

constexpr FontDesign kGothic12{"ＭＳ Ｐゴシック", 12.0f, 400, gdi::SHIFTJIS_CHARSET};
constexpr FontDesign kArial1125{"Arial", 11.25f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kArial12{"Arial", 12.0f, 400, gdi::ANSI_CHARSET};

// clang-format off
constexpr std::array<ControlRow, 3> kControls{{
  // name      kind                        index     container cidx      caption           left  top   width height font        tab value  back
  {"Frame1",   ControlKind::kFrame,         kNoIndex, "",       kNoIndex, "  Select Font",  6165, 750,  2550, 3465, kArial1125, 0,  false, gdi::RGB(255, 255, 255)},
  {"box",      ControlKind::kListBox,       kNoIndex, "Frame1", kNoIndex, "",               135,  360,  2280, 2940, kGothic12,  1,  false, forms::kDefaultColor},
  {"Command1", ControlKind::kCommandButton, kNoIndex, "",       kNoIndex, "END",            6765, 4410, 1170, 480,  kArial12,   2,  false, forms::SystemColor(gdi::COLOR_3DLIGHT)},
}};
// clang-format on

const forms::FormDesign kWindow{
    .title = "plaingrid",
    .clientWidth = 8790,
    .clientHeight = 6105,
    .border = forms::BorderStyle::kFixedSingle,
    .backColor = gdi::RGB(255, 255, 255),
    .font = {"ＭＳ Ｐゴシック", 14.25f, 400, gdi::SHIFTJIS_CHARSET},
    .icon = "plaingrid",
};

// The picked text is used directly as the font name, and LayoutFor compares it with "Wingdings",
// so the spelling here matters to both.
constexpr std::array<const char*, 12> kFaces{"ＭＳ Ｐゴシック", "Microsoft Sans Serif",
                                             "Arial",           "Symbol",
                                             "Courier New",     "Times New Roman",
                                             "MingLiU",         "Verdana",
                                             "Webdings",        "Wingdings",
                                             "Wingdings 2",     "Wingdings 3"};

// Wingdings glyphs are wider than the usual columns: the table and the window grow for it.
constexpr int32_t kWingdingsWidth = 9720;  // twips
// At pitch 26 the last column starts at 44 + 15 * 26 = 434, still left of the frame.
constexpr int32_t kWingdingsFrameLeft = 464;
constexpr int32_t kWingdingsButtonLeft = 511;
constexpr int32_t kWingdingsPitch = 26;
constexpr int32_t kPitch = 22;

constexpr float kLabelSize = 10;

}  // namespace

Form1::Form1() : Form(kWindow, kControls) {
  // The window is designed in pixels: the pen and the controls' Left are pixels from the start.
  SetScaleMode(forms::ScaleMode::kPixels);
  OnClick("box", [this](int16_t) { box_Click(); });
  OnClick("Command1", [this](int16_t) { Command1_Click(); });
}

void Form1::Form_Load() {
  auto& box = Get<forms::ListBox>("box");
  for (const char* face : kFaces) box.AddItem(face);
  // Read before a pick can move anything; LayoutFor would otherwise restore the zeros these fields
  // start with.
  SavedWidth = forms::CLng(Width());
  SavedFrameLeft = forms::CLng(Get<forms::Frame>("Frame1").Left());
  SavedButtonLeft = forms::CLng(Get<forms::CommandButton>("Command1").Left());
  Show();
}

void Form1::box_Click() {
  Cls();
  const std::string face = Get<forms::ListBox>("box").Text();
  const int32_t pitch = LayoutFor(face);
  // Must be read before the first PrintLabel, which sets the form's font to kLabelSize. The last
  // cell printed puts this size back, so the next pick reads the same value.
  const float cellSize = FontSize();
  SetScaleMode(forms::ScaleMode::kPixels);

  for (int32_t c = 0; c <= 15; ++c) PrintLabel(float(44 + c * pitch), 10, c);

  // Rows start at 2 because 16 * 2 = 0x20, which skips the control codes. Code 0x41 is r = 4, c =
  // 1: at pitch 22 its cell is at x = 66, y = 85.
  for (int32_t r = 2; r <= 15; ++r) {
    PrintLabel(10, float(25 * r - 12), 16 * r);
    for (int32_t c = 0; c <= 15; ++c) {
      SetCurrentX(float(44 + c * pitch));
      SetFontName(face);
      SetFontSize(cellSize);
      SetCurrentY(float(25 * r - 15));
      Print(forms::Chr(16 * r + c));
    }
  }
}

void Form1::Command1_Click() { End(); }

// Sets the window width and the controls' positions for `face`; returns the column pitch.
int32_t Form1::LayoutFor(const std::string& face) {
  auto& frame = Get<forms::Frame>("Frame1");
  auto& button = Get<forms::CommandButton>("Command1");
  // An exact match: "Wingdings 2" and "Wingdings 3" keep the normal layout.
  if (face == "Wingdings") {
    SetWidth(kWingdingsWidth);
    frame.SetLeft(kWingdingsFrameLeft);
    button.SetLeft(kWingdingsButtonLeft);
    return kWingdingsPitch;
  }
  SetWidth(SavedWidth);
  frame.SetLeft(SavedFrameLeft);
  button.SetLeft(SavedButtonLeft);
  return kPitch;
}

// Leaves the form in Courier New at label size, so callers must set their own font before printing
// anything else.
void Form1::PrintLabel(float x, float y, int32_t value) {
  SetCurrentY(y);
  SetCurrentX(x);
  SetFontName("Courier New");
  SetFontSize(kLabelSize);
  Print(forms::Hex(value));
}

}  // namespace plaingrid
