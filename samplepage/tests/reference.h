// The expected pictures of the page, drawn with the platform's own calls (TextOutA for bytes,
// Print for text) on a surface of the page's size and colour, with every position derived from
// what the platform measures. The tests compare the window's pixels with these.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/surface.h"
#include "platform/gdi/gdi.h"

namespace samplepage_test {

inline constexpr std::string_view kGothic = "ＭＳ Ｐゴシック";
inline constexpr float kDesignSize = 15.75f;
inline constexpr float kMarkSize = 18.9f;  // 1.2 times the design size
inline constexpr gdi::COLORREF kBlue = 0xFF0000;
inline constexpr gdi::COLORREF kRed = 0x0000FF;
inline constexpr gdi::COLORREF kBlack = 0x000000;

struct Style {
  std::string_view face;
  float size = kDesignSize;
  gdi::COLORREF color = kBlack;
  bool underline = false;
  bool italic = false;
};

// Where a Wingdings pair was drawn: the painted byte from `left`, `width` wide, and the printed
// character from `printedLeft`.
struct Pair {
  int32_t left = 0;
  int32_t width = 0;
  int32_t printedLeft = 0;
};

class Reference {
 public:
  Reference(int widthPixels, int heightPixels, gdi::COLORREF backColor);

  const QImage& Image() const;
  forms::Surface& Surface() { return surface_; }

  // Draws `bytes` with TextOutA, top left at (x, y); returns their measured width.
  int32_t Bytes(const Style& style, int32_t x, int32_t y, std::string_view bytes);
  // Prints `text` from the pen (x, y); returns the pen's x afterwards.
  float Text(const Style& style, float x, float y, std::string_view text);
  int32_t LineHeight(std::string_view face, float size = kDesignSize);
  int32_t MeasuredWidth(const Style& style, std::string_view bytes);

  // The lines of the page, from the pen (x, y), hands and label in `color`; return the pen's x.
  float CardLine(float x, float y, gdi::COLORREF color);
  float WingdingsLine(float x, float y, gdi::COLORREF color, std::array<Pair, 3>* pairs = nullptr);
  float GermanLine(float x, float y);
  // The whole page from a pen at (0, 0): the tops of its seven lines, and the pen's y at the
  // end (the line after the last).
  struct Lines {
    std::array<int32_t, 8> top{};
  };
  Lines Page(gdi::COLORREF startColor);

 private:
  void Apply(const Style& style);

  forms::Surface surface_;
};

// The bytes the page's sentences decode to, in code page 1252.
namespace bytes {
inline const std::string kCombien =
    "\xAB"
    "Combien co\xFB"
    "te ce vin?\xBB";
inline const std::string kCaCoute =
    "\xAB\xC7"
    "a co\xFB"
    "te \x80"
    "20.\xBB";
inline const std::string kHurMar =
    "\x93Hur m\xE5r du?\x94 \x97\x97\x97 \x93"
    "Bra!\x94";
inline const std::string kFenetre =
    "Fen\xEAtre de \x91"
    "Derni\xE8re main\x92 n'est pas ouverte.";
inline const std::string kNocoes =
    "No\xE7\xF3"
    "es b\xE1sicas de Bridge";
}  // namespace bytes

// Pixels that differ between two pictures inside `area`.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& area);
// Pixels of exactly `color` inside `area`.
int PixelsOfColor(const QImage& image, const QRect& area, gdi::COLORREF color);

}  // namespace samplepage_test
