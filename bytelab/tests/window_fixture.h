// Drives bytelab's window as a user would, through its controls found by object name, and
// draws the pictures a show is expected to give.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bytelab/Form1.h"
#include "platform/forms/controls.h"
#include "platform/gdi/gdi.h"
#include "support/font_records.h"

namespace bytelab_test {

using Bytes = std::vector<uint8_t>;

// The bytes each half shows for the texts the window starts with.
Bytes StartingHexBytes();
Bytes StartingEntityBytes();

// The style a picture box is expected to have after a show.
struct Style {
  std::string face = "Microsoft Sans Serif";
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
};

class BytelabWindow : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QWidget* Widget(const std::string& objectName) const;
  void Click(const std::string& objectName);
  // Picks a list entry with the mouse.
  void PickFace(std::string_view face);
  // Presses Enter in a text box with the caret `caret` characters after the start of its text.
  void PressEnterAt(int16_t half, int caret);
  void Show(int16_t half) { Click("cmdDo(" + std::to_string(half) + ")"); }

  forms::PictureBox& Pic(int16_t half) { return form_->Get<forms::PictureBox>("pic", half); }
  forms::TextBox& TBox(int16_t half) { return form_->Get<forms::TextBox>("TBox", half); }
  QImage Picture(int16_t half);
  // What pic(half) shows after a show of `bytes` in `style`, drawn apart from the window.
  QImage Expected(int16_t half, const Bytes& bytes, const Style& style = {});
  bool HasInk(int16_t half);
  // The record of the font the last show painted with.
  gdi::LOGFONTA LastPainterFont() const;

  std::unique_ptr<bytelab::Form1> form_;
  QWidget* window_ = nullptr;
  test_support::FontRecords fonts_;
};

}  // namespace bytelab_test
