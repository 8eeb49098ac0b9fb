// The window driven with the keyboard alone, as a user without a mouse would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "bytelab/tests/window_fixture.h"
#include "support/form_driver.h"

namespace bytelab_test {
namespace {

using test_support::FocusedName;
using test_support::PressKey;

TEST_F(BytelabWindow, TabToTheShowButtonAndEnterShows) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  const std::string typed = TBox(1).Text();
  PressKey(Qt::Key_Tab);  // from the font list, which has the focus at start
  EXPECT_EQ(FocusedName(), "TBox(1)");
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "cmdDo(1)");
  EXPECT_FALSE(HasInk(1));
  PressKey(Qt::Key_Return);
  EXPECT_EQ(Picture(1), Expected(1, StartingHexBytes()));
  EXPECT_EQ(TBox(1).Text(), typed) << "Enter on the button types nothing into the box";
}

// Each switch is one Tab stop, at the choice it holds; the arrows change it, and the next show
// paints with it.
TEST_F(BytelabWindow, EachSwitchIsOneTabStopAtItsChoice) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QStringList visited;
  for (int i = 0; i < 12; ++i) {
    PressKey(Qt::Key_Tab);
    visited << FocusedName();
  }
  EXPECT_EQ(visited, (QStringList{"TBox(1)", "cmdDo(1)", "pic(1)", "TBox(2)", "cmdDo(2)", "pic(2)",
                                  "optN(0)", "optN(1)", "optN(2)", "optN(3)", "cmdEnd", "box"}));

  for (int i = 0; i < 7; ++i) PressKey(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "optN(0)");
  PressKey(Qt::Key_Left);
  EXPECT_EQ(FocusedName(), "optY(0)");
  EXPECT_TRUE(form_->Get<forms::OptionButton>("optY", 0).Value());
  EXPECT_FALSE(HasInk(1)) << "a switch paints nothing by itself";
  for (int i = 0; i < 5; ++i) PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusedName(), "cmdDo(1)");
  PressKey(Qt::Key_Space);
  EXPECT_EQ(Picture(1), Expected(1, StartingHexBytes(), Style{.bold = true}));
}

// A click in a picture box puts it in the tab order's place: Tab goes on to the next stop
// after it, Shift+Tab back to the one before it, not to the first or last stop of the window.
TEST_F(BytelabWindow, TabAfterAClickInAPictureBoxGoesToTheStopAfterIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  test_support::Click(*form_, "pic(1)");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "TBox(2)");
  test_support::Click(*form_, "pic(2)");
  PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), "cmdDo(2)");
}

// The sentence box hides its selection once the focus leaves it, as a Windows edit box does,
// and shows it again when the focus comes back.
TEST_F(BytelabWindow, TheSentenceBoxHidesItsSelectionAfterAClickOnShow) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  auto* box = test_support::FindWidget<QPlainTextEdit>(*form_, "TBox(2)");
  ASSERT_NE(box, nullptr);
  const QRgb highlight = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const auto highlighted = [&] {
    const QImage picture = box->viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == highlight;
    return count;
  };
  box->setFocus();
  box->selectAll();
  ASSERT_GT(highlighted(), 0) << "the selection shows while the box has the focus";
  Show(2);
  ASSERT_EQ(FocusedName(), "cmdDo(2)");
  EXPECT_EQ(highlighted(), 0);
  EXPECT_TRUE(box->textCursor().hasSelection()) << "hidden, not lost";
  box->setFocus();
  EXPECT_GT(highlighted(), 0);
}

// Arial's text cell at 11.25 pt is 17 pixels: the ten faces fill the box's inside exactly.
TEST_F(BytelabWindow, TheFontListShowsAllTenFacesWithoutAScrollBar) {
  auto* list = test_support::FindWidget<QAbstractItemView>(*form_, "box");
  ASSERT_NE(list, nullptr);
  test_support::ExpectWholeEntries(form_->ControlNamed("box"), *list);
  EXPECT_FALSE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(list->indexAt(QPoint(1, list->viewport()->height() - 1)).row(), 9);
}

// Data on the clipboard that lists text but gives none, as when the program that copied has
// exited between the listing and the paste.
class OwnerGone : public QMimeData {
 public:
  QStringList formats() const override { return {QStringLiteral("text/plain")}; }
  bool hasFormat(const QString& format) const override { return formats().contains(format); }

 protected:
  QVariant retrieveData(const QString&, QMetaType) const override { return {}; }
};

struct PasteCase {
  const char* label;
  std::function<QMimeData*()> offered;
  std::string pasted;
};

// Ctrl+V pastes plain text at the caret; with nothing to paste it leaves the box as it was
// (Qt's own paste crashed on an empty clipboard).
TEST_F(BytelabWindow, CtrlVPastesTextAndNothingFromAClipboardWithoutText) {
  const PasteCase cases[] = {
      {"an empty clipboard", [] { return new QMimeData; }, ""},
      {"an owner that has gone", [] { return new OwnerGone; }, ""},
      {"a picture only",
       [] {
         auto* data = new QMimeData;
         data->setImageData(QImage(4, 4, QImage::Format_RGB32));
         return data;
       },
       ""},
      {"plain text",
       [] {
         auto* data = new QMimeData;
         data->setText(QStringLiteral("BF 43"));
         return data;
       },
       "BF 43"},
  };
  auto* box = Widget("TBox(1)");
  ASSERT_NE(box, nullptr);
  for (const PasteCase& paste : cases) {
    SCOPED_TRACE(paste.label);
    TBox(1).SetText("");
    QGuiApplication::clipboard()->setMimeData(paste.offered());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(TBox(1).Text(), paste.pasted);
  }
  QGuiApplication::clipboard()->clear();
}

}  // namespace
// A picture box that has the focus from the keyboard shows the dotted rectangle inside its
// border, round what it shows.
TEST_F(BytelabWindow, APictureBoxWithTheFocusShowsTheDottedRectangle) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  Click("cmdDo(1)");
  QWidget* picture = test_support::FindWidget(*form_, "pic(1)");
  ASSERT_NE(picture, nullptr);
  const QImage before = test_support::Grab(picture);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "pic(1)");
  const QRect cue = test_support::DottedRectangleAdded(before, test_support::Grab(picture));
  ASSERT_FALSE(cue.isNull()) << "a dotted rectangle, and nothing else, appeared";
  const auto* frame = qobject_cast<QFrame*>(picture);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->contentsRect().contains(cue)) << "inside the sunken border";
  EXPECT_GT(cue.width(), frame->contentsRect().width() - 5);
}

}  // namespace bytelab_test
