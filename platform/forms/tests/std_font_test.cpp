// The font object: the face name brings its charset, Bold is a weight, owners hear of changes.
#include <gtest/gtest.h>

#include "platform/forms/std_font.h"

namespace {

TEST(StdFont, SettingTheFaceSetsItsCharset) {
  struct Case {
    const char* face;
    uint8_t charset;
  };
  // The rows fix how a face is matched: "wingdings" and "WingDings" show that case does not count,
  // and "Wingdings 4" giving 0 shows that a known name at the start is not enough. An empty or
  // unknown name falls back to 0.
  const Case cases[] = {
      {"Arial", 0},
      {"Microsoft Sans Serif", 0},
      {"ＭＳ Ｐゴシック", 128},
      {"MingLiU", 136},
      {"Symbol", 2},
      {"Wingdings", 2},
      {"wingdings", 2},
      {"WingDings", 2},
      {"Wingdings 2", 2},
      {"Wingdings 3", 2},
      {"Webdings", 2},
      {"Wingdings 4", 0},
      {"", 0},
      {"No Such Face", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    // Starting from charset 128 makes a row that expects 0 prove that SetName wrote the charset.
    forms::StdFont font("ＭＳ Ｐゴシック", 12, 400, 128);
    font.SetName(c.face);
    EXPECT_EQ(font.Name(), c.face);
    EXPECT_EQ(font.Charset(), c.charset);
  }
}

TEST(StdFont, OtherPropertiesKeepTheCharset) {
  forms::StdFont font("Arial", 9.75f);
  font.SetCharset(128);
  font.SetSize(15.75f);
  font.SetBold(true);
  font.SetItalic(true);
  EXPECT_EQ(font.Charset(), 128);
  EXPECT_FLOAT_EQ(font.Size(), 15.75f);  // kept as given
  EXPECT_EQ(font.Name(), "Arial");
}

TEST(StdFont, BoldIsWeight700Or400) {
  forms::StdFont font;
  font.SetBold(true);
  EXPECT_EQ(font.Weight(), 700);
  EXPECT_TRUE(font.Bold());
  font.SetBold(false);
  EXPECT_EQ(font.Weight(), 400);
  // 650 is heavier than normal yet not bold, so Bold() cannot simply test for more than 400.
  font.SetWeight(650);
  EXPECT_FALSE(font.Bold());
}

TEST(StdFont, TheOwnerHearsOfEveryChange) {
  forms::StdFont font;
  int changes = 0;
  font.SetChangeListener([&] { ++changes; });
  font.SetName("Arial");
  font.SetSize(10);
  font.SetWeight(700);
  font.SetBold(false);
  font.SetItalic(true);
  font.SetUnderline(true);
  font.SetStrikethrough(true);
  font.SetCharset(2);
  // Eight calls, eight notices: SetName also moves the charset and SetBold the weight, but neither
  // may add a second notice.
  EXPECT_EQ(changes, 8);
}

}  // namespace
