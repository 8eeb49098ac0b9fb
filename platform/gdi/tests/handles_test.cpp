// The handle table: nothing that is not a live object of the right kind is ever followed, a
// selected font cannot be deleted, and every object is counted while it lives.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>

#include "gdi_fixture.h"

namespace {

using gdi_test::Record;

// The cast changes only the type and keeps the handle's value, so the tests below can pass a
// context where an object is expected, which the distinct handle types would otherwise not allow.
gdi::HGDIOBJ AsObject(gdi::HDC dc) { return reinterpret_cast<gdi::HGDIOBJ>(dc); }
gdi::HDC AsDC(gdi::HGDIOBJ object) { return reinterpret_cast<gdi::HDC>(object); }

// Unlike DrawingTest, this fixture keeps no list of fonts: each test deletes its own, so the
// result of every deletion can be checked. It also leaves the background mode as created, which
// RecordAndColoursRoundTrip relies on.
class Handles : public testing::Test {
 protected:
  Handles() : image_(50, 50, QImage::Format_RGB32), dc_(gdi::internal::CreateImageDC(&image_)) {}
  ~Handles() override { gdi::DeleteDC(dc_); }
  // Declared before dc_ because members are initialised in declaration order and the context is
  // made from this image's address. The image also outlives the context, which the destructor body
  // deletes first.
  QImage image_;
  gdi::HDC dc_;
};

TEST_F(Handles, EveryObjectIsCountedWhileItLives) {
  // Taken after the fixture has made its own context, so only what this test creates shows in the
  // difference: one font and one context give before + 2.
  const size_t before = gdi::diagnostics::LiveObjectCount();
  const gdi::LOGFONTA record = Record("Arial", 16);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  QImage other(10, 10, QImage::Format_RGB32);
  gdi::HDC dc = gdi::internal::CreateImageDC(&other);
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), before + 2);
  EXPECT_TRUE(gdi::DeleteObject(font));
  EXPECT_TRUE(gdi::DeleteDC(dc));
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), before);
}

TEST_F(Handles, ASelectedFontCannotBeDeleted) {
  const gdi::LOGFONTA record = Record("Arial", 16);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  // SelectObject hands back the font it replaces. It has to be kept, since putting it back is what
  // frees the new font for deletion.
  gdi::HGDIOBJ previous = gdi::SelectObject(dc_, font);
  ASSERT_NE(previous, nullptr);
  EXPECT_FALSE(gdi::DeleteObject(font));
  // The refused deletion must change nothing: the font is still the selected one, and the next
  // call returns it as the one replaced.
  EXPECT_EQ(gdi::GetCurrentObject(dc_, gdi::OBJ_FONT), font);
  EXPECT_EQ(gdi::SelectObject(dc_, previous), font);
  EXPECT_TRUE(gdi::DeleteObject(font));
  // The device context still holds a usable font.
  gdi::TEXTMETRICA metrics;
  EXPECT_TRUE(gdi::GetTextMetricsA(dc_, &metrics));
  EXPECT_GT(metrics.tmHeight, 0);
}

TEST_F(Handles, DeletingADeviceContextReleasesItsFont) {
  const gdi::LOGFONTA record = Record("Arial", 16);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  QImage other(10, 10, QImage::Format_RGB32);
  gdi::HDC dc = gdi::internal::CreateImageDC(&other);
  gdi::SelectObject(dc, font);
  EXPECT_FALSE(gdi::DeleteObject(font));
  // Nothing was selected in the font's place, so deleting the context alone has to end its hold on
  // the font.
  gdi::DeleteDC(dc);
  EXPECT_TRUE(gdi::DeleteObject(font));
}

TEST_F(Handles, DeletedHandlesAreRefusedEvenWhenTheirSlotIsReused) {
  const gdi::LOGFONTA record = Record("Arial", 16);
  gdi::HFONT stale = gdi::CreateFontIndirectA(&record);
  ASSERT_TRUE(gdi::DeleteObject(stale));
  gdi::HFONT fresh = gdi::CreateFontIndirectA(&record);  // likely the same slot
  // If a reused slot gave the same value again, the stale handle would name the new font and the
  // calls below would act on it.
  EXPECT_NE(fresh, stale);
  EXPECT_FALSE(gdi::DeleteObject(stale));
  EXPECT_EQ(gdi::SelectObject(dc_, stale), nullptr);
  EXPECT_EQ(gdi::GetObjectA(stale, sizeof(gdi::LOGFONTA), nullptr), 0);
  gdi::diagnostics::RealizedFont realized;
  EXPECT_FALSE(gdi::diagnostics::DescribeFont(stale, &realized));
  // Succeeds only if the earlier DeleteObject(stale) left the new font alive.
  EXPECT_TRUE(gdi::DeleteObject(fresh));

  QImage other(10, 10, QImage::Format_RGB32);
  gdi::HDC staleDC = gdi::internal::CreateImageDC(&other);
  gdi::DeleteDC(staleDC);
  EXPECT_FALSE(gdi::TextOutA(staleDC, 0, 0, "A", 1));
  EXPECT_FALSE(gdi::DeleteDC(staleDC));
  // Colour calls report failure as CLR_INVALID, because 0 is a real colour, black.
  EXPECT_EQ(gdi::SetBkColor(staleDC, 0), gdi::CLR_INVALID);
}

TEST_F(Handles, NullForeignAndMadeUpHandlesAreRefused) {
  const gdi::LOGFONTA record = Record("Arial", 16);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  // Null, a tiny value, a large arbitrary one and all bits set: following any of them as a pointer
  // would likely crash the test.
  const gdi::HGDIOBJ madeUp[] = {nullptr, reinterpret_cast<gdi::HGDIOBJ>(uintptr_t(1)),
                                 reinterpret_cast<gdi::HGDIOBJ>(uintptr_t(0xDEADBEEFCAFEull)),
                                 reinterpret_cast<gdi::HGDIOBJ>(~uintptr_t(0))};
  for (gdi::HGDIOBJ object : madeUp) {
    EXPECT_FALSE(gdi::DeleteObject(object));
    EXPECT_EQ(gdi::SelectObject(dc_, object), nullptr);
    // The font is live here, so the refusal can only come from the context.
    EXPECT_EQ(gdi::SelectObject(AsDC(object), font), nullptr);
    EXPECT_FALSE(gdi::TextOutA(AsDC(object), 0, 0, "A", 1));
    EXPECT_FALSE(gdi::TextOutU8(AsDC(object), 0, 0, "A"));
    gdi::RECT rect;
    EXPECT_EQ(gdi::DrawTextA(AsDC(object), "A", 1, &rect, gdi::DT_CALCRECT), 0);
    EXPECT_EQ(gdi::SetBkMode(AsDC(object), gdi::OPAQUE), 0);
    EXPECT_EQ(gdi::SetTextColor(AsDC(object), 0), gdi::CLR_INVALID);
    EXPECT_FALSE(gdi::DeleteDC(AsDC(object)));
  }
  // A device context passed as a font, and a font passed as a device context.
  EXPECT_EQ(gdi::SelectObject(dc_, AsObject(dc_)), nullptr);
  EXPECT_FALSE(gdi::DeleteObject(AsObject(dc_)));
  EXPECT_FALSE(gdi::TextOutA(AsDC(font), 0, 0, "A", 1));
  EXPECT_FALSE(gdi::DeleteDC(AsDC(font)));
  EXPECT_EQ(gdi::SelectObject(AsDC(font), font), nullptr);
  EXPECT_EQ(gdi::CreateFontIndirectA(nullptr), nullptr);
  // The font is still live and selected nowhere, so none of the refused calls deleted or took hold
  // of it.
  EXPECT_TRUE(gdi::DeleteObject(font));
}

TEST_F(Handles, RecordAndColoursRoundTrip) {
  const gdi::LOGFONTA record = Record("Wingdings", 32, gdi::SYMBOL_CHARSET);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  gdi::LOGFONTA back;
  EXPECT_EQ(gdi::GetObjectA(font, sizeof back, &back), int(sizeof back));
  // Compares every byte, including those after the end of the face name, not just the fields that
  // matter for drawing.
  EXPECT_EQ(std::memcmp(&back, &record, sizeof back), 0);
  EXPECT_EQ(gdi::GetObjectA(font, 4, &back), 4);  // never more than the buffer
  gdi::DeleteObject(font);

  EXPECT_EQ(gdi::GetSysColor(gdi::COLOR_BTNFACE), 0xF0F0F0u);
  EXPECT_EQ(gdi::GetSysColor(gdi::COLOR_3DLIGHT), 0xE3E3E3u);
  EXPECT_EQ(gdi::GetSysColor(gdi::COLOR_WINDOW), 0xFFFFFFu);
  EXPECT_EQ(gdi::GetSysColor(gdi::COLOR_WINDOWTEXT), 0u);
  EXPECT_EQ(gdi::SetBkColor(dc_, 0x123456), 0xFFFFFFu);  // a new context's white
  EXPECT_EQ(gdi::GetBkColor(dc_), 0x123456u);
  EXPECT_EQ(gdi::GetBkMode(dc_), gdi::OPAQUE);
  // Mode calls can use 0 for failure since no mode has that value. The refused 7 leaves the mode
  // alone: the next call still returns OPAQUE as the previous one.
  EXPECT_EQ(gdi::SetBkMode(dc_, 7), 0);  // not a mode
  EXPECT_EQ(gdi::SetBkMode(dc_, gdi::TRANSPARENT), gdi::OPAQUE);
  EXPECT_EQ(gdi::SetTextColor(dc_, 0xFF), 0u);
  EXPECT_EQ(gdi::GetTextColor(dc_), 0xFFu);
}

TEST_F(Handles, TheObserverSeesEveryRecordAsGiven) {
  gdi::LOGFONTA seen;
  int calls = 0;
  // The observer writes to this test's locals by reference, so it must be removed before they go
  // out of scope; a later font creation would otherwise write to dead variables.
  gdi::diagnostics::SetCreateFontObserver([&](const gdi::LOGFONTA& record) {
    seen = record;
    ++calls;
  });
  gdi::LOGFONTA record = Record("Arial", 14);
  // Any nonzero value means italic, so 255 shows whether the observer gets the raw byte or one
  // normalised to 1.
  record.lfItalic = 255;
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  gdi::diagnostics::SetCreateFontObserver(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(std::memcmp(&seen, &record, sizeof record), 0);
  gdi::DeleteObject(font);
}

}  // namespace
