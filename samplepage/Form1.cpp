#include "samplepage/Form1.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/forms/runtime.h"

namespace samplepage {

namespace {

using forms::ControlKind;
using forms::ControlRow;
using forms::FontDesign;
using forms::kNoIndex;

constexpr std::string_view kGothic = "ＭＳ Ｐゴシック";
constexpr FontDesign kArial12{"Arial", 12.0f, 400, gdi::ANSI_CHARSET};

// clang-format off
constexpr std::array<ControlRow, 1> kControls{{
  // name    kind                        index     container cidx      caption left  top   width height font      tab value  back
  {"cmdEnd", ControlKind::kCommandButton, kNoIndex, "",       kNoIndex, "END",  7320, 5415, 1020, 495,   kArial12, 0,  false, forms::SystemColor(gdi::COLOR_3DLIGHT)},
}};
// clang-format on

const forms::FormDesign kWindow{
    .title = "samplepage",
    .clientWidth = 8805,
    .clientHeight = 6315,
    .border = forms::BorderStyle::kSizable,
    .backColor = forms::SystemColor(gdi::COLOR_3DLIGHT),
    .font = {kGothic, 15.75f, 400, gdi::SHIFTJIS_CHARSET},
    .icon = "samplepage",
};

constexpr gdi::COLORREF kBlue = 0xFF0000;
constexpr gdi::COLORREF kRed = 0x0000FF;
constexpr gdi::COLORREF kBlack = 0x000000;

// Codes of the suit marks in the Symbol font (Adobe Symbol encoding).
constexpr uint8_t kClub = 0xA7;
constexpr uint8_t kDiamond = 0xA8;
constexpr uint8_t kHeart = 0xA9;
constexpr uint8_t kSpade = 0xAA;

struct Hand {
  uint8_t mark;
  const char* cards;
};
constexpr std::array<Hand, 4> kHands{{
    {kSpade, "KQ63"},
    {kHeart, "AJ742"},
    {kDiamond, "T4"},
    {kClub, "65"},
}};

// The colour a suit mark is drawn in; other codes keep the current colour.
gdi::COLORREF SuitColor(uint8_t mark, gdi::COLORREF current) {
  switch (mark) {
    case kClub:
      return gdi::RGB(0, 160, 0);
    case kDiamond:
      return gdi::RGB(255, 0, 255);
    case kHeart:
      return gdi::RGB(255, 0, 0);
    case kSpade:
      return gdi::RGB(0, 0, 64);
    default:
      return current;
  }
}

}  // namespace

Form1::Form1() : Form(kWindow, kControls) {
  OnClick("cmdEnd", [this](int16_t) { cmdEnd_Click(); });
}

void Form1::Form_Load() {
  SetScaleMode(forms::ScaleMode::kPixels);
  fntSize = FontSize();
  core::BuildEntityTable(table_);
  // The page is painted on a window that is already on the screen.
  Show();
  Exec();
}

void Form1::cmdEnd_Click() { End(); }

void Form1::Exec() {
  CrLf();
  DspCards();
  CrLf();
  DspWingdings();
  CrLf();

  SetFontName("Microsoft Sans Serif");
  PRNT("&laquo;Combien co&ucirc;te ce vin?&raquo;");
  PRNT("  ");
  PRNT("&laquo;&Ccedil;a co&ucirc;te &euro;20.&raquo;");
  CrLf();
  PRNT("&ldquo;Hur m&aring;r du?&rdquo; &mdash;&mdash;&mdash; &ldquo;Bra!&rdquo;");
  CrLf();

  SetFontName("Times New Roman");
  PRNT("Fen&ecirc;tre de &lsquo;Derni&egrave;re main&rsquo; n'est pas ouverte.");
  CrLf();

  SetFontName("Arial");
  SetForeColor(kBlue);
  PRNT("No&ccedil;&oacute;es b&aacute;sicas de Bridge");
  CrLf();

  // The dictionary entry: headword with the umlaut underlined, then the smaller bracket part
  // set 2 pixels lower, then the Japanese gloss back on the line in the window's own font.
  SetFontName("Microsoft Sans Serif");
  SetForeColor(kBlack);
  PRNT("Geb");
  F(5);
  Font().SetUnderline(true);
  PRNT("&auml;u");
  Font().SetUnderline(false);
  PRNT("de");
  F(3);
  SetFontSize(12);
  SetCurrentY(float(double(CurrentY()) + 2));
  PRNT(" [<bauen]");
  SetFontItalic(true);
  PRNT("n. -s, -,");
  SetFontItalic(false);
  SetCurrentY(float(double(CurrentY()) - 2));
  SetFontSize(fntSize);
  SetFontName(std::string(kGothic));
  PrintLine("大建造物");
}

void Form1::PRNT(std::string Strg) {
  int32_t x = forms::CLng(CurrentX());
  const int32_t y = forms::CLng(CurrentY());
  painter_.DrawEntityText(*this, std::move(Strg), x, y);
  SetCurrentX(float(x));
}

void Form1::DspWingdings() {
  SetFontName("Times New Roman");
  Print("Wingdings: ");

  DspAnyFont("Wingdings", 47);
  F(12);
  SetFontName("Wingdings");
  Print(forms::Chr(47));

  SetForeColor(kBlue);
  DspAnyFont("Wingdings", 255);
  F(12);
  SetFontName("Wingdings");
  Print(forms::Chr(255));

  SetFontName("Arial");
  SetForeColor(kRed);
  DspAnyFont("Wingdings 2", 147);
  F(12);
  SetFontName("Wingdings 2");
  // Under code page 932 code 147 is a lone lead byte: the character is lost on the way, and
  // the difference from the painted byte beside it is the point of the line.
  Print(forms::Chr(147));

  SetFontName("Times New Roman");
  SetForeColor(kBlack);
}

void Form1::F(int32_t Amount) { SetCurrentX(float(double(CurrentX()) + Amount)); }

void Form1::CrLf() {
  PrintLine();
  SetCurrentX(15);
}

void Form1::DspCards() {
  SetFontName(std::string(kGothic));
  Print("カード ");
  SetFontName("Courier New");
  for (const Hand& hand : kHands) {
    DspSuitMark(hand.mark);
    Print(hand.cards);
    F(6);
  }
}

void Form1::DspSuitMark(uint8_t Bt) {
  const std::string savedName = FontName();
  const float savedSize = FontSize();
  SetFontName("Symbol");
  SetFontSize(float(double(FontSize()) * 1.2));  // 15.75 pt becomes 18.9 pt
  const gdi::COLORREF savedColor = ForeColor();
  SetForeColor(SuitColor(Bt, savedColor));

  int32_t x = forms::CLng(CurrentX());
  const int32_t y = forms::CLng(double(CurrentY()) - 6);  // raised above the line's text
  painter_.DrawBytesAdvance(*this, x, y, &Bt, 1);

  SetFontName(savedName);
  SetFontSize(savedSize);
  SetForeColor(savedColor);
  SetCurrentX(float(x + 5));
}

void Form1::DspAnyFont(std::string fntName, uint8_t Bt) {
  std::string savedName = FontName();
  SetFontName(std::move(fntName));
  int32_t x = forms::CLng(CurrentX());
  const int32_t y = forms::CLng(CurrentY());
  painter_.DrawBytesAdvance(*this, x, y, &Bt, 1);
  SetFontName(std::move(savedName));
  SetCurrentX(float(x));
}

}  // namespace samplepage
