// Platform-internal: the Qt widgets behind the runtime's window and controls.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms::internal {

// The window: its client area shows the form's backing image under the controls. Tab and
// Shift+Tab move the focus as the form's tab order says, and the window keeps the focus cues
// hidden until the keyboard is first used in it.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form::Impl& owner);

  // Key presses that `control` receives count as keyboard use in this window.
  void WatchKeysOf(QWidget* control);
  bool FocusCuesShown() const { return focusCuesShown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form::Impl& owner_;
  bool focusCuesShown_ = false;
};

// Whether the window holding `widget` shows focus cues yet.
bool FocusCuesShown(const QWidget& widget);
// The classic dotted focus rectangle, every other pixel of the outline inverted over `under`.
void DrawFocusCue(QPainter& painter, const QRect& rect, const QColor& under);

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

// A command button as the classic one: its face in its own back colour (the button face, or
// the colour of the graphical style), with the raised 3-D edge, sunken while pressed. The
// focused button is the default button: Enter clicks it, as Space does.
class CommandButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// An option button that draws the classic dotted focus cue round its caption instead of the
// style's own focus frame.
class OptionButtonWidget : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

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
// and the user cannot clear the selection again. Each entry is one text cell of the list's font
// high, and the box shows whole entries only.
class ListBoxWidget : public QListWidget {
 public:
  explicit ListBoxWidget(QWidget* parent);
  static constexpr int kBorder = 2;

  // Clears the selection, which only the program may do.
  void ClearSelectionByProgram();
  bool ClearingByProgram() const { return clearingByProgram_; }

  // The text cell of the list's font, as the drawing layer realizes it (pixels).
  void SetEntryCell(int height, int ascent);
  int EntryHeight() const { return entryHeight_; }
  int EntryAscent() const { return entryAscent_; }
  // The tallest height up to `height` that shows a whole number of entries.
  int WholeEntriesHeight(int height) const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool clearingByProgram_ = false;
  int entryHeight_ = 0;
  int entryAscent_ = 0;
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
