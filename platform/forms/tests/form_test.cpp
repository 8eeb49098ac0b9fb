// A small window with a control table, driven through its widgets as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/internal/form_impl.h"
#include "support/form_driver.h"
#include "support/ink.h"
#include "support/layout_checks.h"

namespace {

using forms::ControlKind;
using forms::ControlRow;
using forms::kNoIndex;
using test_support::FindWidget;

constexpr gdi::COLORREF kLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr forms::FontDesign kArial975{"Arial", 9.75f, 400, 0};
constexpr forms::FontDesign kArial12{"Arial", 12.0f, 400, 0};
constexpr forms::FontDesign kCourier12{"Courier New", 12.0f, 400, 0};
constexpr forms::FontDesign kGothic12{"ＭＳ Ｐゴシック", 12.0f, 400, 128};

// The text box comes before the list in the Tab order though after it in the table, so the
// order is the tab indices', not the rows'.
// clang-format off
constexpr std::array<ControlRow, 11> kControls{{
  // name     kind                        index     container cidx      caption       left  top   width height font        tab value  back
  {"Frame",   ControlKind::kFrame,         1,        "",       kNoIndex, "Switch",     300,  150,  2505, 555,  kArial975,  0,  false, kLight},
  {"optY",    ControlKind::kOptionButton,  0,        "Frame",  1,        "ON",         495,  240,  630,  240,  kArial975,  1,  false, kLight},
  {"optN",    ControlKind::kOptionButton,  0,        "Frame",  1,        "OFF",        1320, 240,  855,  255,  kArial975,  2,  true,  kLight},
  {"Frame",   ControlKind::kFrame,         2,        "",       kNoIndex, "Other",      300,  900,  2505, 555,  kArial975,  3,  false, kLight},
  {"optY",    ControlKind::kOptionButton,  1,        "Frame",  2,        "ON",         495,  240,  630,  240,  kArial975,  4,  true,  kLight},
  {"optN",    ControlKind::kOptionButton,  1,        "Frame",  2,        "OFF",        1320, 240,  855,  255,  kArial975,  5,  false, kLight},
  {"Frame1",  ControlKind::kFrame,         kNoIndex, "",       kNoIndex, "  Pick",     3300, 150,  2520, 1800, kArial975,  6,  false, kLight},
  {"box",     ControlKind::kListBox,       kNoIndex, "Frame1", kNoIndex, "",           135,  255,  2250, 1410, kGothic12,  8,  false, forms::kDefaultColor},
  {"TBox",    ControlKind::kTextBox,       1,        "",       kNoIndex, "start",      300,  2100, 5520, 900,  kCourier12, 7,  false, forms::kDefaultColor},
  {"cmdDo",   ControlKind::kCommandButton, 1,        "",       kNoIndex, "Show",       300,  3150, 1500, 495,  kArial12,   9,  false, kLight},
  {"pic",     ControlKind::kPictureBox,    1,        "",       kNoIndex, "",           2100, 3150, 3720, 600,  kArial12,   10, false, forms::kDefaultColor},
}};
// clang-format on

constexpr forms::FormDesign kWindow{
    .title = "forms test",
    .clientWidth = 6300,
    .clientHeight = 3900,
    .border = forms::BorderStyle::kFixedSingle,
    .backColor = kLight,
    .font = {"ＭＳ Ｐゴシック", 15.75f, 400, 128},
    .icon = "",
};

// What the table says each control must look like, read from the table itself: a second copy
// could only agree with it.
struct ExpectedTable {
  std::vector<std::string> containers;  // the containers' object names, kept for the rows
  std::vector<test_support::ExpectedControl> rows;
};

ExpectedTable ExpectedFrom(std::span<const ControlRow> table) {
  ExpectedTable expected;
  expected.containers.reserve(table.size());
  for (const ControlRow& row : table) {
    expected.containers.push_back(
        row.container.empty()
            ? std::string()
            : test_support::ObjectName(row.container, row.containerIndex).toStdString());
  }
  for (size_t i = 0; i < table.size(); ++i) {
    const ControlRow& row = table[i];
    const bool option = row.kind == ControlKind::kOptionButton;
    expected.rows.push_back({row.name.data(), row.index, expected.containers[i].c_str(),
                             row.caption.data(), row.left, row.top, row.width, row.height,
                             row.font.name.data(), row.font.size, row.font.charset, row.tabIndex,
                             option ? int(row.value) : -1, row.backColor});
  }
  return expected;
}

// The test window: records every event it gets.
class TestForm : public forms::Form {
 public:
  TestForm() : TestForm(kWindow) {}
  explicit TestForm(const forms::FormDesign& design) : Form(design, kControls) {
    for (const char* name : {"optY", "optN", "box", "cmdDo"}) {
      OnClick(name, [this, name](int16_t index) {
        clicks.push_back(std::string(name) + "(" + std::to_string(index) + ")");
      });
    }
    OnKeyPress("TBox", [this](int16_t index, int16_t& keyAscii) {
      keys.push_back(keyAscii);
      textAtKey.push_back(Get<forms::TextBox>("TBox", index).Text());
      if (keyAscii == 'x') keyAscii = 0;    // swallowed
      if (keyAscii == 'a') keyAscii = 'b';  // changed
    });
  }

  void Form_Load() override {
    SetScaleMode(forms::ScaleMode::kPixels);
    auto& box = Get<forms::ListBox>("box");
    for (const char* entry : {"Arial", "Symbol", "Wingdings"}) box.AddItem(entry);
    ++loads;
  }

  int loads = 0;
  std::vector<std::string> clicks;
  std::vector<int16_t> keys;
  std::vector<std::string> textAtKey;
};

class FormTest : public test_support::LoadedWindow<TestForm> {
 protected:
  QWidget* Widget(const char* objectName) const {
    QWidget* widget = FindWidget(form, objectName);
    EXPECT_NE(widget, nullptr) << objectName;
    return widget;
  }
  void Click(const char* objectName) { test_support::Click(form, objectName); }
  QListWidget* List() const { return FindWidget<QListWidget>(form, "box"); }
  QPlainTextEdit* Box() const { return FindWidget<QPlainTextEdit>(form, "TBox(1)"); }
};

TEST_F(FormTest, TheTableBecomesTheWindow) {
  const test_support::ExpectedWindow expected{"forms test",      6300,   3900, kLight,
                                              "ＭＳ Ｐゴシック", 15.75f, 128};
  const ExpectedTable table = ExpectedFrom(kControls);
  test_support::ExpectLayout(form, expected, table.rows);
  EXPECT_EQ(form.loads, 1);
  form.Load();
  EXPECT_EQ(form.loads, 1) << "a form loads once";
  EXPECT_EQ(form.Height(), 3900 + 345 + 60);
  EXPECT_EQ(form.Get<forms::TextBox>("TBox", 1).Text(), "start");
  EXPECT_EQ(QFontInfo(Widget("box")->font()).pixelSize(), 16);
}

TEST_F(FormTest, EveryControlHasItsNameForScreenReaders) {
  EXPECT_EQ(Widget("cmdDo(1)")->accessibleName(), "Show");
  EXPECT_EQ(Widget("box")->accessibleName(), "Pick") << "the frame around it";
  EXPECT_EQ(Widget("optY(1)")->accessibleName(), "Other ON");
  EXPECT_EQ(Widget("Frame1")->accessibleName(), "Pick");
  EXPECT_EQ(Widget("TBox(1)")->accessibleName(), "TBox(1)") << "no caption and no frame";
  EXPECT_EQ(Widget("pic(1)")->accessibleName(), "Picture") << "a name in words, not pic(1)";
  EXPECT_EQ(form.ControlNamed("optY", 1).ObjectName(), "optY(1)");
  EXPECT_EQ(form.ControlNamed("box").ObjectName(), "box");
  EXPECT_THROW(form.ControlNamed("optY", 7), std::out_of_range);
}

TEST_F(FormTest, TheFirstControlThatTakesTheFocusHasIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Frame(1) comes first but takes no focus; its option group does, at its selected button.
  EXPECT_TRUE(Widget("optN(0)")->hasFocus());
  EXPECT_TRUE(form.ControlNamed("optN", 0).HasFocus());
  form.ControlNamed("box").SetFocus();
  EXPECT_TRUE(Widget("box")->hasFocus());
}

TEST_F(FormTest, OptionButtonsExcludeEachOtherWithinTheirFrame) {
  auto& onFirst = form.Get<forms::OptionButton>("optY", 0);
  auto& offFirst = form.Get<forms::OptionButton>("optN", 0);
  auto& onSecond = form.Get<forms::OptionButton>("optY", 1);
  Click("optY(0)");
  EXPECT_TRUE(onFirst.Value());
  EXPECT_FALSE(offFirst.Value());
  EXPECT_TRUE(onSecond.Value()) << "the other frame keeps its choice";
  EXPECT_EQ(form.clicks, std::vector<std::string>{"optY(0)"});

  Click("optY(0)");  // already selected: a click all the same
  EXPECT_TRUE(onFirst.Value());
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"optY(0)", "optY(0)"}));
  Click("optN(0)");
  EXPECT_FALSE(onFirst.Value());
  EXPECT_EQ(form.clicks.back(), "optN(0)");

  // The program may select one, or clear all, without events.
  onFirst.SetValue(true);
  EXPECT_FALSE(offFirst.Value());
  onFirst.SetValue(false);
  EXPECT_FALSE(onFirst.Value() || offFirst.Value());
  EXPECT_EQ(form.clicks.size(), size_t(3));
  Click("optN(0)");
  EXPECT_TRUE(offFirst.Value());

  // The arrow keys move the choice within the frame, and that is a click too.
  const size_t before = form.clicks.size();
  Widget("optN(0)")->setFocus();
  QTest::keyClick(Widget("optN(0)"), Qt::Key_Left);
  EXPECT_TRUE(onFirst.Value());
  EXPECT_FALSE(offFirst.Value());
  ASSERT_EQ(form.clicks.size(), before + 1);
  EXPECT_EQ(form.clicks.back(), "optY(0)");
  EXPECT_TRUE(onSecond.Value());
}

TEST_F(FormTest, AListStartsEmptyAndEverySelectionIsAClick) {
  auto& box = form.Get<forms::ListBox>("box");
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(box.ListCount(), 3);
  EXPECT_EQ(box.List(2), "Wingdings");
  EXPECT_EQ(box.List(3), "");

  test_support::ClickListEntry(form, "box", 1);
  EXPECT_EQ(box.ListIndex(), 1);
  EXPECT_EQ(box.Text(), "Symbol");
  EXPECT_EQ(form.clicks, std::vector<std::string>{"box(-1)"});
  test_support::ClickListEntry(form, "box", 1);  // the same entry again: no change
  EXPECT_EQ(form.clicks.size(), size_t(1));
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    List()->visualRect(List()->model()->index(1, 0)).center());
  EXPECT_EQ(box.ListIndex(), 1) << "the user cannot clear the selection";

  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(box.Text(), "Wingdings");
  EXPECT_EQ(form.clicks.size(), size_t(2));
  box.SetListIndex(0);
  EXPECT_EQ(box.Text(), "Arial");
  EXPECT_EQ(form.clicks.size(), size_t(3));
  box.SetListIndex(17);  // no such entry
  EXPECT_EQ(box.ListIndex(), 0);
}

TEST_F(FormTest, TheFirstArrowKeySelectsTheFirstEntry) {
  auto& box = form.Get<forms::ListBox>("box");
  box.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(box.ListIndex(), -1);
  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(box.ListIndex(), 0);
  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(box.ListIndex(), 1);
  EXPECT_EQ(form.clicks.size(), size_t(2));
}

TEST_F(FormTest, AListShowsWholeEntriesOneTextCellHigh) {
  auto& box = form.Get<forms::ListBox>("box");
  QListWidget* list = List();
  const int entry = test_support::LayerCellHeight(box.ControlFont());
  test_support::ExpectWholeEntries(box, *list);
  EXPECT_EQ(box.Height(), list->height() * forms::kTwipsPerPixel) << "the height it shows";
  // Each entry's text starts in its own cell, at the same place in each: the capitals that
  // begin the three entries reach up to one line of pixels, near the top of the cell. (Below the
  // cell a stand-in face's descenders may reach a pixel further than the real face's.)
  const QImage entries = test_support::Grab(list->viewport());
  const QRgb base = test_support::Rgb(forms::SystemColor(gdi::COLOR_WINDOW));
  const auto inkTop = [&](int row) {
    const QRect cell(0, row * entry, entries.width(), entry);
    const QRect ink = test_support::InkBounds(entries.copy(cell), base);
    return ink.isNull() ? -entry : ink.top();  // no text in the cell at all
  };
  EXPECT_GE(inkTop(0), 0);
  EXPECT_LT(inkTop(0), entry / 2);
  for (int row = 1; row < 3; ++row) EXPECT_NEAR(inkTop(row), inkTop(0), 1) << row;

  // As many entries as fit show without a scroll bar; one more brings it.
  const int fit = list->viewport()->height() / entry;
  while (box.ListCount() < fit) box.AddItem("more");
  QCoreApplication::processEvents();
  test_support::ExpectWholeEntries(box, *list);
  EXPECT_FALSE(list->verticalScrollBar()->isVisible());
  box.AddItem("one too many");
  QCoreApplication::processEvents();
  test_support::ExpectWholeEntries(box, *list);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());

  // Another font: the entries follow its cell, and the box rounds anew from its table height.
  box.ControlFont().SetSize(20);
  QCoreApplication::processEvents();
  EXPECT_NE(test_support::LayerCellHeight(box.ControlFont()), entry);
  test_support::ExpectWholeEntries(box, *list);
  EXPECT_GT(list->height(), 94 - test_support::LayerCellHeight(box.ControlFont()));
}

TEST_F(FormTest, EnterClicksTheFocusedButtonAsSpaceDoes) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  using test_support::PressKey;
  form.ControlNamed("cmdDo", 1).SetFocus();
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Enter);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"cmdDo(1)", "cmdDo(1)", "cmdDo(1)"}));

  // With the focus elsewhere no button is the default one.
  for (const auto& [name, index] : {std::pair{"box", kNoIndex}, std::pair{"optN", int16_t(0)}}) {
    form.ControlNamed(name, index).SetFocus();
    PressKey(Qt::Key_Return);
  }
  EXPECT_EQ(form.clicks.size(), size_t(3));

  // A multi-line text box keeps Enter: its KeyPress, then the line break.
  form.ControlNamed("TBox", 1).SetFocus();
  Box()->moveCursor(QTextCursor::End);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(form.keys, std::vector<int16_t>{13});
  EXPECT_EQ(form.Get<forms::TextBox>("TBox", 1).Text(), "start\r\n");
  EXPECT_EQ(form.clicks.size(), size_t(3));
}

TEST_F(FormTest, TabEntersAnOptionGroupAtItsSelectedButton) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  using test_support::FocusedName;
  using test_support::PressKey;
  // Shift+Tab comes from the keyboard as Backtab.
  const auto tabs = [](Qt::KeyboardModifiers modifiers, int count) {
    QStringList visited;
    for (int i = 0; i < count; ++i) {
      PressKey(modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
      visited << FocusedName();
    }
    return visited;
  };
  // Frame(1) holds ON and OFF with OFF selected, Frame(2) ON and OFF with ON selected.
  form.ControlNamed("cmdDo", 1).SetFocus();
  // The picture box is a Tab stop too, as on Windows.
  EXPECT_EQ(tabs(Qt::NoModifier, 6),
            (QStringList{"pic(1)", "optN(0)", "optY(1)", "TBox(1)", "box", "cmdDo(1)"}));
  EXPECT_EQ(tabs(Qt::ShiftModifier, 6),
            (QStringList{"box", "TBox(1)", "optY(1)", "optN(0)", "pic(1)", "cmdDo(1)"}));

  // Inside a group the arrows move and select; the next Tab leaves the group, and coming back
  // lands on the new choice.
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Left);
  EXPECT_EQ(FocusedName(), "optY(0)");
  EXPECT_TRUE(form.Get<forms::OptionButton>("optY", 0).Value());
  EXPECT_EQ(tabs(Qt::NoModifier, 1), QStringList{"optY(1)"});
  EXPECT_EQ(tabs(Qt::ShiftModifier, 1), QStringList{"optY(0)"});

  // With no button selected, the group's first one is its stop.
  form.Get<forms::OptionButton>("optY", 0).SetValue(false);
  form.ControlNamed("cmdDo", 1).SetFocus();
  EXPECT_EQ(tabs(Qt::NoModifier, 3), (QStringList{"pic(1)", "optY(0)", "optY(1)"}));
}

// The arrows go round an option group as Windows' dialog manager does: every arrow moves to the
// next or previous button, wrapping at either end, so in a group of two each press moves to the
// other button and selects it with its Click.
TEST_F(FormTest, ArrowsGoRoundTheOptionGroupSelectingAsTheyMove) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  using test_support::FocusedName;
  using test_support::PressKey;
  auto& onFirst = form.Get<forms::OptionButton>("optY", 0);
  Widget("optN(0)")->setFocus();
  const struct {
    Qt::Key key;
    const char* lands;
  } presses[] = {{Qt::Key_Right, "optY(0)"}, {Qt::Key_Right, "optN(0)"}, {Qt::Key_Down, "optY(0)"},
                 {Qt::Key_Down, "optN(0)"},  {Qt::Key_Left, "optY(0)"},  {Qt::Key_Left, "optN(0)"},
                 {Qt::Key_Up, "optY(0)"},    {Qt::Key_Up, "optN(0)"}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.lands);
    const size_t before = form.clicks.size();
    PressKey(press.key);
    EXPECT_EQ(FocusedName(), press.lands);
    EXPECT_EQ(onFirst.Value(), std::string(press.lands) == "optY(0)");
    ASSERT_EQ(form.clicks.size(), before + 1);
    EXPECT_EQ(form.clicks.back(), press.lands);
  }
  EXPECT_TRUE(form.Get<forms::OptionButton>("optY", 1).Value()) << "the other group is untouched";
}

// The focused command button is the default one and carries BS_DEFPUSHBUTTON's outer frame; the
// frame leaves with the focus.
TEST_F(FormTest, TheFocusedButtonHasTheDefaultFrame) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const QRgb frame = test_support::Rgb(gdi::GetSysColor(gdi::COLOR_WINDOWFRAME));
  QWidget* button = Widget("cmdDo(1)");
  Widget("box")->setFocus();
  EXPECT_FALSE(test_support::RingIs(test_support::Grab(button), frame));
  button->setFocus();
  EXPECT_TRUE(test_support::RingIs(test_support::Grab(button), frame));
  Widget("TBox(1)")->setFocus();
  EXPECT_FALSE(test_support::RingIs(test_support::Grab(button), frame));
}

// Focus cues are the dotted rectangle, shown once the keyboard has been used in the window.
TEST_F(FormTest, FocusCuesAppearOnceTheKeyboardIsUsed) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  using test_support::DottedRectangleAdded;
  using test_support::Grab;
  QWidget* button = Widget("cmdDo(1)");
  form.ControlNamed("cmdDo", 1).SetFocus();
  const QImage unused = Grab(button);
  test_support::Click(form, "cmdDo(1)");
  EXPECT_EQ(Grab(button), unused) << "a mouse click is not the keyboard";

  test_support::PressKey(Qt::Key_Shift);
  const QRect cue = DottedRectangleAdded(unused, Grab(button));
  ASSERT_FALSE(cue.isNull()) << "a dotted rectangle appears on the focused button";
  // The focused button is the default one: its 3-D edge lies inside the default frame's pixel.
  const QRect insideEdge = button->rect().adjusted(3, 3, -3, -3);
  EXPECT_TRUE(insideEdge.contains(cue)) << "inside the 3-D edge";
  const QImage shown = Grab(button);
  const QRgb face = test_support::Rgb(kLight);
  EXPECT_GT(test_support::InkPixels(shown, cue.adjusted(1, 1, -1, -1), face), 0);
  EXPECT_EQ(test_support::InkPixels(shown, insideEdge, face),
            test_support::InkPixels(shown, cue, face))
      << "the caption lies inside the cue";

  // The list: round its first entry while none is selected, then round the selected one.
  QListWidget* list = List();
  const QImage listUnfocused = Grab(list);
  form.ControlNamed("box").SetFocus();
  const int entry = test_support::LayerCellHeight(form.ControlNamed("box").ControlFont());
  const QPoint inner = list->viewport()->pos();
  EXPECT_EQ(DottedRectangleAdded(listUnfocused, Grab(list)),
            QRect(inner, QSize(list->viewport()->width(), entry)));
  form.Get<forms::ListBox>("box").SetListIndex(2);
  const QRect third = list->visualRect(list->model()->index(2, 0)).translated(inner);
  form.ControlNamed("TBox", 1).SetFocus();
  const QImage selectedUnfocused = Grab(list);
  form.ControlNamed("box").SetFocus();
  EXPECT_EQ(DottedRectangleAdded(selectedUnfocused, Grab(list)),
            QRect(third.left(), third.top(), list->viewport()->width(), entry));

  // An option button: round its caption, clear of the round indicator.
  QWidget* option = Widget("optY(1)");
  const QImage optionUnfocused = Grab(option);
  form.ControlNamed("optY", 1).SetFocus();
  const QRect caption = DottedRectangleAdded(optionUnfocused, Grab(option));
  ASSERT_FALSE(caption.isNull());
  EXPECT_GT(caption.left(), option->height() / 2) << "right of the indicator";
  EXPECT_GT(test_support::InkPixels(Grab(option), caption.adjusted(1, 1, -1, -1),
                                    test_support::Rgb(kLight)),
            0);
}

TEST_F(FormTest, AKeyReachesItsHandlerBeforeTheBoxInsertsIt) {
  auto& text = form.Get<forms::TextBox>("TBox", 1);
  Box()->setFocus();
  Box()->moveCursor(QTextCursor::End);
  QTest::keyClick(Box(), Qt::Key_Return);
  ASSERT_EQ(form.keys, std::vector<int16_t>{13});
  EXPECT_EQ(form.textAtKey.back(), "start") << "the line break is not in yet";
  EXPECT_EQ(text.Text(), "start\r\n");

  QTest::keyClicks(Box(), "kx");
  EXPECT_EQ(form.keys, (std::vector<int16_t>{13, 'k', 'x'}));
  EXPECT_EQ(form.textAtKey.back(), "start\r\nk");
  EXPECT_EQ(text.Text(), "start\r\nk") << "a key zeroed by the handler is swallowed";
  QTest::keyClick(Box(), Qt::Key_A);
  EXPECT_EQ(text.Text(), "start\r\nkb") << "a key changed by the handler is the new one";

  // Keys that make no character do not reach the handler.
  QTest::keyClick(Box(), Qt::Key_Left);
  QTest::keyClick(Box(), Qt::Key_Delete);
  EXPECT_EQ(form.keys.size(), size_t(4));
  QTest::keyClick(Box(), Qt::Key_Backspace);
  EXPECT_EQ(form.keys.back(), 8);
  EXPECT_EQ(text.Text(), "start\r\n");
}

TEST_F(FormTest, TextWithLineBreaksReadsAsTheRuntimeWritesIt) {
  auto& text = form.Get<forms::TextBox>("TBox", 1);
  text.SetText("one\r\ntwo\nthree\tend 日本");
  EXPECT_EQ(Box()->toPlainText(), "one\ntwo\nthree\tend 日本");
  EXPECT_EQ(text.Text(), "one\r\ntwo\r\nthree\tend 日本");
}

TEST_F(FormTest, EndStopsEveryHandler) {
  form.OnClick("cmdDo", [this](int16_t) {
    form.clicks.push_back("end");
    form.End();
  });
  Click("cmdDo(1)");
  EXPECT_TRUE(form.Ended());
  EXPECT_FALSE(window->isVisible());
  form.Get<forms::ListBox>("box").SetListIndex(1);
  QTest::keyClick(Box(), Qt::Key_Return);
  form.Show();
  EXPECT_FALSE(window->isVisible()) << "an ended program shows nothing";
  EXPECT_EQ(form.clicks, std::vector<std::string>{"end"});
  EXPECT_TRUE(form.keys.empty());
}

TEST_F(FormTest, ClosingTheWindowEndsTheProgram) {
  QWidget* button = Widget("cmdDo(1)");
  window->close();
  EXPECT_TRUE(form.Ended());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(form.clicks.empty());
}

TEST_F(FormTest, TheEventLoopRunsUntilTheProgramEnds) {
  forms::FormDesign design = kWindow;
  design.title = "program";  // a window of its own beside the fixture's
  TestForm program(design);
  program.OnClick("cmdDo", [&](int16_t) { program.End(); });
  QTimer::singleShot(0, [&] { test_support::Click(program, "cmdDo(1)"); });
  EXPECT_EQ(forms::internal::RunForm(program), 0);
  EXPECT_TRUE(program.Ended());
  EXPECT_EQ(program.loads, 1);
}

TEST_F(FormTest, PositionsAreInTheWindowScaleAndTwipsInFrames) {
  auto& button = form.Get<forms::CommandButton>("cmdDo", 1);
  auto& option = form.Get<forms::OptionButton>("optN", 0);
  EXPECT_EQ(button.Left(), 20);
  EXPECT_EQ(button.Top(), 210);
  EXPECT_EQ(button.Width(), 100);
  EXPECT_EQ(option.Left(), 1320) << "frames have no scale of their own";
  button.SetLeft(45);
  EXPECT_EQ(Widget("cmdDo(1)")->x(), 45);
  EXPECT_EQ(button.Left(), 45);
  form.SetScaleMode(forms::ScaleMode::kTwips);
  EXPECT_EQ(button.Left(), 675);
  button.SetLeft(300);
  EXPECT_EQ(Widget("cmdDo(1)")->x(), 20);
}

TEST_F(FormTest, WidthIsTheOuterWidthInTwips) {
  EXPECT_EQ(form.Width(), 6300 + 120);
  form.SetWidth(7320);
  EXPECT_EQ(form.Width(), 7320);
  EXPECT_EQ(window->width(), 480);
  EXPECT_EQ(form.PixelWidth(), 480);
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "still not resizable";
  form.SetWidth(6420);
  EXPECT_EQ(window->width(), 420);
  form.SetWidth(-5);  // nothing left of the client area
  EXPECT_EQ(form.PixelWidth(), 0);
}

TEST_F(FormTest, ASizableWindowHasMinimizeAndMaximizeBoxes) {
  forms::FormDesign design = kWindow;
  design.title = "sizable";
  design.border = forms::BorderStyle::kSizable;
  TestForm sizable(design);
  sizable.Load();
  QWidget* top = test_support::WindowOf(sizable);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NE(top->minimumSize(), top->maximumSize());
  EXPECT_EQ(top->size(), QSize(420, 260));

  // The user makes it larger: the painting stays, the new part is in the back colour.
  sizable.SetCurrentX(5);
  sizable.SetCurrentY(5);
  sizable.Print("Kept");
  const QImage before = test_support::ClientPicture(sizable);
  top->resize(500, 300);
  QTest::qWait(0);
  EXPECT_EQ(sizable.PixelWidth(), 500);
  EXPECT_EQ(sizable.Width(), 500 * 15 + 120);
  const QImage after = test_support::ClientPicture(sizable);
  EXPECT_TRUE(test_support::SameRegion(after, before, before.rect()));
  EXPECT_EQ(test_support::InkPixels(after, QRect(420, 0, 80, 300), test_support::Rgb(kLight)), 0);
}

// What a surface holds is what its widget shows: the window under its controls, a picture box
// inside its border.
TEST_F(FormTest, WidgetsShowTheirBackingImages) {
  form.SetForeColor(0x0000FF);
  form.SetCurrentX(25);
  form.SetCurrentY(110);
  form.Print("Window");
  auto& pic = form.Get<forms::PictureBox>("pic", 1);
  EXPECT_EQ(pic.PixelWidth(), 248 - 4);
  EXPECT_EQ(pic.PixelHeight(), 40 - 4);
  EXPECT_EQ(pic.BackColor(), forms::SystemColor(gdi::COLOR_BTNFACE));
  pic.SetCurrentX(3);
  pic.SetCurrentY(3);
  pic.Print("Picture");

  window->hide();  // covered and uncovered
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage client = test_support::ClientPicture(form);
  const QRect printed(25, 110, 100, 20);  // clear of every control
  EXPECT_GT(test_support::InkPixels(client, printed, test_support::Rgb(kLight)), 0);
  EXPECT_TRUE(test_support::SameRegion(shown, client, printed));

  const QImage picture = test_support::ClientPicture(pic);
  QWidget* area = Widget("pic(1)");
  const QImage inside = area->grab()
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32)
                            .copy(QRect(2, 2, pic.PixelWidth(), pic.PixelHeight()));
  EXPECT_GT(test_support::InkPixels(picture, picture.rect(), test_support::Rgb(pic.BackColor())),
            0);
  EXPECT_EQ(inside, picture);
}

}  // namespace
