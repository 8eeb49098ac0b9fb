// On Windows the system code page is the system's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/codepage/codepage.h"

namespace codepage {
namespace {

TEST(WindowsSystemCodePageTest, IsTheSystemsOwn) {
  EXPECT_EQ(SystemCodePage(), static_cast<int>(GetACP()));
  // The test's runner says which system it set up (932 or 1252), so a system set up wrong
  // fails here rather than passing every other test with the other tables.
  if (const char* expected = std::getenv("CODEPAGE_EXPECTED_ACP")) {
    EXPECT_EQ(SystemCodePage(), std::atoi(expected));
  }
}

TEST(WindowsSystemCodePageTest, TheCommandLineCanOnlyConfirmIt) {
  const int system = SystemCodePage();
  const int other = system == 932 ? 1252 : 932;
  EXPECT_FALSE(UseSystemCodePage(other));
  EXPECT_EQ(SystemCodePage(), system);
  EXPECT_TRUE(UseSystemCodePage(system));
  EXPECT_EQ(UsableSystemCodePages(), std::to_string(system));
}

}  // namespace
}  // namespace codepage
