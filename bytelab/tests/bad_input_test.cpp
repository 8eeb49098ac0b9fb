// Input a user should not type but can: the window keeps working and shows what the core makes
// of it, within the room of each half.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <string>

#include "bytelab/tests/window_fixture.h"
#include "core/byte_sequence.h"
#include "core/entity_decoder.h"
#include "core/entity_table.h"
#include "core/hex_parser.h"
#include "platform/forms/runtime.h"

namespace bytelab_test {
namespace {

Bytes HexBytesOf(const std::string& text, int32_t room) {
  core::ByteSequence bytes(room);
  int32_t count = 0;
  core::ParseHexBytes(bytes, count, forms::Trim(text));
  return Bytes(bytes.Element1(), bytes.Element1() + count);
}

Bytes EntityBytesOf(const std::string& text, int32_t room) {
  core::EntityTable table;
  core::BuildEntityTable(table);
  core::ByteSequence bytes(room);
  int32_t count = 0;
  core::DecodeEntityText(bytes, count, forms::RTrim(text), table);
  return Bytes(bytes.Element1(), bytes.Element1() + count);
}

class BytelabBadInput : public BytelabWindow {
 protected:
  // Replaces the box's text by pasting, as a user would with the keyboard.
  void Paste(int16_t half, const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QWidget* box = Widget("TBox(" + std::to_string(half) + ")");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }
};

std::string Repeated(const std::string& piece, size_t totalBytes) {
  std::string text;
  text.reserve(totalBytes + piece.size());
  while (text.size() < totalBytes) text += piece;
  return text;
}

TEST_F(BytelabBadInput, AMegabytePastedIsShownWithinTheRoomOfEachHalf) {
  constexpr size_t kMegabyte = 1 << 20;
  Paste(1, Repeated("41 ", kMegabyte));
  ASSERT_GE(TBox(1).Text().size(), kMegabyte);
  Show(1);
  EXPECT_EQ(Picture(1), Expected(1, Bytes(200, 'A')));

  Paste(2, Repeated("&eacute;&ntilde; ", kMegabyte));
  ASSERT_GE(TBox(2).Text().size(), kMegabyte);
  Show(2);
  Bytes decoded;
  while (decoded.size() < 1000) decoded.insert(decoded.end(), {0xE9, 0xF1, ' '});
  decoded.resize(1000);
  EXPECT_EQ(Picture(2), Expected(2, decoded));
  EXPECT_EQ(HexBytesOf(TBox(1).Text(), 200).size(), 200u);
}

// One unbroken run of a megabyte is the text box's worst case: it must still be taken and
// shown, not laid out for minutes.
TEST_F(BytelabBadInput, AMegabyteWithoutASpaceIsTakenAndShown) {
  Paste(2, Repeated("&eacute;", 1 << 20));
  ASSERT_EQ(TBox(2).Text().size(), size_t(1) << 20);
  Show(2);
  EXPECT_EQ(Picture(2), Expected(2, Bytes(1000, 0xE9)));
}

// The same run assigned by the program, and pasted after the text the box already holds: Qt
// empties a box before it takes an assigned text, and lays the new text out before it tells
// of the change, so each way in must find the box ready for a long line.
TEST_F(BytelabBadInput, AMegabyteWithoutASpaceAssignedOrAppendedIsTaken) {
  const std::string megabyte = Repeated("&eacute;", 1 << 20);
  TBox(2).SetText(megabyte);
  ASSERT_EQ(TBox(2).Text(), megabyte);
  Show(2);
  EXPECT_EQ(Picture(2), Expected(2, Bytes(1000, 0xE9)));

  TBox(2).SetText("&ntilde;");
  QApplication::clipboard()->setText(QString::fromStdString(megabyte));
  QWidget* box = Widget("TBox(2)");
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(TBox(2).Text(), "&ntilde;" + megabyte);
  Show(2);
  Bytes shown(1000, 0xE9);
  shown.front() = 0xF1;
  EXPECT_EQ(Picture(2), Expected(2, shown));
}

TEST_F(BytelabBadInput, TabsLineBreaksAndJapaneseShowWhatTheCoreReads) {
  const std::string hex = "BF\t43 48\n49 \xE6\x97\xA5\xE6\x9C\xAC 4A\t 0x4B 4C";
  const std::string entities =
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\tQu&eacute;\ntal \xEF\xBD\xB6\xC3\xA9 &bogus; &";
  TBox(1).SetText(hex);
  TBox(2).SetText(entities);
  Show(1);
  Show(2);
  // The boxes give line breaks back as CR LF; the core reads what the box gives.
  EXPECT_EQ(Picture(1), Expected(1, HexBytesOf(TBox(1).Text(), 200)));
  EXPECT_EQ(Picture(2), Expected(2, EntityBytesOf(TBox(2).Text(), 1000)));
  EXPECT_TRUE(HasInk(1));
  EXPECT_TRUE(HasInk(2));
}

TEST_F(BytelabBadInput, EnterManyTimesInARowShowsEachTime) {
  for (int16_t half : {1, 2}) {
    SCOPED_TRACE(half);
    QWidget* box = Widget("TBox(" + std::to_string(half) + ")");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 100; ++i) QTest::keyClick(box, Qt::Key_Return);
    const std::string text = TBox(half).Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100);
    // The last show saw the text without the line break that its Enter then inserted.
    ASSERT_TRUE(text.ends_with('\n'));
    const std::string shown = text.substr(0, text.size() - (text.ends_with("\r\n") ? 2 : 1));
    const Bytes shownLast = half == 1 ? HexBytesOf(shown, 200) : EntityBytesOf(shown, 1000);
    EXPECT_EQ(Picture(half), Expected(half, shownLast));
  }
}

TEST_F(BytelabBadInput, EveryButtonBeforeAnythingWasPicked) {
  for (const char* name : {"optY(0)", "optN(1)", "optY(2)", "optN(3)", "cmdDo(1)", "cmdDo(2)",
                           "cmdDo(1)", "optN(0)", "optY(1)"}) {
    Click(name);
  }
  form_->cmdDo_Click(0);
  form_->cmdDo_Click(3);
  form_->cmdDo_Click(-1);
  EXPECT_EQ(Picture(1), Expected(1, StartingHexBytes(), {.bold = true, .underline = true}));
  EXPECT_EQ(Picture(2), Expected(2, StartingEntityBytes(), {.bold = true, .underline = true}));
}

}  // namespace
}  // namespace bytelab_test
