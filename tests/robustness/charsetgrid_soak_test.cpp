// A thousand repaints of the charset grid across every face and every switch, driven as a user
// would, leave no drawing object and no memory behind.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "charsetgrid/Form1.h"
#include "platform/gdi/gdi.h"
#include "robustness_support.h"

namespace {

using robustness::AllocatedBytes;
using robustness::LiveGdiObjects;
using robustness::SetSwitches;

constexpr int kRepaints = 1000;
constexpr int kCellsPerRepaint = 224;
constexpr int kCellHeight = 23;  // 14.25 pt x 1.6: what the painter asks for every cell
// What caches that are already full may still shift by (allocator rounding, toolkit bookkeeping).
constexpr long kMemorySlack = 512 * 1024;

TEST(Soak, ThousandGridRepaintsLeaveNothingBehind) {
  charsetgrid::Form1 form;
  form.Load();
  auto& box = form.Get<forms::ListBox>("Box");
  // Once through every face with every switch combination first: from then on the platform's
  // font cache and the toolkit's glyph caches hold all they will ever hold for this window.
  for (int face = 0; face < box.ListCount(); ++face) {
    box.SetListIndex(face);
    for (int bits = 0; bits < 16; ++bits) {
      SetSwitches(form, bits);
      form.Exec();
    }
  }
  SetSwitches(form, 0);
  robustness::ProcessEvents();
  const size_t objectsBefore = LiveGdiObjects();
  const size_t bytesBefore = AllocatedBytes();

  int cellFonts = 0;
  gdi::diagnostics::SetCreateFontObserver([&](const gdi::LOGFONTA& font) {
    if (font.lfHeight == kCellHeight) ++cellFonts;
  });
  std::array<bool, 4> on{};
  for (int k = 0; k < kRepaints; ++k) {
    const int step = k / 2;
    if (k % 2 == 0) {
      box.SetListIndex(step % box.ListCount());  // a new face each time
    } else {
      const int n = step % 4;  // flip one switch: the button not yet selected
      robustness::ClickAndSettle(form,
                                 QStringLiteral("%1(%2)").arg(on[n] ? "optN" : "optY").arg(n));
      on[n] = !on[n];
    }
  }
  gdi::diagnostics::SetCreateFontObserver(nullptr);
  robustness::ProcessEvents();

  EXPECT_EQ(cellFonts, kRepaints * kCellsPerRepaint) << "each action repaints the grid once";
  EXPECT_EQ(LiveGdiObjects(), objectsBefore);
  const long growth = long(AllocatedBytes()) - long(bytesBefore);
  RecordProperty("allocated_growth_bytes", std::to_string(growth));
  EXPECT_LE(growth, kMemorySlack);
}

}  // namespace
