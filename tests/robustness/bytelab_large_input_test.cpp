// A mebibyte pasted into either text box and shown: the show finishes, and the picture is the
// one the buffers allow: the first 200 byte values of the upper half, the first 1000 decoded
// bytes of the lower half, nothing for text that yields nothing. Each short equivalent names
// slightly more than the buffer holds, so it is cut at the same place.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <ostream>
#include <string>
#include <string_view>

#include "bytelab/Form1.h"
#include "platform/forms/internal/surface_image.h"
#include "robustness_support.h"
#include "support/form_driver.h"

namespace {

constexpr size_t kMebibyte = 1 << 20;

std::string RepeatTo(std::string_view piece, size_t size) {
  std::string text;
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

// One entity name of `size` bytes, "&" and ";" included. Appended in place: GCC 12 at -O3
// reports a false overlap (-Wrestrict) in an inlined literal + std::string.
std::string OneName(std::string_view piece, size_t size) {
  std::string text = "&";
  text += RepeatTo(piece, size - 2);
  text += ';';
  return text;
}

struct Case {
  const char* name;
  int16_t half;
  std::string pasted;      // 1 MiB
  std::string equivalent;  // a short text that must give the same picture
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Case> Cases() {
  return {
      {"HexValues", 1, RepeatTo("41 42 43 44 ", kMebibyte), RepeatTo("41 42 43 44 ", 201 * 3)},
      {"HexTokensOutOfRange", 1, RepeatTo("1F 100 4G  ", kMebibyte), ""},
      {"EntityText", 2, RepeatTo("Ol&eacute; ", kMebibyte), RepeatTo("Ol&eacute; ", 251 * 11)},
      {"AmpersandsWithoutSemicolon", 2, RepeatTo("& ", kMebibyte), ""},
      {"OneNameOfAMebibyte", 2, OneName("x ", kMebibyte), ""},
  };
}

QImage ShowAndGrab(bytelab::Form1& form, int16_t half) {
  robustness::ClickAndSettle(form, QStringLiteral("cmdDo(%1)").arg(half));
  return forms::internal::SurfaceImage(form.Get<forms::PictureBox>("pic", half)).copy();
}

void Paste(const forms::Form& form, const QString& objectName, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  QWidget* box = test_support::FindWidget(form, objectName);
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  robustness::ProcessEvents();
}

class LargeInput : public testing::TestWithParam<Case> {};

TEST_P(LargeInput, MebibytePastedAndShownGivesWhatTheBuffersAllow) {
  const Case& c = GetParam();
  bytelab::Form1 form;
  form.Load();
  auto& text = form.Get<forms::TextBox>("TBox", c.half);
  text.SetText(c.equivalent);
  const QImage expected = ShowAndGrab(form, c.half);

  const size_t objectsBefore = robustness::LiveGdiObjects();
  Paste(form, QStringLiteral("TBox(%1)").arg(c.half), c.pasted);
  ASSERT_EQ(text.Text().size(), c.pasted.size()) << "the whole text was pasted";
  EXPECT_EQ(ShowAndGrab(form, c.half), expected);
  EXPECT_EQ(robustness::LiveGdiObjects(), objectsBefore);
}

INSTANTIATE_TEST_SUITE_P(Bytelab, LargeInput, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
