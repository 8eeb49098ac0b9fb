// A device context over a white image, and the few picture helpers the drawing tests share.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstring>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/image_dc.h"
#include "support/ink.h"

namespace gdi_test {

inline gdi::LOGFONTA Record(std::string_view face, gdi::LONG height,
                            gdi::BYTE charset = gdi::ANSI_CHARSET) {
  gdi::LOGFONTA record;
  record.lfHeight = height;
  record.lfWeight = 400;
  record.lfCharSet = charset;
  record.lfClipPrecision = gdi::CLIP_DFA_DISABLE;
  std::memcpy(record.lfFaceName, face.data(), std::min<size_t>(face.size(), 31));
  return record;
}

// The bounding box of every pixel that differs from `background`; empty if none.
inline QRect InkBox(const QImage& image, QRgb background = qRgb(255, 255, 255)) {
  return test_support::InkBounds(image, background);
}

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() : image_(400, 120, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    dc_ = gdi::internal::CreateImageDC(&image_);
    gdi::SetBkMode(dc_, gdi::TRANSPARENT);
  }
  ~DrawingTest() override {
    gdi::DeleteDC(dc_);
    for (gdi::HFONT font : fonts_) gdi::DeleteObject(font);
  }

  // Selects a font made from `record` (deleted with the fixture).
  gdi::HFONT Use(const gdi::LOGFONTA& record) {
    gdi::HFONT font = gdi::CreateFontIndirectA(&record);
    fonts_.push_back(font);
    gdi::SelectObject(dc_, font);
    return font;
  }

  void Clear() { image_.fill(Qt::white); }

  QImage DrawBytes(std::string_view bytes, int x = 10, int y = 10) {
    Clear();
    gdi::TextOutA(dc_, x, y, bytes.data(), int(bytes.size()));
    return image_.copy();
  }
  QImage DrawText(std::string_view utf8, int x = 10, int y = 10) {
    Clear();
    gdi::TextOutU8(dc_, x, y, utf8);
    return image_.copy();
  }
  int Width(std::string_view bytes) {
    gdi::SIZE size;
    gdi::GetTextExtentPoint32A(dc_, bytes.data(), int(bytes.size()), &size);
    return size.cx;
  }
  gdi::TEXTMETRICA Metrics() {
    gdi::TEXTMETRICA metrics;
    gdi::GetTextMetricsA(dc_, &metrics);
    return metrics;
  }

  QImage image_;
  gdi::HDC dc_ = nullptr;
  std::vector<gdi::HFONT> fonts_;
};

}  // namespace gdi_test
