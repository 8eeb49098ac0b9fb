// Platform-internal: the widget behind a text box.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>

namespace forms::internal {

// A multi-line text box that takes plain text only from a paste or a drop. Qt 6.4's own
// insertion crashes on the data of a clipboard or selection that nobody owns (a fresh login,
// or after the program that copied has exited), so the text is read here, and a source that
// offers none inserts nothing.
//
// Lines wrap at word boundaries as in the runtime's text boxes. Qt lays out one unbroken run of
// a megabyte (a pasted text with no spaces) in time that grows with the square of its length at
// word boundaries, but in linear time when it may break anywhere; so a long text breaks
// anywhere, and the mode is chosen before the new text is laid out, never after.
//
// Without the focus the box hides its selection, as an edit control without ES_NOHIDESEL does;
// the selection itself is kept and shows again when the focus comes back. Qt instead draws it
// in the inactive colours, so those are made the box's own text and background.
class TextBoxWidget : public QPlainTextEdit {
 public:
  explicit TextBoxWidget(QWidget* parent);

  // Replaces the whole text, as the program's assignments do.
  void ShowText(const QString& text);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Picks the wrap mode for a text of `characters`.
  void WrapFor(qsizetype characters);
  // Lets the lines between the two positions that are long keep their layouts' work.
  void KeepLayoutsOfLongLines(int from, int to);

  bool replacing_ = false;
};

}  // namespace forms::internal
