// A mebibyte pasted into either text box and shown: the show finishes, and the picture is the
// one the buffers allow: the first 200 byte values of the upper half, the first 1000 decoded
// bytes of the lower half, nothing for text that yields nothing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <string>
#include <string_view>

#include "bytelab/Form1.h"
#include "platform/forms/surface_image.h"
#include "robustness_support.h"

namespace {

constexpr size_t kMebibyte = 1 << 20;

std::string RepeatTo(std::string_view piece, size_t size) {
  std::string text;
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

struct Case {
  const char* what;
  int16_t half;
  std::string pasted;      // 1 MiB
  std::string equivalent;  // a short text that must give the same picture
};

std::vector<Case> Cases() {
  return {
      {"hex values", 1, RepeatTo("41 42 43 44 ", kMebibyte), RepeatTo("41 42 43 44 ", 200 * 3)},
      {"hex tokens out of range", 1, RepeatTo("1F 100 4G  ", kMebibyte), ""},
      {"entity text", 2, RepeatTo("A&eacute;", kMebibyte), RepeatTo("A&eacute;", 500 * 9)},
      {"ampersands without a semicolon", 2, std::string(kMebibyte, '&'), ""},
      {"one name of a mebibyte", 2, "&" + std::string(kMebibyte - 2, 'x') + ";", ""},
  };
}

QImage ShowAndGrab(Form1& form, int16_t half) {
  EXPECT_TRUE(robustness::Click(QStringLiteral("cmdDo(%1)").arg(half)));
  return forms::internal::SurfaceImage(form.Get<forms::PictureBox>("pic", half)).copy();
}

void Paste(const QString& objectName, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  QWidget* box = robustness::FindWidget(objectName);
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  robustness::ProcessEvents();
}

TEST(LargeInput, MebibytePastedAndShownGivesWhatTheBuffersAllow) {
  Form1 form;
  form.Load();
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    auto& text = form.Get<forms::TextBox>("TBox", c.half);
    text.SetText(c.equivalent);
    const QImage expected = ShowAndGrab(form, c.half);

    const size_t objectsBefore = robustness::LiveGdiObjects();
    Paste(QStringLiteral("TBox(%1)").arg(c.half), c.pasted);
    ASSERT_EQ(text.Text().size(), c.pasted.size()) << "the whole text was pasted";
    EXPECT_EQ(ShowAndGrab(form, c.half), expected);
    EXPECT_EQ(robustness::LiveGdiObjects(), objectsBefore);
  }
}

}  // namespace
