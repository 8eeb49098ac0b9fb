// The cell and the advances of stand-in faces held to figures read from their font files by a
// script of its own (fontTools), at the whole-pixel em GDI scales a face to.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "gdi_fixture.h"
#include "platform/codepage/codepage.h"
#include "platform/gdi/internal/face_mapper.h"

namespace {

using gdi_test::Record;

struct FileFigures {
  int em = 0;
  int ascent = 0;
  int descent = 0;
  std::map<char32_t, int> advances;
};

// Runs one of the fontTools scripts beside this test; false if it failed.
bool RunScript(const char* script, const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess process;
  process.start(FONTTOOLS_PYTHON, QStringList{script} + arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  if (output != nullptr) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

char32_t WesternCharacter(int byte) {
  const uint8_t code = uint8_t(byte);
  return codepage::BytesToUnicode(1252, &code, 1).front();
}

// Runs the script on a face (a family fontconfig knows, or a font file) for every character of
// code page 1252's 0x20-0xFF.
FileFigures FiguresFromFile(const std::string& face, gdi::LONG lfHeight) {
  QStringList arguments{QString::fromStdString(face), QString::number(lfHeight)};
  for (int byte = 0x20; byte <= 0xFF; ++byte)
    arguments << QString::number(uint32_t(WesternCharacter(byte)), 16);
  QByteArray output;
  RunScript(WHOLE_EM_SCRIPT, arguments, &output);
  FileFigures figures;
  for (const QString& line : QString::fromUtf8(output).split('\n')) {
    const QStringList fields = line.split(' ');
    if (fields.size() == 2 && fields[0] == "em") figures.em = fields[1].toInt();
    if (fields.size() == 2 && fields[0] == "ascent") figures.ascent = fields[1].toInt();
    if (fields.size() == 2 && fields[0] == "descent") figures.descent = fields[1].toInt();
    if (fields.size() == 3 && fields[0] == "advance")
      figures.advances[char32_t(fields[1].toUInt(nullptr, 16))] = fields[2].toInt();
  }
  return figures;
}

class WholePixelEm : public gdi_test::DrawingTest {};

TEST_F(WholePixelEm, CellAndAdvancesAreTheFilesAtTheWholeEm) {
  const struct {
    const char* face;
    const char* standIn;
    gdi::LONG lfHeight;
  } cases[] = {
      {"Arial", "Liberation Sans", 23},  // a fractional em of 20.59: GDI draws it at 21
      {"Arial", "Liberation Sans", 19},       {"Courier New", "Liberation Mono", 23},
      {"Courier New", "Liberation Mono", 32}, {"Times New Roman", "Liberation Serif", 26},
      {"Verdana", "DejaVu Sans", -16},        {"Microsoft Sans Serif", "Liberation Sans", -13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.lfHeight));
    const FileFigures file = FiguresFromFile(c.standIn, c.lfHeight);
    ASSERT_GT(file.em, 0);
    ASSERT_GT(file.advances.size(), 180u);
    Use(Record(c.face, c.lfHeight));
    const gdi::TEXTMETRICA metrics = Metrics();
    EXPECT_EQ(metrics.tmAscent, file.ascent);
    EXPECT_EQ(metrics.tmDescent, file.descent);
    EXPECT_EQ(metrics.tmHeight, file.ascent + file.descent);
    EXPECT_LE(metrics.tmHeight, c.lfHeight > 0 ? c.lfHeight : metrics.tmHeight);
    // The hinter may move an advance by a pixel (a stem widened at a small size); the fractional
    // em moves two advances in five.
    int differing = 0;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      const auto found = file.advances.find(WesternCharacter(byte));
      if (found == file.advances.end()) continue;
      const int advance = Width(std::string(1, char(byte)));
      EXPECT_LE(std::abs(advance - found->second), 1) << "byte " << byte;
      if (advance != found->second) ++differing;
    }
    EXPECT_LE(differing, int(file.advances.size()) / 20);
  }
}

// A face with an hdmx record: at that record's size every advance is the record's (widths three
// pixels wider than any hinter would make them), at any other size the hinted one.
TEST_F(WholePixelEm, AFontsHdmxRecordGivesTheAdvancesAtItsSize) {
  constexpr int kRecordEm = 21;
  QTemporaryDir directory;
  const QString path = directory.filePath("hdmx-test.ttf");
  ASSERT_TRUE(RunScript(HDMX_FONT_SCRIPT, {"Liberation Sans", path, "Codepage Hdmx Test",
                                           QString::number(kRecordEm)}));
  ASSERT_GE(QFontDatabase::addApplicationFont(path), 0);
  gdi::internal::ForgetInstalledFamilies();
  for (const gdi::LONG lfHeight : {-kRecordEm, -16}) {
    SCOPED_TRACE(lfHeight);
    const FileFigures file = FiguresFromFile(path.toStdString(), lfHeight);
    const FileFigures standIn = FiguresFromFile("Liberation Sans", lfHeight);
    ASSERT_GT(file.advances.size(), 180u);
    Use(Record("Codepage Hdmx Test", lfHeight));
    int fromRecord = 0;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      const auto found = file.advances.find(WesternCharacter(byte));
      if (found == file.advances.end()) continue;
      const int advance = Width(std::string(1, char(byte)));
      if (lfHeight == -kRecordEm) {
        EXPECT_EQ(advance, found->second) << "byte " << byte;
      } else {
        EXPECT_LE(std::abs(advance - standIn.advances.at(found->first)), 1) << "byte " << byte;
      }
      fromRecord += advance == standIn.advances.at(found->first) + 3;
    }
    EXPECT_EQ(fromRecord > 0, lfHeight == -kRecordEm);
  }
}

}  // namespace
