// A real symbol font, when installed, is used as it is: code b is its glyph for U+F000 + b.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QTemporaryDir>

#include "gdi_fixture.h"
#include "platform/gdi/internal/face_mapper.h"
#include "tiny_symbol_font.h"

namespace {

using gdi_test::InkBox;
using gdi_test::Record;

class InstalledSymbolFont : public gdi_test::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    directory_ = new QTemporaryDir;
    const QString path = directory_->filePath("tiny-symbols.ttf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gdi_test::TinySymbolFont("Codepage Test Symbols"));
    file.close();
    ASSERT_GE(QFontDatabase::addApplicationFont(path), 0);
    gdi::internal::ForgetInstalledFamilies();
  }
  static void TearDownTestSuite() { delete directory_; }
  static inline QTemporaryDir* directory_ = nullptr;
};

TEST_F(InstalledSymbolFont, IsRealizedAsItselfInTheSymbolSet) {
  gdi::HFONT font = Use(Record("codepage test symbols", 100, gdi::SYMBOL_CHARSET));
  gdi::diagnostics::RealizedFont realized;
  ASSERT_TRUE(gdi::diagnostics::DescribeFont(font, &realized));
  EXPECT_EQ(realized.family, "Codepage Test Symbols");
  EXPECT_EQ(realized.symbolFace, "");  // its own glyphs, no table
  EXPECT_EQ(realized.cellHeight, 100);
  EXPECT_EQ(realized.ascent, 80);
  // A symbol font does not serve the Western set: that goes to the default face.
  gdi::HFONT western = Use(Record("Codepage Test Symbols", 100, gdi::ANSI_CHARSET));
  ASSERT_TRUE(gdi::diagnostics::DescribeFont(western, &realized));
  EXPECT_EQ(realized.family, "Liberation Sans");
}

TEST_F(InstalledSymbolFont, CodeBDrawsTheGlyphOfF000PlusB) {
  Use(Record("Codepage Test Symbols", 100, gdi::SYMBOL_CHARSET));
  // The square spans x 100-600 and y 0-700 units: 10-60 and 10-80 pixels into the cell.
  const QRect square = InkBox(DrawBytes("A", 20, 5));
  EXPECT_NEAR(square.left(), 20 + 10, 1);
  EXPECT_NEAR(square.right() + 1, 20 + 60, 1);
  EXPECT_NEAR(square.top(), 5 + 10, 1);
  EXPECT_NEAR(square.bottom() + 1, 5 + 80, 1);
  EXPECT_EQ(Width("AB"), 140);
  const QImage triangle = DrawBytes("B", 20, 5);
  EXPECT_NE(triangle, DrawBytes("A", 20, 5));
  EXPECT_EQ(DrawText("\uF041", 20, 5), DrawBytes("A", 20, 5));
  EXPECT_EQ(DrawText("B", 20, 5), triangle);  // through the code page, 'B' is 0x42
}

}  // namespace

namespace {

// A real "Symbol" installed wins over its clone; the font is taken away again afterwards, and
// the odd height keeps its realizations apart from every other test's.
class InstalledRealSymbol : public gdi_test::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    directory_ = new QTemporaryDir;
    const QString path = directory_->filePath("symbol.ttf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gdi_test::TinySymbolFont("Symbol"));
    file.close();
    id_ = QFontDatabase::addApplicationFont(path);
    ASSERT_GE(id_, 0);
    gdi::internal::ForgetInstalledFamilies();
  }
  static void TearDownTestSuite() {
    QFontDatabase::removeApplicationFont(id_);
    gdi::internal::ForgetInstalledFamilies();
    delete directory_;
  }
  static inline QTemporaryDir* directory_ = nullptr;
  static inline int id_ = -1;
};

TEST_F(InstalledRealSymbol, WinsOverItsClone) {
  gdi::HFONT font = Use(Record("Symbol", 97, gdi::SYMBOL_CHARSET));
  gdi::diagnostics::RealizedFont realized;
  ASSERT_TRUE(gdi::diagnostics::DescribeFont(font, &realized));
  EXPECT_EQ(realized.family, "Symbol");
  EXPECT_EQ(realized.symbolFace, "");  // its own glyphs, read through U+F000 + b
  const QRect square = InkBox(DrawBytes("A", 20, 5));
  EXPECT_NEAR(square.width(), 0.5 * 97, 2);  // the tiny font's square, 500 of 1000 units
}

}  // namespace
