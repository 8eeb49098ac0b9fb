// Both halves of bytelab shown a thousand times each, in every face and style, leave no drawing
// object and no memory behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bytelab/Form1.h"
#include "platform/gdi/gdi.h"
#include "robustness_support.h"

namespace {

using robustness::AllocatedBytes;
using robustness::LiveGdiObjects;
using robustness::SetSwitches;

constexpr int kShows = 1000;
constexpr int kShowHeight = 23;  // 14.25 pt x 1.6: the font record of one show
constexpr long kMemorySlack = 512 * 1024;

void ShowBothHalves(const forms::Form& form) {
  robustness::ClickAndSettle(form, QStringLiteral("cmdDo(1)"));
  robustness::ClickAndSettle(form, QStringLiteral("cmdDo(2)"));
}

TEST(Soak, ThousandShowsOfBothHalvesLeaveNothingBehind) {
  bytelab::Form1 form;
  form.Load();
  auto& box = form.Get<forms::ListBox>("box");
  // Every face with every style once, so that all caches are as full as they will get.
  for (int face = 0; face < box.ListCount(); ++face) {
    box.SetListIndex(face);
    for (int bits = 0; bits < 16; ++bits) {
      SetSwitches(form, bits);
      ShowBothHalves(form);
    }
  }
  robustness::ProcessEvents();
  const size_t objectsBefore = LiveGdiObjects();
  const size_t bytesBefore = AllocatedBytes();

  int showFonts = 0;
  gdi::diagnostics::SetCreateFontObserver([&](const gdi::LOGFONTA& font) {
    if (font.lfHeight == kShowHeight) ++showFonts;
  });
  for (int k = 0; k < kShows; ++k) {
    box.SetListIndex(k % box.ListCount());
    SetSwitches(form, (k / box.ListCount()) % 16);
    ShowBothHalves(form);
  }
  gdi::diagnostics::SetCreateFontObserver(nullptr);
  robustness::ProcessEvents();

  EXPECT_EQ(showFonts, 2 * kShows) << "each show makes its one font";
  EXPECT_EQ(LiveGdiObjects(), objectsBefore);
  const long growth = long(AllocatedBytes()) - long(bytesBefore);
  RecordProperty("allocated_growth_bytes", std::to_string(growth));
  EXPECT_LE(growth, kMemorySlack);
}

}  // namespace
