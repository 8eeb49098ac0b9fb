#include "platform/forms/internal/text_box_widget.h"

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

}  // namespace forms::internal
