#include "core/entity_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/entity_table.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "support/system_code_page_scope.h"

namespace core {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) in an inlined
// std::string::insert of a literal.
std::string WithInserted(std::string_view text, size_t at, std::string_view piece) {
  std::string result;
  result.reserve(text.size() + piece.size());
  result.append(text.substr(0, at)).append(piece).append(text.substr(at));
  return result;
}

class EntityDecoderTest : public testing::Test {
 protected:
  void SetUp() override { BuildEntityTable(table_); }

  // The bytes decoded into a buffer of `capacity`; checks the count and that element 0 stays.
  Bytes Decode(const std::string& text, int32_t capacity = 1000) {
    ByteSequence bytes(capacity);
    bytes[0] = 0xAA;
    int32_t count = -5;
    DecodeEntityText(bytes, count, text, table_);
    EXPECT_EQ(bytes[0], 0xAA);
    EXPECT_GE(count, 0);
    EXPECT_LE(count, capacity);
    return Bytes(bytes.Element1(), bytes.Element1() + std::max(count, 0));
  }

  EntityTable table_;
};

struct DecodeCase {
  std::string text;
  Bytes bytes;
};

TEST_F(EntityDecoderTest, DecodesNamesAndPlainText) {
  const DecodeCase cases[] = {
      {" &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml;",
       {32,  0xA1, 72,  111, 108, 97, 33,   32, 32, 0xBF, 81, 117, 0xE9, 32,
        116, 97,   108, 63,  32,  32, 0xE4, 44, 32, 0xF6, 44, 32,  0xFC}},
      {"&nbsp;", {32}},
      {"&A0;", {0xA0}},
      {"&81;", {0x81}},
      {"&quot;", {34}},
      {"&amp;", {38}},
      {"&Auml;", {0xC4}},
      {"&auml;", {0xE4}},
      {"&mult;", {0xD7}},
      {"&permille;", {0x89}},
      {"&dbquo;&minus;&euro;&yuml;", {0x84, 0x96, 0x80, 0xFF}},
      {"Ich wei&szlig; nicht.", BytesOf("Ich wei\xDF nicht.")},
      // Names that match nothing vanish with their "&" and ";".
      {"&lt;", {}},
      {"&AUML;", {}},
      {"&times;&permil;&bdquo;&ndash;", {}},
      {"&#233;", {}},
      {"&;", {}},
      {"&amp &quot;", {}},  // one name, from the first "&" to the only ";"
      {"a & b; c", BytesOf("a  c")},
      {"x&a&b;y", BytesOf("xy")},
      {"&E9;", {}},  // digits name only the six codes the table gives them
      // A "&" with no ";" after it is dropped alone; a ";" outside an entity is plain text.
      {"AT&T", BytesOf("ATT")},
      {"a;b", BytesOf("a;b")},
      {"&eacute;;", {0xE9, 59}},
      {"&amp;amp;", BytesOf("&amp;")},
      {"", {}},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(Decode(c.text), c.bytes) << c.text;
}

TEST_F(EntityDecoderTest, LoneAmpersandsAndSemicolonsInEveryPosition) {
  const std::string plain = "Hola, que tal";
  for (size_t i = 0; i <= plain.size(); ++i) {
    const std::string withAmpersand = WithInserted(plain, i, "&");
    EXPECT_EQ(Decode(withAmpersand), BytesOf(plain)) << withAmpersand;
    const std::string withSemicolon = WithInserted(plain, i, ";");
    EXPECT_EQ(Decode(withSemicolon), BytesOf(withSemicolon)) << withSemicolon;
    // A "&" before the ";" makes everything between them a name that matches nothing.
    const std::string withEntity = WithInserted(plain + ";rest", i, "&");
    EXPECT_EQ(Decode(withEntity), BytesOf(plain.substr(0, i) + "rest")) << withEntity;
  }
  const DecodeCase shortCases[] = {
      {"&", {}},    {";", {59}}, {"&&", {}},    {";;", {59, 59}}, {"&;&", {}},
      {";&", {59}}, {"&&;", {}}, {"&;;", {59}}, {";&;&;", {59}},  {"&a&", {'a'}},
  };
  for (const DecodeCase& c : shortCases) EXPECT_EQ(Decode(c.text), c.bytes) << c.text;
}

TEST_F(EntityDecoderTest, ControlCharactersAndInvalidUtf8AreDropped) {
  const DecodeCase cases[] = {
      {"a\tb", BytesOf("ab")},
      {"a\r\nb", BytesOf("ab")},
      {std::string("a\0b\0", 4), BytesOf("ab")},
      {"\x1F\x7F", {0x7F}},  // 127 is kept
      {"a\xFF"
       "b",
       BytesOf("ab")},          // invalid UTF-8: one character outside 32-127
      {"a\xC3", BytesOf("a")},  // truncated
      {"\xE3\x81&amp;", {38}},  // truncated before an entity
      {"\xC0\xA6"
       "amp;",
       BytesOf("amp;")},  // an overlong "&" is no "&"
  };
  for (const DecodeCase& c : cases) {
    for (int codePage : {932, 1252}) {
      codepage::SystemCodePageScope scope(codePage);
      EXPECT_EQ(Decode(c.text), c.bytes) << testing::PrintToString(c.text) << " in " << codePage;
    }
  }
}

struct CodePageCase {
  std::string text;
  Bytes under932;
  Bytes under1252;
};

// Plain characters go through the system code page and are kept only when their code there
// lies from 32 to 127; a character the code page lacks takes its best fit first.
TEST_F(EntityDecoderTest, PlainCharactersDependOnTheSystemCodePage) {
  const CodePageCase cases[] = {
      {"caf\xC3\xA9", BytesOf("cafe"), BytesOf("caf")},  // "é": best fit "e" in 932, 233 in 1252
      {"\xE3\x81\x82", {}, BytesOf("?")},                // "あ": double-byte in 932, "?" in 1252
      {"\xEF\xBD\xB1", {}, BytesOf("?")},                // "ｱ": 0xB1 in 932
      {"\xE2\x82\xAC", BytesOf("?"), {}},                // "€": missing in 932, 0x80 in 1252
      {"\\~", BytesOf("\\~"), BytesOf("\\~")},
  };
  for (const CodePageCase& c : cases) {
    {
      codepage::SystemCodePageScope scope(932);
      EXPECT_EQ(Decode(c.text), c.under932) << c.text << " in 932";
    }
    {
      codepage::SystemCodePageScope scope(1252);
      EXPECT_EQ(Decode(c.text), c.under1252) << c.text << " in 1252";
    }
  }
}

// The decoder remembers the names it looked up last; a table that differs must still be read.
TEST_F(EntityDecoderTest, ReadsTheTableItIsGivenEachTime) {
  EXPECT_EQ(Decode("&eacute;"), Bytes({0xE9}));
  table_[0xE9] = "e-acute";
  EXPECT_EQ(Decode("&eacute;&e-acute;"), Bytes({0xE9}));
  EntityTable other;
  BuildEntityTable(other);
  ByteSequence bytes(10);
  int32_t count = 0;
  DecodeEntityText(bytes, count, "&eacute;", other);
  EXPECT_EQ(Bytes(bytes.Element1(), bytes.Element1() + count), Bytes({0xE9}));
  EXPECT_EQ(Decode("&eacute;"), Bytes({})) << "the changed table holds no such name";
}

TEST_F(EntityDecoderTest, StopsWhenTheBufferIsFull) {
  EXPECT_EQ(Decode("abcdef", 3), BytesOf("abc"));
  EXPECT_EQ(Decode("ab&eacute;&auml;cd", 3), Bytes({'a', 'b', 0xE9}));
  EXPECT_EQ(Decode("&eacute;&auml;", 1), Bytes({0xE9}));
  EXPECT_EQ(Decode("abc", 0), Bytes({}));
  EXPECT_EQ(Decode(std::string(5000, 'x')), Bytes(1000, 'x'));
}

TEST_F(EntityDecoderTest, LongTextsAreReadToTheEnd) {
  constexpr size_t kTenMegabytes = 10 << 20;
  EXPECT_EQ(Decode(std::string(kTenMegabytes, '&')), Bytes({}));
  EXPECT_EQ(Decode("&" + std::string(kTenMegabytes, 'a') + ";"), Bytes({}));
  EXPECT_EQ(Decode(std::string(kTenMegabytes, '&') + ";z"), Bytes({'z'}));
  EXPECT_EQ(Decode(std::string(kTenMegabytes, '\xFF') + "z"), Bytes({'z'}));
  std::string entities;
  while (entities.size() < kTenMegabytes) entities += "&;&x;";
  EXPECT_EQ(Decode(entities + "&eacute;"), Bytes({0xE9}));
  std::string many;
  while (many.size() < kTenMegabytes) many += "a&amp;";
  const Bytes decoded = Decode(many, int32_t(many.size()));
  EXPECT_EQ(decoded.size(), many.size() / 6 * 2);
}

// The rules read as plainly as possible: remaining text, first "&", first ";", the fixed names,
// then the slots in ascending order. The decoder reads words at a time and must agree with it.
Bytes DecodeByTheRules(std::string_view text, const EntityTable& table, size_t capacity) {
  Bytes out;
  const auto append = [&](int code) {
    if (out.size() < capacity) out.push_back(uint8_t(code));
  };
  while (!text.empty()) {
    if (text.front() == '&') {
      const size_t semicolon = text.find(';');
      if (semicolon == std::string_view::npos) {
        text.remove_prefix(1);
        continue;
      }
      const std::string_view name = text.substr(1, semicolon - 1);
      text.remove_prefix(semicolon + 1);
      if (name == "nbsp")
        append(32);
      else if (name == "quot")
        append(34);
      else if (name == "amp")
        append(38);
      else {
        for (int slot = 128; slot < 256; ++slot) {
          if (table[size_t(slot)] == name) {
            append(slot);
            break;
          }
        }
      }
      continue;
    }
    const std::string_view plain = text.substr(0, text.find('&'));
    text.remove_prefix(plain.size());
    // Invalid UTF-8 is one unreadable character a byte, which no code page keeps.
    for (size_t pos = 0; pos < plain.size();) {
      const int code = codepage::AscOfCharacter(codepage::NextCharacter(plain, pos));
      if (code >= 32 && code <= 127) append(code);
    }
  }
  return out;
}

TEST_F(EntityDecoderTest, AgreesWithTheRulesOnRandomTexts) {
  // Pieces that stress the word-at-a-time reading: names of every length near eight, bytes
  // with the high bit beside ";" and "&", control characters, characters beyond ASCII.
  const std::string_view pieces[] = {"&",
                                     ";",
                                     "a",
                                     "Z",
                                     " ",
                                     "\t",
                                     "\x7F",
                                     "\xBB",
                                     "\xA6",
                                     "\xC3\xA9",
                                     "\xE3\x82\xAB",
                                     "\xFF",
                                     "eacute",
                                     "permille",
                                     "amp",
                                     "nbsp",
                                     "quot",
                                     "AUML",
                                     "auml",
                                     "A0",
                                     "81",
                                     "&&",
                                     ";;",
                                     "\x80;",
                                     ":",
                                     "\x00",
                                     "hellip",
                                     "frac34x",
                                     "iquest"};
  std::mt19937 random(1252);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    const int length = int(random() % 24);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const auto capacity = int32_t(random() % 12 == 0 ? random() % 4 : 1000);
    EXPECT_EQ(Decode(text, capacity), DecodeByTheRules(text, table_, size_t(capacity)))
        << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace core
