// ANSI_CODEPAGE is read once, at first use, so each case runs in a fresh process of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/codepage/codepage.h"

namespace codepage {
namespace {

class SystemCodePageTest : public testing::Test {
 protected:
  // The child re-runs this test from the start, so nothing has read the variable before it.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Exits with the system code page seen under the given setting (null: not set).
[[noreturn]] void ExitWithCodePageFor(const char* setting) {
  if (setting) {
    setenv("ANSI_CODEPAGE", setting, 1);
  } else {
    unsetenv("ANSI_CODEPAGE");
  }
  std::exit(SystemCodePage() % 256);  // exit codes are 8 bits: 932 -> 164, 1252 -> 228
}

constexpr int k932 = 932 % 256;
constexpr int k1252 = 1252 % 256;
constexpr int k950 = 950 % 256;

TEST_F(SystemCodePageTest, IsThe932OfTheTargetSystemWhenNotSet) {
  EXPECT_EXIT(ExitWithCodePageFor(nullptr), testing::ExitedWithCode(k932), "^$");
  EXPECT_EXIT(ExitWithCodePageFor(""), testing::ExitedWithCode(k932), "^$");
}

TEST_F(SystemCodePageTest, TakesTheCodePageTheSettingNames) {
  EXPECT_EXIT(ExitWithCodePageFor("1252"), testing::ExitedWithCode(k1252), "^$");
  EXPECT_EXIT(ExitWithCodePageFor("950"), testing::ExitedWithCode(k950), "^$");
  EXPECT_EXIT(ExitWithCodePageFor("932"), testing::ExitedWithCode(k932), "^$");
}

TEST_F(SystemCodePageTest, AnUnusableSettingIsReportedInOneLineAnd932IsUsed) {
  for (const char* setting : {"abc", "1252x", " 1252", "0", "42", "437", "65001", "-1",
                              "99999999999999999999", "12\n52"}) {
    EXPECT_EXIT(ExitWithCodePageFor(setting), testing::ExitedWithCode(k932),
                "^ANSI_CODEPAGE=\"[^\n]*\" is not a code page [^\n]*; using 932\n$")
        << setting;
  }
}

TEST_F(SystemCodePageTest, IsReadOnlyOnce) {
  EXPECT_EXIT(
      {
        setenv("ANSI_CODEPAGE", "1252", 1);
        const int first = SystemCodePage();
        setenv("ANSI_CODEPAGE", "950", 1);
        std::exit(first == 1252 && SystemCodePage() == 1252 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "^$");
}

TEST(SetSystemCodePageForTestingTest, SwitchesAndRefusesWhatNoSystemUses) {
  const int saved = SystemCodePage();
  SetSystemCodePageForTesting(1252);
  EXPECT_EQ(SystemCodePage(), 1252);
  SetSystemCodePageForTesting(kSymbol);
  EXPECT_EQ(SystemCodePage(), 932);
  SetSystemCodePageForTesting(saved);
  EXPECT_EQ(SystemCodePage(), saved);
}

}  // namespace
}  // namespace codepage
