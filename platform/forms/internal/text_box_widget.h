// Platform-internal: the Qt widget behind a text box.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace forms::internal {

// Lines wrap at word boundaries as in the runtime's text boxes. Qt lays out one unbroken run of
// a megabyte (a pasted text with no spaces) in time that grows with the square of its length at
// word boundaries, but in linear time when it may break anywhere; so a long text breaks
// anywhere, and the mode is chosen before the new text is laid out, never after.
class TextBoxWidget : public QPlainTextEdit {
 public:
  explicit TextBoxWidget(QWidget* parent);

  // Replaces the whole text, as the program's assignments do.
  void ShowText(const QString& text);

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Picks the wrap mode for a text of `characters`.
  void WrapFor(qsizetype characters);
  // Lets the lines between the two positions that are long keep their layouts' work.
  void KeepLayoutsOfLongLines(int from, int to);

  bool replacing_ = false;
};

}  // namespace forms::internal
