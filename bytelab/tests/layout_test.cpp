// The window as it opens: its controls inside their frames and the window, readable, in their
// tab order; the title, size and colours of the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <string>
#include <utility>

#include "bytelab/tests/window_fixture.h"
#include "support/form_driver.h"
#include "support/layout_checks.h"

namespace bytelab_test {
namespace {

constexpr gdi::COLORREF kLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr int kTwipsPerPixel = forms::kTwipsPerPixel;

TEST_F(BytelabWindow, EveryControlSitsInsideItsContainerAndNoneCoversAnother) {
  test_support::ExpectControlsInsideTheirContainers(*form_);
  test_support::ExpectNoOverlaps(*form_);
  test_support::ExpectCaptionsFit(*form_);
}

// What a user reads on the window, and where: each text box in the frame of its half, the face
// list in its frame, each style's ON and OFF in the frame of that style.
TEST_F(BytelabWindow, CaptionsAndFramesAreThoseOfTheWindow) {
  // The leading blanks in some captions, one before Input Sentence and two before Select Font,
  // belong to the caption and are compared exactly. Frame(2) and Frame2(0) are different controls:
  // the first is element 2 of the Frame array, the second is element 0 of the Frame2 array.
  const std::pair<const char*, const char*> captions[] = {{"Frame(1)", "Input Byte Sequence"},
                                                          {"cmdDo(1)", "Show this Byte Sequence"},
                                                          {"Frame(2)", " Input Sentence"},
                                                          {"cmdDo(2)", "Show this HTML Text"},
                                                          {"Frame1", "  Select Font"},
                                                          {"Frame2(0)", "Bold"},
                                                          {"Frame2(1)", "Italic"},
                                                          {"Frame2(2)", "Underline"},
                                                          {"Frame2(3)", "Strikethrough"},
                                                          {"cmdEnd", "END"}};
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(test_support::CaptionOf(Widget(name)).toStdString(), caption);
  }
  for (int16_t n : {1, 2}) {
    const std::string half = "(" + std::to_string(n) + ")";
    // parentWidget() gives the direct parent, so a box placed on the window itself or nested one
    // frame deeper fails even if it looks right on screen.
    EXPECT_EQ(Widget("TBox" + half)->parentWidget(), Widget("Frame" + half));
  }
  EXPECT_EQ(Widget("box")->parentWidget(), Widget("Frame1"));
  for (int16_t n = 0; n < 4; ++n) {
    const std::string style = "(" + std::to_string(n) + ")";
    SCOPED_TRACE(style);
    EXPECT_EQ(Widget("optY" + style)->parentWidget(), Widget("Frame2" + style));
    EXPECT_EQ(Widget("optN" + style)->parentWidget(), Widget("Frame2" + style));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(Widget("optY" + style))->text(), "ON");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(Widget("optN" + style))->text(), "OFF");
  }
}

// The font list comes first in the tab order, then each half top to bottom, then the styles
// (each picture box after its button, as a picture box is a Tab stop on Windows).
TEST_F(BytelabWindow, TabGoesFromTheFontListThroughBothHalvesAndTheStyles) {
  // Lists both buttons of each style, 16 names in all, because this is the order of the controls
  // and not the walk of the Tab key: there an ON and OFF pair takes one stop, at the button that
  // is on, which makes 12.
  test_support::ExpectTabStops(
      *form_,
      {"box", "TBox(1)", "cmdDo(1)", "pic(1)", "TBox(2)", "cmdDo(2)", "pic(2)", "optY(0)",
       "optN(0)", "optY(1)", "optN(1)", "optY(2)", "optN(2)", "optY(3)", "optN(3)", "cmdEnd"});
}

TEST_F(BytelabWindow, WindowHasItsTitleClientSizeBorderAndColours) {
  EXPECT_EQ(window_->windowTitle(), "bytelab");
  EXPECT_EQ(form_->Caption(), "bytelab");
  // At 15 twips a pixel the design size of 10200 by 6315 comes to 680 by 421 pixels, the size
  // checked on the Qt window below.
  EXPECT_EQ(form_->PixelWidth(), 10200 / kTwipsPerPixel);
  EXPECT_EQ(form_->PixelHeight(), 6315 / kTwipsPerPixel);
  // Width() counts the two side borders on top of the client width, whereas Qt's size() leaves the
  // window frame out.
  EXPECT_EQ(form_->Width(), 10200 + 2 * forms::kFrameSideTwips);
  EXPECT_EQ(window_->size(), QSize(680, 421));
  EXPECT_EQ(form_->GetScaleMode(), forms::ScaleMode::kPixels);
  // The name is spelled with full-width letters, so retyping it in ASCII would no longer match.
  // This is the form's own font; the picture boxes have theirs, checked at the end of the test.
  EXPECT_EQ(form_->Font().Name(), "ＭＳ Ｐゴシック");
  EXPECT_FLOAT_EQ(form_->Font().Size(), 14.25f);
  EXPECT_EQ(form_->Font().Weight(), 700);
  EXPECT_EQ(form_->Font().Charset(), gdi::SHIFTJIS_CHARSET);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  // A window of fixed size has equal minimum and maximum sizes in Qt, so a difference between them
  // shows that it can be resized.
  EXPECT_NE(window_->minimumSize(), window_->maximumSize()) << "the border is sizable";

  EXPECT_EQ(forms::ResolveColor(form_->BackColor()), gdi::GetSysColor(gdi::COLOR_3DLIGHT));
  EXPECT_EQ(test_support::InkPixels(test_support::ClientPicture(*form_), QRect(0, 0, 680, 421),
                                    test_support::Rgb(kLight)),
            0)
      << "nothing is written on the window itself";
  for (int16_t half : {1, 2}) {
    const forms::Surface& pic = Pic(half);
    EXPECT_EQ(forms::ResolveColor(pic.BackColor()), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(pic.FontName(), "Microsoft Sans Serif");
    EXPECT_LT(pic.PixelWidth(), Widget("pic(" + std::to_string(half) + ")")->width())
        << "the drawing area lies inside the border";
  }
}

TEST_F(BytelabWindow, StartsWithTheSamplesTheFaceListAndTheSwitchesOff) {
  // These texts and the byte lists of StartingHexBytes() and StartingEntityBytes() describe the
  // same samples, so a change to one needs the other: &iexcl; here is 0xA1 there. Blanks count,
  // including the one that starts each text.
  EXPECT_EQ(TBox(1).Text(),
            " 20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F 20 20 49 63 68 20 77 65 69"
            " DF 20 6E 69 63 68 74 2E 20 20 20");
  EXPECT_EQ(TBox(2).Text(), " &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml;");

  auto& box = form_->Get<forms::ListBox>("box");
  const char* faces[] = {"Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
                         "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
                         "Wingdings 2",          "Wingdings 3"};
  // An assertion, so that a shorter list ends the test before the loop asks for rows it doesn't
  // have.
  ASSERT_EQ(box.ListCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(box.List(i), faces[i]);
  // -1 means that no entry is picked, which is why the text is empty too. A show in this state
  // keeps the face the picture box already has.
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
  // Qt reports no focus widget while the application has no active window, so the focus can be
  // read only after this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  EXPECT_EQ(QApplication::focusWidget(), Widget("box"));
  EXPECT_TRUE(form_->ControlNamed("box").HasFocus());
}

}  // namespace
}  // namespace bytelab_test
