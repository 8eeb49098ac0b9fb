// Platform-internal: the widget behind a text box.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

namespace forms::internal {

// A multi-line text box that takes plain text only from a paste or a drop. Qt 6.4's own
// insertion crashes on the data of a clipboard or selection that nobody owns (a fresh login,
// or after the program that copied has exited), so the text is read here, and a source that
// offers none inserts nothing.
class TextBoxWidget : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace forms::internal
