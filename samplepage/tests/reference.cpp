/*
 * Draws the expected lines of text on an in-memory surface and counts pixels in finished pictures.
 * Each drawing or measuring method first puts its whole style on the one shared surface, so no
 * call depends on the font or colour an earlier one left there. Byte runs advance by their
 * measured width in whole pixels, while printed text advances by the surface's own pen. The line
 * methods pass the returned x from piece to piece, and the page stacks lines by adding measured
 * font heights. The pixel counters use none of this state.
 */
#include "reference.h"

#include <QColor>

#include "platform/forms/internal/surface_image.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/internal/image_dc.h"

namespace samplepage_test {

namespace {

struct Hand {
  uint8_t mark;
  gdi::COLORREF color;
  std::string_view cards;
};
// Colours are COLORREF values with red in the low byte, so 0x0000FF is red and 0x400000 a dark
// blue.
constexpr std::array<Hand, 4> kHands{{
    {0xAA, 0x400000, "KQ63"},
    {0xA9, 0x0000FF, "AJ742"},
    {0xA8, 0xFF00FF, "T4"},
    {0xA7, 0x00A000, "65"},
}};

constexpr int32_t kLineStart = 15;

}  // namespace

Reference::Reference(int widthPixels, int heightPixels, gdi::COLORREF backColor)
    : surface_(widthPixels, heightPixels) {
  surface_.SetScaleMode(forms::ScaleMode::kPixels);
  surface_.SetBackColor(backColor);
}

const QImage& Reference::Image() const { return forms::internal::SurfaceImage(surface_); }

// Sets every field of the style, including false flags and the default black, so an underline or
// italic from the previous call cannot leak into the next.
void Reference::Apply(const Style& style) {
  surface_.SetFontName(std::string(style.face));
  surface_.SetFontSize(style.size);
  surface_.SetFontUnderline(style.underline);
  surface_.SetFontItalic(style.italic);
  surface_.SetForeColor(style.color);
}

// DT_CALCRECT makes DrawTextA fill in the rectangle without drawing, so measuring leaves the
// picture unchanged, though the style stays applied.
int32_t Reference::MeasuredWidth(const Style& style, std::string_view bytes) {
  Apply(style);
  gdi::RECT rect;
  gdi::DrawTextA(surface_.hDC(), bytes.data(), int(bytes.size()), &rect, gdi::DT_CALCRECT);
  return rect.right - rect.left;
}

// The width comes from a separate measurement in the same style, not from TextOutA, which reports
// no extent.
int32_t Reference::Bytes(const Style& style, int32_t x, int32_t y, std::string_view bytes) {
  Apply(style);
  gdi::TextOutA(surface_.hDC(), x, y, bytes.data(), int(bytes.size()));
  return MeasuredWidth(style, bytes);
}

float Reference::Text(const Style& style, float x, float y, std::string_view text) {
  Apply(style);
  surface_.SetCurrentX(x);
  surface_.SetCurrentY(y);
  surface_.Print(text);
  return surface_.CurrentX();
}

int32_t Reference::LineHeight(std::string_view face, float size) {
  Apply({face, size});
  gdi::TEXTMETRICA metrics;
  gdi::GetTextMetricsA(surface_.hDC(), &metrics);
  return metrics.tmHeight;
}

// Each hand is a mark, a gap of 5, its cards and a gap of 6. With x = 100 and a mark 14 wide, the
// cards start at 119; if they end at 150, the next mark starts at 156. The mark's top is 6 pixels
// above the cards' because its font is larger.
float Reference::CardLine(float x, float y, gdi::COLORREF color) {
  x = Text({kGothic, kDesignSize, color}, x, y, "カード ");
  for (const Hand& hand : kHands) {
    const int32_t markLeft = forms::CLng(x);
    const std::string mark(1, char(hand.mark));
    const int32_t width =
        Bytes({"Symbol", kMarkSize, hand.color}, markLeft, forms::CLng(y - 6.0), mark);
    x = Text({"Courier New", kDesignSize, color}, float(markLeft + width + 5), y, hand.cards);
    x += 6;
  }
  return x;
}

// Draws each sample twice, first as a raw byte through TextOutA and then as a printed character 12
// pixels after it. A byte at 100 that is 14 wide puts the printed one at 126. Callers that need no
// positions leave `pairs` null.
float Reference::WingdingsLine(float x, float y, gdi::COLORREF color, std::array<Pair, 3>* pairs) {
  struct Sample {
    std::string_view face;
    uint8_t code;
    gdi::COLORREF color;
  };
  const std::array<Sample, 3> samples{{
      {"Wingdings", 47, color},
      {"Wingdings", 255, kBlue},
      {"Wingdings 2", 147, kRed},
  }};
  x = Text({"Times New Roman", kDesignSize, color}, x, y, "Wingdings: ");
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& sample = samples[i];
    const Style style{sample.face, kDesignSize, sample.color};
    Pair pair;
    pair.left = forms::CLng(x);
    pair.width = Bytes(style, pair.left, forms::CLng(y), std::string(1, char(sample.code)));
    pair.printedLeft = pair.left + pair.width + 12;
    x = Text(style, float(pair.printedLeft), y, forms::Chr(sample.code));
    if (pairs != nullptr) (*pairs)[i] = pair;
  }
  return x;
}

// The pen stays in whole pixels until the last piece, which is printed as text from a float
// position. The gaps of 5 and 3 are added by hand, and the smaller 12 point pieces sit 2 pixels
// lower than the headword.
float Reference::GermanLine(float x, float y) {
  const Style headword{"Microsoft Sans Serif"};
  Style underlined = headword;
  underlined.underline = true;
  const Style bracket{"Microsoft Sans Serif", 12.0f};
  Style grammar = bracket;
  grammar.italic = true;

  int32_t pen = forms::CLng(x);
  const int32_t line = forms::CLng(y);
  pen += Bytes(headword, pen, line, "Geb");
  pen += 5;
  // The hex escape ends at "u", which is no hex digit, so this is two bytes: 0xE4 and "u".
  pen += Bytes(underlined, pen, line, "\xE4u");
  pen += Bytes(headword, pen, line, "de");
  pen += 3;
  pen += Bytes(bracket, pen, line + 2, " [<bauen]");
  pen += Bytes(grammar, pen, line + 2, "n. -s, -,");
  return Text({kGothic}, float(pen), y, "大建造物");
}

// Each top is the previous top plus the height of one font used in the line above. For lines that
// mix fonts the choice matters: the card line counts as Courier New, the Wingdings line as Times
// New Roman and the German line as the Gothic face.
Reference::Lines Reference::Page(gdi::COLORREF startColor) {
  const Style sans{"Microsoft Sans Serif"};
  const Style times{"Times New Roman"};
  Style blueArial{"Arial"};
  blueArial.color = kBlue;

  Lines lines;
  auto& top = lines.top;
  // The first line starts one Gothic line down, not at 0.
  top[0] = LineHeight(kGothic);
  CardLine(kLineStart, float(top[0]), startColor);
  top[1] = top[0] + LineHeight("Courier New");
  WingdingsLine(kLineStart, float(top[1]), startColor);
  top[2] = top[1] + LineHeight("Times New Roman");
  int32_t x = kLineStart;
  x += Bytes(sans, x, top[2], bytes::kCombien);
  x += Bytes(sans, x, top[2], "  ");
  Bytes(sans, x, top[2], bytes::kCaCoute);
  top[3] = top[2] + LineHeight("Microsoft Sans Serif");
  Bytes(sans, kLineStart, top[3], bytes::kHurMar);
  top[4] = top[3] + LineHeight("Microsoft Sans Serif");
  Bytes(times, kLineStart, top[4], bytes::kFenetre);
  top[5] = top[4] + LineHeight("Times New Roman");
  Bytes(blueArial, kLineStart, top[5], bytes::kNocoes);
  top[6] = top[5] + LineHeight("Arial");
  GermanLine(kLineStart, float(top[6]));
  top[7] = top[6] + LineHeight(kGothic);
  return lines;
}

// Only the part of `area` inside both pictures is compared, so a difference in size alone counts
// nothing, and an empty overlap returns 0. The comparison includes alpha.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& area) {
  const QRect inside = area.intersected(a.rect()).intersected(b.rect());
  int differing = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    }
  }
  return differing;
}

int PixelsOfColor(const QImage& image, const QRect& area, gdi::COLORREF color) {
  // COLORREF and QRgb store red and blue in opposite order, so the colour is converted before
  // comparing; the mask below then ignores alpha.
  const QRgb wanted = gdi::internal::ToQRgb(color);
  const QRect inside = area.intersected(image.rect());
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++count;
    }
  }
  return count;
}

}  // namespace samplepage_test
