// A picture for a person to look at: every face the programs name, in each of its character
// sets, codes 0x20-0xFF; and the Wingdings table as symbolgrid asks for it (32 high, 16 wide).
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "gdi_fixture.h"
#include "support/screenshots.h"

namespace {

using gdi_test::Record;

// Both ends are included, so Codes(0x20, 0x8F) gives 112 bytes. The counter is an int because a
// char could not step past 0xFF to end the loop.
std::string Codes(int first, int last) {
  std::string codes;
  for (int code = first; code <= last; ++code) codes.push_back(char(code));
  return codes;
}

// Makes a font for this one line and puts the previous one back before deleting it, since a font
// still selected into a context cannot be deleted. Each call thus leaves the count of live objects
// as it found it.
void DrawLine(gdi::HDC dc, int y, const gdi::LOGFONTA& record, const std::string& bytes) {
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
  gdi::TextOutA(dc, 4, y, bytes.data(), int(bytes.size()));
  gdi::SelectObject(dc, previous);
  gdi::DeleteObject(font);
}

TEST(Picture, FacesInTheirCharacterSetsAndTheWingdingsGrid) {
  QImage image(1400, 1400, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The context paints into `image` itself, so the ink check and the screenshot below read what
  // was drawn.
  gdi::HDC dc = gdi::internal::CreateImageDC(&image);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  const char* faces[] = {"Microsoft Sans Serif",
                         "Arial",
                         "Courier New",
                         "Times New Roman",
                         "Verdana",
                         "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E",
                         "MingLiU",
                         "Symbol",
                         "Wingdings",
                         "Wingdings 2",
                         "Wingdings 3",
                         "Webdings"};
  // Counted after the context is made, so that only the fonts of DrawLine can change the number
  // checked at the end.
  const size_t before = gdi::diagnostics::LiveObjectCount();
  int y = 4;
  for (const char* face : faces) {
    for (gdi::BYTE charset : {gdi::ANSI_CHARSET, gdi::SYMBOL_CHARSET}) {
      DrawLine(dc, y, Record(face, 19, charset), Codes(0x20, 0x8F));
      DrawLine(dc, y + 20, Record(face, 19, charset), Codes(0x90, 0xFF));
      y += 44;
    }
  }
  gdi::LOGFONTA grid = Record("WingDings", 32, gdi::SYMBOL_CHARSET);
  grid.lfWidth = 16;
  // Sixteen codes to a row, from 0x20-0x2F in row 0 to 0xF0-0xFF in row 13.
  for (int row = 0; row < 14; ++row)
    DrawLine(dc, y + row * 32, grid, Codes(0x20 + 16 * row, 0x2F + 16 * row));
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), before);
  EXPECT_FALSE(gdi_test::InkBox(image).isEmpty());
  test_support::SaveScreenshot(image, "gdi-faces");
  gdi::DeleteDC(dc);
}

}  // namespace
