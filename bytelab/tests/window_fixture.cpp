/*
 * Opens the window's form for one test at a time, sends it clicks and keys by object name and
 * turns what a picture box holds into an image. SetUp comes first, since the helpers reach the
 * window through the form it loads. A test acts with Click, PickFace or PressEnterAt, then
 * compares Picture with Expected, which draws the given bytes with core::Painter on a separate
 * surface, so no stored reference images are needed. LastPainterFont reads the fonts recorded
 * since SetUp.
 */
#include "bytelab/tests/window_fixture.h"

#include <QTest>

#include "core/painter.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/surface.h"
#include "support/form_driver.h"

namespace bytelab_test {

Bytes StartingHexBytes() {
  return {0x20, 0xA1, 0x48, 0x6F, 0x6C, 0x61, 0x21, 0x20, 0x20, 0xBF, 0x51, 0x75, 0xE9,
          0x20, 0x74, 0x61, 0x6C, 0x3F, 0x20, 0x20, 0x49, 0x63, 0x68, 0x20, 0x77, 0x65,
          0x69, 0xDF, 0x20, 0x6E, 0x69, 0x63, 0x68, 0x74, 0x2E, 0x20, 0x20, 0x20};
}

Bytes StartingEntityBytes() {
  // A hex escape runs on as long as hex digits follow. Here H, Q, a blank, a comma or the end of
  // the string stops each one; a letter from A to F right after it would be swallowed.
  const std::string text = " \xA1Hola!  \xBFQu\xE9 tal?  \xE4, \xF6, \xFC";
  return Bytes(text.begin(), text.end());
}

void BytelabWindow::SetUp() {
  form_ = std::make_unique<bytelab::Form1>();
  form_->Load();
  window_ = test_support::WindowOf(*form_);
  ASSERT_NE(window_, nullptr) << "the window is not shown";
  // Forgets the fonts made while the window was opening, so that LastPainterFont() finds only
  // those made during the test.
  fonts_.Clear();
}

// Destroys the form while fonts_ still exists; left to the destructor, fonts_, declared after
// form_, would go first.
void BytelabWindow::TearDown() { form_.reset(); }

QWidget* BytelabWindow::Widget(const std::string& objectName) const {
  QWidget* widget = test_support::FindWidget(*form_, QString::fromStdString(objectName));
  EXPECT_NE(widget, nullptr) << "no control " << objectName;
  return widget;
}

void BytelabWindow::Click(const std::string& objectName) {
  test_support::Click(*form_, QString::fromStdString(objectName));
}

void BytelabWindow::PickFace(std::string_view face) {
  auto& box = form_->Get<forms::ListBox>("box");
  for (int row = 0; row < box.ListCount(); ++row) {
    if (box.List(row) == face) return test_support::ClickListEntry(*form_, "box", row);
  }
  ADD_FAILURE() << "no entry " << face;
}

void BytelabWindow::PressEnterAt(int16_t half, int caret) {
  QWidget* box = Widget("TBox(" + std::to_string(half) + ")");
  if (box == nullptr) return;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
  for (int i = 0; i < caret; ++i) QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, Qt::Key_Return);
}

QImage BytelabWindow::Picture(int16_t half) {
  // Picture and Expected use one common format, because QImage treats images of different formats
  // as unequal.
  return forms::internal::SurfaceImage(Pic(half)).convertToFormat(QImage::Format_RGB32);
}

QImage BytelabWindow::Expected(int16_t half, const Bytes& bytes, const Style& style) {
  const forms::Surface& pic = Pic(half);
  forms::Surface surface(pic.PixelWidth(), pic.PixelHeight());
  surface.SetBackColor(pic.BackColor());
  surface.SetForeColor(pic.ForeColor());
  surface.SetFontName(style.face);
  surface.SetFontSize(14.25f);
  surface.SetFontBold(style.bold);
  surface.SetFontItalic(style.italic);
  surface.SetFontUnderline(style.underline);
  surface.Font().SetStrikethrough(style.strikethrough);
  surface.Cls();
  int32_t x = 0;
  core::Painter(bytelab::kFontPolicy)
      .DrawBytesAdvance(surface, x, 5, bytes.data(), int32_t(bytes.size()));
  return forms::internal::SurfaceImage(surface).convertToFormat(QImage::Format_RGB32);
}

bool BytelabWindow::HasInk(int16_t half) {
  const QImage picture = Picture(half);
  // Takes the bottom right pixel as background, which holds as long as no text reaches that
  // corner.
  const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
  return test_support::HasInk(picture, picture.rect(), background);
}

gdi::LOGFONTA BytelabWindow::LastPainterFont() const {
  // The picture box realizes its own font with a negative (em) height; the painter asks for
  // a cell height.
  for (auto record = fonts_.Records().rbegin(); record != fonts_.Records().rend(); ++record) {
    if (record->lfHeight > 0) return *record;
  }
  ADD_FAILURE() << "the show made no font";
  return {};
}

}  // namespace bytelab_test
