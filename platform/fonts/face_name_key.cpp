/*
 * Reduces a UTF-8 face name to its case-folded form, the key that face lookups compare.
 */
#include <QString>
#include <string>
#include <string_view>

#include "platform/fonts/internal/face_table.h"

namespace fonts::internal {

std::string FaceNameKey(std::string_view name) {
  return QString::fromUtf8(name.data(), qsizetype(name.size())).toCaseFolded().toStdString();
}

}  // namespace fonts::internal
