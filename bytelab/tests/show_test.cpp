// Showing each half: what is painted, in which font, and what stays untouched.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>
#include <cstring>
#include <string>

#include "bytelab/tests/window_fixture.h"
#include "support/screenshots.h"

namespace bytelab_test {
namespace {

TEST_F(BytelabWindow, ShowButtonsRightAfterStartPaintTheSamplesInMicrosoftSansSerif) {
  Show(1);
  EXPECT_TRUE(HasInk(1));
  EXPECT_EQ(Picture(1), Expected(1, StartingHexBytes()));
  const gdi::LOGFONTA hexFont = LastPainterFont();
  EXPECT_STREQ(hexFont.lfFaceName, "Microsoft Sans Serif");
  EXPECT_EQ(hexFont.lfCharSet, gdi::ANSI_CHARSET);
  // A positive height is a cell height, which tells the painter's fonts from the picture box's
  // own; 14.25 points alone would be 19 pixels at 96 dpi.
  EXPECT_EQ(hexFont.lfHeight, 23);
  EXPECT_EQ(hexFont.lfWeight, 400);
  EXPECT_EQ(hexFont.lfItalic | hexFont.lfUnderline | hexFont.lfStrikeOut, 0);

  Show(2);
  const Bytes entityBytes = StartingEntityBytes();
  EXPECT_EQ(Picture(2), Expected(2, entityBytes));
  // The first byte is the blank. Without it the rest would start further left, so the pictures
  // have to differ.
  const Bytes withoutLeadingSpace(entityBytes.begin() + 1, entityBytes.end());
  EXPECT_NE(Picture(2), Expected(2, withoutLeadingSpace)) << "the leading space is painted";
  EXPECT_EQ(LastPainterFont().lfCharSet, gdi::ANSI_CHARSET);
}

TEST_F(BytelabWindow, EnterShowsTheTextAsItWasBeforeTheLineBreak) {
  // The caret sits inside a token, so a line break already in the text would spoil it.
  const struct {
    int16_t half;
    const char* inside;
    Bytes shown;
  } cases[] = {{1, "BF", StartingHexBytes()}, {2, "&eacute;", StartingEntityBytes()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.half);
    const std::string before = TBox(c.half).Text();
    // Both texts are ASCII, so the byte offset is also the number of caret steps. BF is found at
    // 28 and gives 30, right after the token; &eacute; is found at 25 and gives 27, between its
    // first e and the a.
    const int caret = int(before.find(c.inside)) + 2;
    PressEnterAt(c.half, caret);
    EXPECT_EQ(Picture(c.half), Expected(c.half, c.shown));
    const std::string after = TBox(c.half).Text();
    EXPECT_NE(after, before) << "the box then inserts the line break";
    EXPECT_EQ(after.substr(0, size_t(caret)), before.substr(0, size_t(caret)));
    // Searching from the caret on, instead of comparing the character there, accepts a line break
    // stored as CR LF as well as a lone LF.
    EXPECT_NE(after.find('\n', size_t(caret)), std::string::npos);
  }
}

TEST_F(BytelabWindow, WingdingsPickedPaintsInTheSymbolCharset) {
  PickFace("Wingdings");
  EXPECT_FALSE(HasInk(1)) << "picking alone paints nothing";
  Show(1);
  const gdi::LOGFONTA font = LastPainterFont();
  EXPECT_STREQ(font.lfFaceName, "Wingdings");
  EXPECT_EQ(font.lfCharSet, gdi::SYMBOL_CHARSET);
  EXPECT_EQ(Picture(1), Expected(1, StartingHexBytes(), {.face = "Wingdings"}));
  // The comparison above would also pass if Wingdings fell back to the default face on both sides;
  // this one would not.
  EXPECT_NE(Picture(1), Expected(1, StartingHexBytes()));

  PickFace("Symbol");
  Show(2);
  EXPECT_EQ(LastPainterFont().lfCharSet, gdi::ANSI_CHARSET) << "Symbol keeps Western letters";
  EXPECT_EQ(Picture(2), Expected(2, StartingEntityBytes(), {.face = "Symbol"}));
}

TEST_F(BytelabWindow, WithNoEntryPickedThePictureBoxKeepsItsFace) {
  PickFace("Courier New");
  Show(2);
  EXPECT_EQ(Pic(2).FontName(), "Courier New");
  // Dropping the pick doesn't reset the face: the second show finds nothing picked and leaves
  // Courier New from the first one in place.
  form_->Get<forms::ListBox>("box").SetListIndex(-1);
  Show(2);
  EXPECT_STREQ(LastPainterFont().lfFaceName, "Courier New");
  EXPECT_EQ(Picture(2), Expected(2, StartingEntityBytes(), {.face = "Courier New"}));
  EXPECT_EQ(Pic(1).FontName(), "Microsoft Sans Serif") << "the other half was never shown";
}

TEST_F(BytelabWindow, SwitchesAndFaceReachOnlyTheHalfShown) {
  Show(2);
  const QImage entityPicture = Picture(2);

  for (const char* on : {"optY(0)", "optY(1)", "optY(2)", "optY(3)"}) Click(on);
  PickFace("Times New Roman");
  EXPECT_FALSE(HasInk(1)) << "switches and list have no handlers";
  EXPECT_EQ(Picture(2), entityPicture);

  Show(1);
  const Style allOn{"Times New Roman", true, true, true, true};
  EXPECT_EQ(Picture(1), Expected(1, StartingHexBytes(), allOn));
  const gdi::LOGFONTA font = LastPainterFont();
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfItalic, 255);
  EXPECT_EQ(font.lfUnderline, 255);
  EXPECT_EQ(font.lfStrikeOut, 255);

  EXPECT_EQ(Picture(2), entityPicture) << "the other picture box keeps its picture";
  const forms::StdFont& other = Pic(2).Font();
  EXPECT_EQ(other.Name(), "Microsoft Sans Serif");
  EXPECT_FALSE(other.Bold() || other.Italic() || other.Underline() || other.Strikethrough());

  Click("optN(0)");
  EXPECT_FALSE(form_->Get<forms::OptionButton>("optY", 0).Value()) << "ON and OFF exclude";
  // Times New Roman now comes from the previous show of this half, while the switches are read
  // afresh, so only bold goes.
  form_->Get<forms::ListBox>("box").SetListIndex(-1);
  Show(1);
  EXPECT_EQ(LastPainterFont().lfWeight, 400) << "switches apply with no entry picked";
  EXPECT_EQ(Picture(1),
            Expected(1, StartingHexBytes(), {"Times New Roman", false, true, true, true}));
}

TEST_F(BytelabWindow, EmptyOrAllSpaceTextClearsAndPaintsNothing) {
  for (int16_t half : {1, 2}) {
    for (const char* text : {"", "      "}) {
      SCOPED_TRACE(std::to_string(half) + " '" + text + "'");
      // Paints something first; on a box that was blank already, the check after the clearing
      // would prove nothing.
      Show(half);
      ASSERT_TRUE(HasInk(half));
      TBox(half).SetText(text);
      Show(half);
      EXPECT_FALSE(HasInk(half));
      EXPECT_EQ(Picture(half), Expected(half, {}));
      // Leaves text with ink for the next pass, which starts by showing it. 41 and 42 are the
      // codes of A and B, so both halves show the same letters.
      TBox(half).SetText(half == 1 ? " 41 42" : "AB");
    }
  }
}

TEST_F(BytelabWindow, LeadingSpacesOfHexTextAreDropped) {
  TBox(1).SetText("     BF 43   ");
  Show(1);
  // The five blanks before BF yield no bytes, since blanks only part the hex pairs; a blank to be
  // painted is written as 20.
  EXPECT_EQ(Picture(1), Expected(1, {0xBF, 0x43}));
}

TEST_F(BytelabWindow, EndEndsAndNoHandlerRunsAfterIt) {
  // QPointer turns null when its widget is destroyed, so the test can look at both after the end,
  // whether the window was deleted or only hidden.
  QPointer<QWidget> show = Widget("cmdDo(1)");
  QPointer<QWidget> window = window_;
  Click("cmdEnd");
  EXPECT_TRUE(form_->Ended());
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  if (show) QTest::mouseClick(show, Qt::LeftButton);
  EXPECT_FALSE(HasInk(1));
}

}  // namespace
}  // namespace bytelab_test
