// Platform-internal: the Qt widgets behind the runtime's window and controls.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms::internal {

// The window: its client area shows the form's backing image under the controls.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form::Impl& owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Form::Impl& owner_;
};

// A picture box: the sunken border, and inside it the picture box's backing image.
class PictureArea : public QFrame {
 public:
  PictureArea(PictureBox& box, QWidget* parent);
  static constexpr int kBorder = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  PictureBox& box_;
};

// A command button in the graphical style: flat in its own back colour, with the raised (or,
// while pressed, sunken) 3-D edge of the classic button, so that the colour shows.
class GraphicalButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A frame as the classic one: an etched line round it, the caption on the line near the top
// left over the frame's own colour, and nothing else (Qt's styles shade the inside).
class ClassicFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  static constexpr int kCaptionLeft = 8;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A list box starts with no entry selected; the first arrow key then selects the first entry,
// and the user cannot clear the selection again.
class ListBoxWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // Clears the selection, which only the program may do.
  void ClearSelectionByProgram();
  bool ClearingByProgram() const { return clearingByProgram_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool clearingByProgram_ = false;
};

// Hands each character typed into a text box to its KeyPress handler before the box inserts
// it. `deliver` returns false once the program has ended.
class KeyPressFilter : public QObject {
 public:
  using Deliver = std::function<bool(int16_t& keyAscii)>;
  KeyPressFilter(QWidget* box, Deliver deliver);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKeyPress(QKeyEvent* event);
  bool OnInputMethod(QInputMethodEvent* event);
  void Replay(const std::vector<int16_t>& codes);

  QWidget* box_;
  Deliver deliver_;
  bool replaying_ = false;
};

}  // namespace forms::internal
