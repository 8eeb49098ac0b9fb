#include "platform/forms/internal/text_box_widget.h"

#include <QPalette>
#include <QString>

namespace forms::internal {

namespace {

// The text on offer, or an empty string: a source may list text and then fail to give it.
QString PlainTextOf(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return {};
  return source->text();
}

}  // namespace

bool TextBoxWidget::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void TextBoxWidget::insertFromMimeData(const QMimeData* source) {
  const QString text = PlainTextOf(source);
  if (!text.isEmpty()) insertPlainText(text);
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
