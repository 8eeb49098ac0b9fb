// Platform-internal: the widget behind a text box.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

namespace forms::internal {

// A multi-line text box that takes plain text only from a paste or a drop. Qt 6.4's own
// insertion crashes on the data of a clipboard or selection that nobody owns (a fresh login,
// or after the program that copied has exited), so the text is read here, and a source that
// offers none inserts nothing.
//
// Without the focus the box hides its selection, as an edit control without ES_NOHIDESEL does;
// the selection itself is kept and shows again when the focus comes back. Qt instead draws it
// in the inactive colours, so those are made the box's own text and background.
class TextBoxWidget : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace forms::internal
