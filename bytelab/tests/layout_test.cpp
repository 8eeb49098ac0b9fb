// The window as it opens: every control where the design puts it, with its caption and font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QTest>
#include <cmath>
#include <string>

#include "bytelab/tests/window_fixture.h"

namespace bytelab_tests {
namespace {

struct Row {
  const char* objectName;
  const char* caption;
  int left, top, width, height;  // twips, relative to the container
  const char* font;
  float points;
};

// clang-format off
const Row kLayout[] = {
  {"Frame(1)",  "Input Byte Sequence",     285,  45,   7155, 1365, "Arial", 9.75f},
  {"TBox(1)",   nullptr,                   300,  240,  6735, 1005, "Arial", 11.25f},
  {"cmdDo(1)",  "Show this Byte Sequence", 2265, 1515, 3150, 525,  "Arial", 12},
  {"pic(1)",    "",                        600,  2190, 6795, 585,  "Microsoft Sans Serif", 14.25f},
  {"Frame(2)",  " Input Sentence",         360,  3180, 7080, 1425, "Arial", 9.75f},
  {"TBox(2)",   nullptr,                   225,  285,  6750, 1095, "Courier New", 12},
  {"cmdDo(2)",  "Show this HTML Text",     2460, 4710, 2640, 540,  "Arial", 12},
  {"pic(2)",    "",                        600,  5370, 6765, 600,  "Microsoft Sans Serif", 14.25f},
  {"Frame1",    "  Select Font",           7605, 180,  2520, 3015, "Arial", 9},
  {"box",       "",                        135,  255,  2250, 2610, "Arial", 11.25f},
  {"Frame2(0)", "Bold",                    7590, 3315, 2505, 555,  "Arial", 9},
  {"optY(0)",   "ON",                      495,  240,  630,  240,  "Arial", 9.75f},
  {"optN(0)",   "OFF",                     1320, 240,  855,  255,  "Arial", 9.75f},
  {"Frame2(1)", "Italic",                  7560, 3915, 2505, 555,  "Arial", 9},
  {"optY(1)",   "ON",                      525,  180,  630,  285,  "Arial", 9.75f},
  {"optN(1)",   "OFF",                     1365, 225,  825,  240,  "Arial", 9.75f},
  {"Frame2(2)", "Underline",               7560, 4530, 2505, 555,  "Arial", 9},
  {"optY(2)",   "ON",                      540,  240,  630,  240,  "Arial", 9.75f},
  {"optN(2)",   "OFF",                     1320, 240,  855,  255,  "Arial", 9.75f},
  {"Frame2(3)", "Strikethrough",           7575, 5130, 2505, 555,  "Arial", 9},
  {"optY(3)",   "ON",                      495,  240,  630,  240,  "Arial", 9.75f},
  {"optN(3)",   "OFF",                     1320, 240,  855,  255,  "Arial", 9.75f},
  {"cmdEnd",    "END",                     8220, 5730, 1020, 495,  "Arial", 12},
};
// clang-format on

constexpr int kTwipsPerPixel = 15;

// The control of an object name such as "optY(2)".
forms::Control& ControlOf(Form1& form, const std::string& objectName) {
  const size_t open = objectName.find('(');
  if (open == std::string::npos) return form.ControlNamed(objectName);
  return form.ControlNamed(objectName.substr(0, open),
                           int16_t(std::stoi(objectName.substr(open + 1))));
}

// The text a user sees on the control, where it has one.
QString VisibleCaption(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
  return {};
}

TEST_F(BytelabWindow, ControlsSitWhereTheTableSaysWithTheirCaptionsAndFonts) {
  for (const Row& row : kLayout) {
    SCOPED_TRACE(row.objectName);
    const QWidget* widget = Widget(row.objectName);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(row.left / kTwipsPerPixel, row.top / kTwipsPerPixel,
                                        row.width / kTwipsPerPixel, row.height / kTwipsPerPixel));
    EXPECT_TRUE(widget->isVisible());

    forms::Control& control = ControlOf(*form_, row.objectName);
    if (row.caption != nullptr) {
      EXPECT_EQ(control.Caption(), row.caption);
      if (*row.caption != '\0') {
        EXPECT_EQ(VisibleCaption(widget), QString::fromUtf8(row.caption));
      }
    }
    const forms::StdFont& font = control.ControlFont();
    EXPECT_EQ(font.Name(), row.font);
    EXPECT_FLOAT_EQ(font.Size(), row.points);
    EXPECT_EQ(font.Weight(), 400);
    EXPECT_EQ(font.Charset(), 0);
    EXPECT_FALSE(font.Italic() || font.Underline() || font.Strikethrough());
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), std::lround(row.points * 96 / 72));
  }
}

TEST_F(BytelabWindow, WindowHasItsTitleClientSizeBorderAndColours) {
  EXPECT_EQ(window_->windowTitle(), "bytelab");
  EXPECT_EQ(form_->Caption(), "bytelab");
  EXPECT_EQ(form_->PixelWidth(), 10200 / kTwipsPerPixel);
  EXPECT_EQ(form_->PixelHeight(), 6315 / kTwipsPerPixel);
  EXPECT_EQ(form_->Width(), 10200 + 2 * forms::kFrameSideTwips);
  EXPECT_EQ(form_->GetScaleMode(), forms::ScaleMode::Pixels);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NE(window_->minimumSize(), window_->maximumSize()) << "the border is sizable";

  const gdi::COLORREF light = gdi::GetSysColor(gdi::COLOR_3DLIGHT);
  EXPECT_EQ(forms::ResolveColor(form_->BackColor()), light);
  for (const Row& row : kLayout) {
    const std::string name = row.objectName;
    if (name.starts_with("Frame") || name.starts_with("opt") || name.starts_with("cmd")) {
      SCOPED_TRACE(name);
      EXPECT_EQ(forms::ResolveColor(ControlOf(*form_, name).BackColor()), light);
    }
  }
  for (int16_t half : {1, 2}) {
    const forms::Surface& pic = Pic(half);
    EXPECT_EQ(forms::ResolveColor(pic.BackColor()), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(pic.FontName(), "Microsoft Sans Serif");
    EXPECT_LT(pic.PixelWidth(), Widget("pic(" + std::to_string(half) + ")")->width())
        << "the drawing area lies inside the border";
  }
}

TEST_F(BytelabWindow, StartsWithTheSamplesTheFaceListAndTheSwitchesOff) {
  EXPECT_EQ(TBox(1).Text(),
            " 20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F 20 20 49 63 68 20 77 65 69"
            " DF 20 6E 69 63 68 74 2E 20 20 20");
  EXPECT_EQ(TBox(2).Text(), " &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml;");

  auto& box = form_->Get<forms::ListBox>("box");
  const char* faces[] = {"Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
                         "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
                         "Wingdings 2",          "Wingdings 3"};
  ASSERT_EQ(box.ListCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(box.List(i), faces[i]);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(box.Text(), "");

  for (int16_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(form_->Get<forms::OptionButton>("optY", n).Value());
    EXPECT_TRUE(form_->Get<forms::OptionButton>("optN", n).Value());
  }
  EXPECT_FALSE(HasInk(1));
  EXPECT_FALSE(HasInk(2));
}

TEST_F(BytelabWindow, FontListHasTheFocusWhenTheWindowOpens) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  EXPECT_EQ(QApplication::focusWidget(), Widget("box"));
  EXPECT_TRUE(form_->ControlNamed("box").HasFocus());
}

}  // namespace
}  // namespace bytelab_tests
