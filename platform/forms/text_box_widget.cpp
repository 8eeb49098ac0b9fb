#include "platform/forms/internal/text_box_widget.h"

#include <QMimeData>
#include <QPalette>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace forms::internal {

namespace {

// Past this many characters a text breaks anywhere; below it a box wraps as the runtime's do.
constexpr qsizetype kLongText = 4096;

// The text on offer, or an empty string: a source may list text and then fail to give it.
QString PlainTextOf(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return {};
  return source->text();
}

}  // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent) : QPlainTextEdit(parent) {
  // Typing, deleting and undoing change the text a little at a time; the mode follows them once
  // the change is made, which lays out again at most the few thousand characters of the limit.
  connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
    if (!replacing_) WrapFor(document()->characterCount());
    KeepLayoutsOfLongLines(from, from + added);
  });
}

// Qt drops what it worked out for a line (its runs of script, its glyphs) once the line is laid
// out, and works it out again whenever it is asked where a position lies: the cursor asks at
// every blink, which for a line of a megabyte is milliseconds of work twice a second in a box
// left alone. Long lines keep it (some twenty bytes a character); short ones are cheap to redo.
void TextBoxWidget::KeepLayoutsOfLongLines(int from, int to) {
  for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    if (block.length() > kLongText) block.layout()->setCacheEnabled(true);
  }
}

// Qt empties the box first and tells of that as a change of its own; the new text is laid out
// (to select it for its format) before the replacement is told of. So the box breaks anywhere
// while either the old text or the new one is long: a change of mode lays out again whatever
// the box holds at that moment.
void TextBoxWidget::ShowText(const QString& text) {
  WrapFor(std::max(text.size(), qsizetype(document()->characterCount())));
  replacing_ = true;
  setPlainText(text);
  replacing_ = false;
  WrapFor(document()->characterCount());
}

bool TextBoxWidget::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void TextBoxWidget::insertFromMimeData(const QMimeData* source) {
  const QString text = PlainTextOf(source);
  if (text.isEmpty()) return;
  // The selection the paste replaces may shorten the result; the bound errs on the long side,
  // and the change itself then corrects the mode on a text no longer than the limit.
  WrapFor(document()->characterCount() + text.size());
  insertPlainText(text);
}

void TextBoxWidget::WrapFor(qsizetype characters) {
  const auto wanted = characters > kLongText ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != wanted) setWordWrapMode(wanted);
}

// Read at each loss of the focus, so a box whose colours the program changed hides with them.
void TextBoxWidget::focusOutEvent(QFocusEvent* event) {
  QPalette hidden = palette();
  hidden.setColor(QPalette::Inactive, QPalette::Highlight,
                  hidden.color(QPalette::Active, QPalette::Base));
  hidden.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  hidden.color(QPalette::Active, QPalette::Text));
  if (hidden != palette()) setPalette(hidden);
  QPlainTextEdit::focusOutEvent(event);
}

}  // namespace forms::internal
