// The five programs as Windows programs, under Wine on a display: each window's title and
// client size are those of the Linux build, each leaves a picture of itself, and bytelab's
// typed bytes are painted through the real GDI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bytelab/Form1.h"
#include "charsetgrid/Form1.h"
#include "plaingrid/Form1.h"
#include "platform/gdi/internal/glyph_record.h"
#include "samplepage/Form1.h"
#include "support/glyph_record_file.h"
#include "symbolgrid/Form1.h"
#include "window_probe.h"

namespace {

struct Program {
  std::string name;
  std::function<std::unique_ptr<forms::Form>()> make;
  windows_test::Size client;
};

template <class MainForm>
std::unique_ptr<forms::Form> Make() {
  return std::make_unique<MainForm>();
}

const std::vector<Program>& Programs() {
  static const std::vector<Program> programs = {
      {"bytelab", Make<bytelab::Form1>, {680, 421}},
      {"samplepage", Make<samplepage::Form1>, {587, 421}},
      {"charsetgrid", Make<charsetgrid::Form1>, {642, 407}},
      {"plaingrid", Make<plaingrid::Form1>, {586, 407}},
      {"symbolgrid", Make<symbolgrid::Form1>, {371, 498}},
  };
  return programs;
}

class ProgramWindow : public testing::TestWithParam<size_t> {
 protected:
  const Program& program() const { return Programs()[GetParam()]; }
};

TEST_P(ProgramWindow, OpensWithItsTitleAtItsClientSizeAndLeavesAPicture) {
  std::unique_ptr<forms::Form> form = program().make();
  form->Load();
  windows_test::ProcessEvents();
  EXPECT_EQ(windows_test::TitleOf(*form), program().name);
  EXPECT_EQ(windows_test::ClientSizeOf(*form), program().client);
  // Controls, frames and whatever the program painted at load: never one flat colour.
  EXPECT_GT(windows_test::ColoursShown(*form), 2);
  const std::filesystem::path pictures = CODEPAGE_SCREENSHOT_DIR;
  std::filesystem::create_directories(pictures);
  const std::filesystem::path picture = pictures / (program().name + ".bmp");
  EXPECT_TRUE(windows_test::WritePicture(*form, picture.string()));
  EXPECT_GT(std::filesystem::file_size(picture), 54u + 4u * 100u * 100u);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindow, testing::Range<size_t>(0, 5),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return Programs()[info.param].name;
                         });

std::u32string DrawnOn(forms::PictureBox& picture) {
  std::u32string drawn;
  for (const gdi::internal::DrawnGlyph& glyph : gdi::internal::GlyphRecord(picture.hDC()))
    drawn += glyph.drawn;
  return drawn;
}

TEST(Bytelab, TypedHexIsPaintedThroughTheRealGdi) {
  bytelab::Form1 form;
  form.Load();
  windows_test::ProcessEvents();
  auto& bytes = form.Get<forms::TextBox>("TBox", 1);
  auto& picture = form.Get<forms::PictureBox>("pic", 1);
  const int blank = windows_test::ColoursShown(picture);
  bytes.SetText("41 42 E9");
  windows_test::Click(form.ControlNamed("cmdDo", 1));
  windows_test::ProcessEvents();
  EXPECT_EQ(DrawnOn(picture), U"AB\u00E9");
  EXPECT_GT(windows_test::ColoursShown(picture), blank);
  // Enter in the box shows the bytes as the button does (the box keeps the line break).
  bytes.SetText("BF 43");
  windows_test::Type(bytes, U'\r');
  windows_test::ProcessEvents();
  EXPECT_EQ(DrawnOn(picture), U"\u00BFC");
}

// The same grid as the Linux build's charsetgrid test writes: scripts compare the two files.
TEST(CharsetGridRecord, HoldsEachCellOnceForTheDifferentialTest) {
  charsetgrid::Form1 form;
  form.Load();
  form.Get<forms::ListBox>("Box").SetListIndex(1);  // Arial
  windows_test::ProcessEvents();
  const auto lines = test_support::CellLines(gdi::internal::GlyphRecord(form.hDC()));
  std::set<std::string> bytes;
  for (const std::string& line : lines) bytes.insert(line.substr(0, 2));
  EXPECT_EQ(lines.size(), 224u);
  EXPECT_EQ(bytes.size(), 224u);
  if (const char* path = std::getenv("CODEPAGE_GLYPH_RECORD_FILE")) {
    EXPECT_TRUE(test_support::WriteCellLines(lines, path)) << path;
  }
}

}  // namespace
