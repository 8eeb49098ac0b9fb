// GoogleTest main for every test binary that draws: the platform starts as a program does
// (face substitutions, then the toolkit), on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  forms::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
