/*
 * Runs a window of two halves, each a text box, a show button and a picture box with the same
 * index, served by one face list and four ON/OFF pairs. The constructor hands the control table to
 * the base form and ties clicks and key presses to methods; Form_Load then fills the controls and
 * the entity table and shows the window. A button click and the Enter key both end in cmdDo_Click,
 * which reads the controls afresh, sets the font of that half's picture box and passes the text to
 * painter_. The painter holds a pointer to entities_, so the table must be built before entity
 * text is shown.
 */
#include "bytelab/Form1.h"

#include <array>
#include <string>
#include <string_view>

#include "core/byte_sequence.h"
#include "core/hex_parser.h"
#include "platform/forms/runtime.h"

namespace bytelab {

namespace {

using forms::ControlKind;
using forms::ControlRow;
using forms::FontDesign;
using forms::kDefaultColor;
using forms::kNoIndex;

constexpr gdi::COLORREF k3DLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr FontDesign kArial9{"Arial", 9.0f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kArial975{"Arial", 9.75f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kArial1125{"Arial", 11.25f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kArial12{"Arial", 12.0f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kCourier12{"Courier New", 12.0f, 400, gdi::ANSI_CHARSET};
constexpr FontDesign kSansSerif1425{"Microsoft Sans Serif", 14.25f, 400, gdi::ANSI_CHARSET};

constexpr ControlKind kFrame = ControlKind::kFrame;
constexpr ControlKind kText = ControlKind::kTextBox;
constexpr ControlKind kButton = ControlKind::kCommandButton;
constexpr ControlKind kPicture = ControlKind::kPictureBox;
constexpr ControlKind kOption = ControlKind::kOptionButton;

// Frame1 leads the tab order so that its list box, the first control that takes the focus,
// has it when the window opens. Text boxes, the list and the picture boxes keep their kinds'
// own colours (the picture boxes the button face).
// clang-format off
constexpr std::array<ControlRow, 23> kControls{{
  // name     kind                  index     container cidx      caption                  left  top   width height font           tab value  back
  {"Frame",   kFrame,               1,        "",       kNoIndex, "Input Byte Sequence",   285,  45,   7155, 1365, kArial975,      2,  false, k3DLight},
  {"TBox",    kText,                1,        "Frame",  1,        "",                      300,  240,  6735, 1005, kArial1125,     3,  false, kDefaultColor},
  {"cmdDo",   kButton,              1,        "",       kNoIndex, "Show this Byte Sequence", 2265, 1515, 3150, 525, kArial12,      4,  false, k3DLight},
  {"pic",     kPicture,             1,        "",       kNoIndex, "",                      600,  2190, 6795, 585,  kSansSerif1425, 5,  false, kDefaultColor},
  {"Frame",   kFrame,               2,        "",       kNoIndex, " Input Sentence",       360,  3180, 7080, 1425, kArial975,      6,  false, k3DLight},
  {"TBox",    kText,                2,        "Frame",  2,        "",                      225,  285,  6750, 1095, kCourier12,     7,  false, kDefaultColor},
  {"cmdDo",   kButton,              2,        "",       kNoIndex, "Show this HTML Text",   2460, 4710, 2640, 540,  kArial12,       8,  false, k3DLight},
  {"pic",     kPicture,             2,        "",       kNoIndex, "",                      600,  5370, 6765, 600,  kSansSerif1425, 9,  false, kDefaultColor},
  {"Frame1",  kFrame,               kNoIndex, "",       kNoIndex, "  Select Font",         7605, 180,  2520, 3015, kArial9,        0,  false, k3DLight},
  {"box",     ControlKind::kListBox, kNoIndex, "Frame1", kNoIndex, "",                      135,  255,  2250, 2610, kArial1125,     1,  false, kDefaultColor},
  {"Frame2",  kFrame,               0,        "",       kNoIndex, "Bold",                  7590, 3315, 2505, 555,  kArial9,        10, false, k3DLight},
  {"optY",    kOption,              0,        "Frame2", 0,        "ON",                    495,  240,  630,  240,  kArial975,      11, false, k3DLight},
  {"optN",    kOption,              0,        "Frame2", 0,        "OFF",                   1320, 240,  855,  255,  kArial975,      12, true,  k3DLight},
  {"Frame2",  kFrame,               1,        "",       kNoIndex, "Italic",                7560, 3915, 2505, 555,  kArial9,        13, false, k3DLight},
  {"optY",    kOption,              1,        "Frame2", 1,        "ON",                    525,  180,  630,  285,  kArial975,      14, false, k3DLight},
  {"optN",    kOption,              1,        "Frame2", 1,        "OFF",                   1365, 225,  825,  240,  kArial975,      15, true,  k3DLight},
  {"Frame2",  kFrame,               2,        "",       kNoIndex, "Underline",             7560, 4530, 2505, 555,  kArial9,        16, false, k3DLight},
  {"optY",    kOption,              2,        "Frame2", 2,        "ON",                    540,  240,  630,  240,  kArial975,      17, false, k3DLight},
  {"optN",    kOption,              2,        "Frame2", 2,        "OFF",                   1320, 240,  855,  255,  kArial975,      18, true,  k3DLight},
  {"Frame2",  kFrame,               3,        "",       kNoIndex, "Strikethrough",         7575, 5130, 2505, 555,  kArial9,        19, false, k3DLight},
  {"optY",    kOption,              3,        "Frame2", 3,        "ON",                    495,  240,  630,  240,  kArial975,      20, false, k3DLight},
  {"optN",    kOption,              3,        "Frame2", 3,        "OFF",                   1320, 240,  855,  255,  kArial975,      21, true,  k3DLight},
  {"cmdEnd",  kButton,              kNoIndex, "",       kNoIndex, "END",                   8220, 5730, 1020, 495,  kArial12,       22, false, k3DLight},
}};
// clang-format on

// The window's own font writes nothing; it is part of the window as designed.
const forms::FormDesign kWindow{
    .title = "bytelab",
    .clientWidth = 10200,
    .clientHeight = 6315,
    .border = forms::BorderStyle::kSizable,
    .backColor = k3DLight,
    .font = {"ＭＳ Ｐゴシック", 14.25f, 700, gdi::SHIFTJIS_CHARSET},
    .icon = "bytelab",
};

// The last four names are also in kSymbolFaces, which gives them charset 2. A symbol face added
// here but not there would be asked for with charset 0, as Symbol is.
constexpr std::array<std::string_view, 10> kFaces{
    "Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
    "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
    "Wingdings 2",          "Wingdings 3"};

// The leading blank is part of what is shown, since this half's text is trimmed only on the right.
constexpr std::string_view kEntitySample =
    " &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml;";
// The blank that opens the second literal keeps "3F" and "20" apart once the two are joined. The
// outer blank is trimmed away before parsing, but the bytes 20 at both ends are values and are
// painted as spaces. These are 38 bytes, well within kByteHalfCapacity.
constexpr std::string_view kHexSample =
    " 20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F"
    " 20 20 49 63 68 20 77 65 69 DF 20 6E 69 63 68 74 2E 20 20 20";

// Both half numbers must match the indexes of Frame, TBox, cmdDo and pic in kControls, because
// cmdDo_Click uses the index of the pressed button to find the other controls.
constexpr int16_t kByteHalf = 1;
constexpr int16_t kEntityHalf = 2;
// The room for parsed bytes, not characters typed: a byte written as "41 " takes three characters,
// so 600 of them fill it. Longer input still shows its first 200 bytes.
constexpr int32_t kByteHalfCapacity = 200;
constexpr int16_t kEnter = 13;

// The style switches, by the index that Frame2, optY and optN share.
enum Switch : int16_t { kBold = 0, kItalic = 1, kUnderline = 2, kStrikethrough = 3 };

}  // namespace

// The two show buttons share a handler, as do the two text boxes, and the index tells them apart.
// The list and the option buttons have no handler: a new face or style is seen only at the next
// show.
Form1::Form1() : Form(kWindow, kControls) {
  OnClick("cmdDo", [this](int16_t i) { cmdDo_Click(i); });
  OnKeyPress("TBox", [this](int16_t i, int16_t& keyAscii) { TBox_KeyPress(i, keyAscii); });
  OnClick("cmdEnd", [this](int16_t) { cmdEnd_Click(); });
}

void Form1::Form_Load() {
  SetScaleMode(forms::ScaleMode::kPixels);
  auto& box = Get<forms::ListBox>("box");
  for (std::string_view face : kFaces) box.AddItem(face);
  Get<forms::TextBox>("TBox", kEntityHalf).SetText(kEntitySample);
  Get<forms::TextBox>("TBox", kByteHalf).SetText(kHexSample);
  // This fills the table in place, at the address painter_ already holds. It comes before Show so
  // that no click can meet an empty table.
  core::BuildEntityTable(entities_);
  Show();
}

// Font settings go to the picture box of this half alone, so the other picture keeps its look
// until its own button is pressed.
void Form1::cmdDo_Click(int16_t i) {
  // Only the two halves have a picture box; any other index has nothing to show.
  if (i != kByteHalf && i != kEntityHalf) return;
  auto& pic = Get<forms::PictureBox>("pic", i);
  // The Switch value doubles as the index of optY. Only the ON button is asked; the table starts
  // with OFF set in each pair, so a first show without clicks is plain.
  const auto switchOn = [this](Switch s) { return Get<forms::OptionButton>("optY", s).Value(); };
  pic.SetFontBold(switchOn(kBold));
  pic.SetFontItalic(switchOn(kItalic));
  pic.SetFontUnderline(switchOn(kUnderline));
  pic.Font().SetStrikethrough(switchOn(kStrikethrough));

  int32_t x = 0;
  const int32_t y = 5;
  // Leading blanks stay, because in entity text they are drawn. The byte half replaces this value
  // below.
  std::string text = forms::RTrim(Get<forms::TextBox>("TBox", i).Text());
  const std::string face = Get<forms::ListBox>("box").Text();
  // With no face picked the name is empty and the box keeps the font it has, at first the
  // Microsoft Sans Serif of kControls.
  if (!face.empty()) pic.SetFontName(face);
  // Clearing comes before the painting, or the new text would lie over the old.
  pic.Cls();

  if (i == kByteHalf) {
    // Blanks around hex digits carry no value, so here both ends are trimmed.
    text = forms::Trim(Get<forms::TextBox>("TBox", kByteHalf).Text());
    core::ByteSequence bytes(kByteHalfCapacity);
    int32_t count = 0;
    // The parser fills bytes and sets count: "4A 4B" gives 0x4A, 0x4B and a count of 2. Only that
    // many bytes are passed on from Element1.
    core::ParseHexBytes(bytes, count, text);
    painter_.DrawBytesAdvance(pic, x, y, bytes.Element1(), count);
  } else {
    // The text goes over still encoded; the painter looks names up in entities_, so that
    // "&eacute;" is drawn as the byte 0xE9.
    painter_.DrawEntityText(pic, text, x, y);
  }
}

// The show runs before the box takes the key, so it sees the text without the new line break.
// keyAscii is left unchanged, and the box then inserts the break as usual.
void Form1::TBox_KeyPress(int16_t i, int16_t& keyAscii) {
  if (keyAscii == kEnter) cmdDo_Click(i);
}

void Form1::cmdEnd_Click() { End(); }

}  // namespace bytelab
