// What the painter puts on screen, checked by relations between pictures rather than against
// stored images: the same glyph as, inside the cell of, moved by the measured width.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_table.h"
#include "core/painter.h"
#include "font_policies.h"
#include "platform/codepage/codepage.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/surface.h"
#include "platform/gdi/gdi.h"
#include "support/ink.h"
#include "support/system_code_page_scope.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kWidth = 240;
constexpr int kHeight = 48;
constexpr float kPoints = 20;  // a cell of 32 pixels
// 20 points * 1.6 = 32. UnicodeText asks for this height directly, so it has to change together
// with kPoints or the reference pictures no longer match the painted ones.
constexpr int32_t kCellHeight = 32;

// Copies the characters one to one, so "\xE9" stays the single byte 0xE9 and is not decoded.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

QImage Picture(const forms::Surface& surface) {
  // One pixel format for all pictures, so that comparing two of them compares colours alone.
  return forms::internal::SurfaceImage(surface).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that differs from `blank` (a fresh surface, all
// one colour); empty when none does.
QRect InkBounds(const QImage& picture, const QImage& blank) {
  return test_support::InkBounds(picture, blank.pixel(0, 0));
}

// Painted and Measured send bytes through the painter, while UnicodeText calls the drawing layer
// directly and so gives a reference that does not depend on the painter. Each helper works on a
// surface of its own, which keeps one picture's ink and font settings out of the next.
class PainterPixelTest : public testing::Test {
 protected:
  // The painters in the helpers get a pointer to this table, so it is filled before a test body
  // runs.
  void SetUp() override { core::BuildEntityTable(entities_); }

  // A fresh surface in `face` at kPoints.
  static std::unique_ptr<forms::Surface> NewSurface(const std::string& face) {
    auto surface = std::make_unique<forms::Surface>(kWidth, kHeight);
    surface->SetFontName(face);
    surface->SetFontSize(kPoints);
    return surface;
  }

  // The face does not matter, as nothing is drawn.
  QImage Blank() const { return Picture(*NewSurface("Arial")); }

  QImage Painted(const core::FontPolicy& form, const std::string& face, const Bytes& bytes,
                 int32_t x = 4, int32_t y = 6) const {
    auto surface = NewSurface(face);
    core::Painter(form, &entities_)
        .DrawBytes(*surface, x, y, bytes.data(), int32_t(bytes.size()), core::Paint::kDraw);
    return Picture(*surface);
  }

  // Takes the same route as Painted with the same font settings, so its width can be set against a
  // painted picture.
  int32_t Measured(const core::FontPolicy& form, const std::string& face,
                   const Bytes& bytes) const {
    auto surface = NewSurface(face);
    return core::Painter(form, &entities_)
        .DrawBytes(*surface, 0, 0, bytes.data(), int32_t(bytes.size()), core::Paint::kMeasureOnly)
        .width;
  }

  // `text` drawn as Unicode characters in a font of the painter's cell height, face and charset.
  static QImage UnicodeText(const std::string& face, uint8_t charset, std::string_view text,
                            int32_t x = 4, int32_t y = 6) {
    // The surface's face has no effect here: the font made below is selected in its place before
    // the text is drawn.
    auto surface = NewSurface("Arial");
    gdi::LOGFONTA record;
    record.lfHeight = kCellHeight;
    record.lfWeight = 400;
    record.lfCharSet = charset;
    record.lfClipPrecision = gdi::CLIP_DFA_DISABLE;
    std::strncpy(record.lfFaceName, face.c_str(), gdi::LF_FACESIZE - 1);
    const gdi::HDC dc = surface->hDC();
    const gdi::HFONT font = gdi::CreateFontIndirectA(&record);
    // The earlier font is kept and selected again before the new one is deleted, because GDI does
    // not allow deleting a font that is still selected into a device context.
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
    gdi::TextOutU8(dc, x, y, text);
    gdi::SelectObject(dc, previous);
    gdi::DeleteObject(font);
    return Picture(*surface);
  }

  core::EntityTable entities_;
};

// Under 932 the byte 0xE9 is the first half of a two-byte character and 0xBF a half-width
// katakana, so text converted through the system code page would not come out as é or ¿. Both code
// pages must give the picture of the Unicode character.
TEST_F(PainterPixelTest, WesternByteDrawsItsCharacterWhateverTheSystemCodePage) {
  const struct {
    uint8_t byte;
    const char* character;
  } cases[] = {{0xE9, "\xC3\xA9"}, {0xBF, "\xC2\xBF"}, {0xDF, "\xC3\x9F"}, {0x80, "\xE2\x82\xAC"}};
  for (int codePage : {932, 1252}) {
    const codepage::SystemCodePageScope system(codePage);
    for (const char* face : {"Microsoft Sans Serif", "Times New Roman", "Courier New"}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(codePage) + " / " + face + " / " + c.character);
        const QImage painted = Painted(core_test::kWingdingsInSymbolCharset, face, {c.byte});
        // Without this, two blank pictures would pass as equal.
        EXPECT_FALSE(InkBounds(painted, Blank()).isEmpty());
        EXPECT_EQ(painted, UnicodeText(face, gdi::ANSI_CHARSET, c.character));
      }
    }
  }
}

TEST_F(PainterPixelTest, SymbolFacesDrawTheirOwnGlyphsInTheSymbolCharset) {
  // Symbol 0x61 is alpha, drawn from Symbol's clone (whose map is keyed by Symbol's codes), and
  // Wingdings 0x4A a smiling face drawn from Symbola.
  EXPECT_EQ(Painted(core_test::kSymbolFacesInSymbolCharset, "Symbol", {0x61}),
            UnicodeText("Standard Symbols PS", gdi::ANSI_CHARSET, "a"));
  EXPECT_EQ(Painted(core_test::kWingdingsInSymbolCharset, "Wingdings", {0x4A}),
            UnicodeText("Symbola", gdi::ANSI_CHARSET, "\xE2\x98\xBA"));
  // Wingdings is in both policies' lists, so the choice between them must make no difference.
  EXPECT_EQ(Painted(core_test::kSymbolFacesInSymbolCharset, "Wingdings", {0x4A}),
            Painted(core_test::kWingdingsInSymbolCharset, "Wingdings", {0x4A}));
}

// The first policy does not list Symbol, so the face is asked for in charset 0 and 0x61 comes out
// as the letter a, the same as in Microsoft Sans Serif. The last check shows that the policy with
// Symbol in its list draws something else for the same byte.
TEST_F(PainterPixelTest, SymbolInTheWesternCharsetDrawsWesternLetters) {
  const QImage western = Painted(core_test::kWingdingsInSymbolCharset, "Symbol", {0x61});
  EXPECT_EQ(western, Painted(core_test::kWingdingsInSymbolCharset, "Microsoft Sans Serif", {0x61}));
  EXPECT_NE(western, Painted(core_test::kSymbolFacesInSymbolCharset, "Symbol", {0x61}));
}

TEST_F(PainterPixelTest, StyleFlagsChangeWhatIsDrawn) {
  const Bytes text = BytesOf("Hlg\xE9");
  for (const char* face :
       {"Microsoft Sans Serif", "Arial", "Courier New", "Times New Roman", "Verdana"}) {
    SCOPED_TRACE(face);
    // Starts from a fresh surface on each call, so a picture differs from the plain one by a
    // single style and styles do not add up.
    const auto styled = [&](auto setStyle) {
      auto surface = NewSurface(face);
      setStyle(*surface);
      core::Painter(core_test::kWingdingsInSymbolCharset)
          .DrawBytes(*surface, 4, 6, text.data(), 4, core::Paint::kDraw);
      return Picture(*surface);
    };
    const QImage plain = styled([](forms::Surface&) {});
    EXPECT_NE(styled([](forms::Surface& s) { s.SetFontItalic(true); }), plain);
    EXPECT_NE(styled([](forms::Surface& s) { s.SetFontBold(true); }), plain);
    EXPECT_NE(styled([](forms::Surface& s) { s.SetFontUnderline(true); }), plain);
    EXPECT_NE(styled([](forms::Surface& s) { s.Font().SetStrikethrough(true); }), plain);
  }
}

// The leftmost ink of `row` in `picture`, or -1.
int LeftmostInk(const QImage& picture, const QImage& blank, int row) {
  // Compares with the blank picture at the same position and stops at the first difference, so the
  // result is a column number counted from the left edge.
  for (int x = 0; x < picture.width(); ++x) {
    if (picture.pixel(x, row) != blank.pixel(x, row)) return x;
  }
  return -1;
}

TEST_F(PainterPixelTest, UprightTextStandsUprightAndItalicLeans) {
  const QImage blank = Blank();
  for (const char* face :
       {"Microsoft Sans Serif", "Arial", "Courier New", "Times New Roman", "Verdana"}) {
    SCOPED_TRACE(face);
    for (bool italic : {false, true}) {
      auto surface = NewSurface(face);
      surface->SetFontItalic(italic);
      const uint8_t stem = 'l';
      core::Painter(core_test::kWingdingsInSymbolCharset)
          .DrawBytes(*surface, 4, 6, &stem, 1, core::Paint::kDraw);
      const QImage picture = Picture(*surface);
      const QRect ink = InkBounds(picture, blank);
      // Stops the test when there is too little ink to judge. Nine rows are the least that pass; a
      // quarter is then 2, and the two rows compared are still four apart.
      ASSERT_GT(ink.height(), 8);
      const int quarter = ink.height() / 4;
      // Compares the left edge of the stem a quarter of the way in from the top and from the
      // bottom, away from serifs at the ends. With ink from row 10 to row 33 the height is 24, the
      // quarter 6 and the rows 16 and 27. A letter leaning right has its upper edge further right,
      // so the difference is positive.
      const int lean = LeftmostInk(picture, blank, ink.top() + quarter) -
                       LeftmostInk(picture, blank, ink.bottom() - quarter);
      if (italic) {
        EXPECT_GE(lean, 2);
      } else {
        EXPECT_LE(std::abs(lean), 1);
      }
    }
  }
}

// The runs mix capitals with accents, descenders and the byte 0xFF to reach for the edges of the
// box. None holds an ampersand, which is drawn without being measured and could put ink outside
// the width.
TEST_F(PainterPixelTest, InkStaysInsideTheCellBox) {
  const struct {
    const char* face;
    Bytes bytes;
  } cases[] = {{"Microsoft Sans Serif", {'H', 'g', 0xC9, 0xE7}},
               {"Times New Roman", {'M', 'y', 0xC5}},
               {"Courier New", {'[', 'W', ']', 0xFF}},
               {"Wingdings", {0x4A, 0x4C, 0xFF}}};
  const QImage blank = Blank();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    const int32_t x = 7, y = 5;
    // Measured on a surface of its own; the ink is then taken from a second one, painted at the
    // same x and y.
    const core::Extent extent = [&] {
      auto surface = NewSurface(c.face);
      return core::Painter(core_test::kWingdingsInSymbolCharset)
          .DrawBytes(*surface, x, y, c.bytes.data(), int32_t(c.bytes.size()),
                     core::Paint::kMeasureOnly);
    }();
    // A cell height is met by the largest whole em whose cell fits, which may fall a pixel or
    // two short of it (Courier New's stand-in has a cell of 31 at the em that fits in 32).
    EXPECT_LE(extent.height, kCellHeight);
    EXPECT_GE(extent.height, kCellHeight - 2);
    const QRect ink =
        InkBounds(Painted(core_test::kWingdingsInSymbolCharset, c.face, c.bytes, x, y), blank);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(x, y, extent.width, extent.height).contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
        << " cell " << extent.width << "x" << extent.height;
  }
}

TEST_F(PainterPixelTest, PenMovesByTheMeasuredWidthAndRunsChain) {
  for (const char* face : {"Arial", "Times New Roman", "Wingdings"}) {
    SCOPED_TRACE(face);
    // Eight bytes, split below into runs of three and five.
    const Bytes whole = BytesOf("Hola\xBFQu\xE9");
    auto surface = NewSurface(face);
    const core::Painter painter(core_test::kWingdingsInSymbolCharset);
    const QImage blank = Picture(*surface);

    EXPECT_EQ(painter
                  .DrawBytes(*surface, 4, 6, whole.data(), int32_t(whole.size()),
                             core::Paint::kMeasureOnly)
                  .width,
              Measured(core_test::kWingdingsInSymbolCharset, face, whole));
    EXPECT_EQ(Picture(*surface), blank) << "measuring alone draws nothing";

    int32_t x = 4;
    // The pen goes from 4 to 4 plus the width of the first run, and the second run starts there.
    // If the runs measured 30 and 50, x would be 34 and then 84. The end must equal 4 plus the
    // width of the whole, and the picture must match the text drawn in one call, so splitting a
    // text may not shift a glyph.
    painter.DrawBytesAdvance(*surface, x, 6, whole.data(), 3);
    const int32_t afterFirst = x;
    painter.DrawBytesAdvance(*surface, x, 6, whole.data() + 3, int32_t(whole.size()) - 3);
    EXPECT_GT(afterFirst, 4);
    EXPECT_EQ(afterFirst, 4 + Measured(core_test::kWingdingsInSymbolCharset, face,
                                       Bytes(whole.begin(), whole.begin() + 3)));
    EXPECT_EQ(x, 4 + Measured(core_test::kWingdingsInSymbolCharset, face, whole));
    EXPECT_EQ(Picture(*surface), Painted(core_test::kWingdingsInSymbolCharset, face, whole));
  }
}

// Measuring treats a single ampersand as a prefix mark with no width, and a doubled one has a
// width. Drawing puts the character on the surface all the same, so after "A&B" the pen stands
// where "AB" would end and text that follows can overlap the B.
TEST_F(PainterPixelTest, AmpersandIsDrawnButMeasuredAsAPrefix) {
  const std::string face = "Arial";
  const auto measured = [&](std::string_view text) {
    return Measured(core_test::kWingdingsInSymbolCharset, face, BytesOf(text));
  };
  EXPECT_EQ(measured("A&B"), measured("AB"));
  EXPECT_EQ(measured("&"), 0);
  EXPECT_GT(measured("&&"), 0);
  EXPECT_EQ(measured("A&&B"), measured("A") + measured("&&") + measured("B"));

  const QImage drawn = Painted(core_test::kWingdingsInSymbolCharset, face, BytesOf("A&B"), 4, 6);
  EXPECT_NE(drawn, Painted(core_test::kWingdingsInSymbolCharset, face, BytesOf("AB"), 4, 6));
  // The ink starts from x = 4, so the pen would stop at 4 plus the measured width; the ink has to
  // reach beyond that.
  EXPECT_GT(InkBounds(drawn, Blank()).right(), 4 + measured("A&B"))
      << "the run is drawn wider than the pen advances";
}

// A count of zero, negative counts down to the smallest int and a null pointer with a positive
// count must all return without drawing. The smallest int is written as a subtraction because
// 2147483648 does not fit an int before the minus sign applies.
TEST_F(PainterPixelTest, NothingToDrawDrawsNothingAndKeepsThePen) {
  const uint8_t bytes[] = {'A', 'B'};
  const struct {
    const uint8_t* bytes;
    int32_t count;
  } cases[] = {{bytes, 0}, {bytes, -1}, {bytes, -2147483647 - 1}, {nullptr, 5}};
  for (const core::FontPolicy* form :
       {&core_test::kWingdingsInSymbolCharset, &core_test::kSymbolFacesInSymbolCharset,
        &core_test::kSurfaceFont}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.count);
      auto surface = NewSurface("Arial");
      const QImage blank = Picture(*surface);
      // An arbitrary start other than 0, so a pen that was reset would be noticed as well as one
      // that moved.
      int32_t x = 17;
      core::Painter(*form).DrawBytesAdvance(*surface, x, 6, c.bytes, c.count);
      EXPECT_EQ(x, 17);
      EXPECT_EQ(Picture(*surface), blank);
    }
  }
}

TEST_F(PainterPixelTest, EntityTextDrawsItsDecodedCodes) {
  auto surface = NewSurface("Times New Roman");
  int32_t x = 4;
  core::Painter(core_test::kWingdingsInSymbolCharset, &entities_)
      .DrawEntityText(*surface, "Qu&eacute; tal?", x, 6);
  // The entity becomes the one byte 0xE9 between "Qu" and " tal?", which makes eight codes. The
  // picture and the pen must both match those codes passed as plain bytes, with Painted's default
  // origin of 4, 6 equal to the one used above.
  const Bytes codes = {81, 117, 0xE9, 32, 116, 97, 108, 63};
  EXPECT_EQ(Picture(*surface),
            Painted(core_test::kWingdingsInSymbolCharset, "Times New Roman", codes));
  EXPECT_EQ(x, 4 + Measured(core_test::kWingdingsInSymbolCharset, "Times New Roman", codes));
}

// Just the pen is checked, since a run this long goes far beyond the 240 pixels of the surface.
// The second comparison proves that one more byte would have moved the pen, so the first cannot
// pass by the width having stopped growing.
TEST_F(PainterPixelTest, EntityTextBeyondTheBufferIsCutAtOneThousandBytes) {
  auto surface = NewSurface("Courier New");
  int32_t x = 0;
  core::Painter(core_test::kWingdingsInSymbolCharset, &entities_)
      .DrawEntityText(*surface, std::string(1500, 'i'), x, 6);
  EXPECT_EQ(x, Measured(core_test::kWingdingsInSymbolCharset, "Courier New", Bytes(1000, 'i')));
  EXPECT_LT(x, Measured(core_test::kWingdingsInSymbolCharset, "Courier New", Bytes(1001, 'i')));
}

TEST_F(PainterPixelTest, SurfaceFontFormDrawsWhatTheSurfacePrints) {
  // The surface's own output and the painter's surface-font form share the device context's
  // font, so a byte and the character it stands for in that font come out alike. Print goes
  // through the system code page, so é is printed on a Western system (932 would write "e").
  const struct {
    const char* face;
    uint8_t byte;
    const char* printed;
    int codePage;
  } cases[] = {{"Times New Roman", 0xE9, "\xC3\xA9", 1252}, {"Wingdings", 0x4A, "J", 932}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    // Set before the surfaces are made and printed on, because Print depends on it. The letter J
    // is 0x4A in 932 as well, so the Wingdings row compares the same code on both sides.
    const codepage::SystemCodePageScope system(c.codePage);
    auto printedSurface = NewSurface(c.face);
    // Puts CurrentX in pixels, the unit of the painter's pen, for the comparison at the end.
    printedSurface->SetScaleMode(forms::ScaleMode::kPixels);
    printedSurface->Print(c.printed);
    auto paintedSurface = NewSurface(c.face);
    int32_t x = 0;
    // Drawn at 0, 0 because Print on a fresh surface starts in the top left corner.
    core::Painter(core_test::kSurfaceFont).DrawBytesAdvance(*paintedSurface, x, 0, &c.byte, 1);
    EXPECT_EQ(Picture(*paintedSurface), Picture(*printedSurface));
    EXPECT_EQ(x, int32_t(printedSurface->CurrentX()));
  }
}

}  // namespace
