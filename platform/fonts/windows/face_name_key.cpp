// Face names fold as the system folds them: Windows' own lower-case mapping, which takes the
// full-width letters too ("ＭＳ" and "ｍｓ" are one name, as GDI matches them).
#include <string>
#include <string_view>

#include "platform/fonts/internal/face_table.h"

#include <windows.h>

namespace fonts::internal {

namespace {

std::wstring Wide(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0)
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::string FaceNameKey(std::string_view name) {
  std::wstring wide = Wide(name);
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::wstring folded(wide.size(), L'\0');
  const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.data(), size,
                                   folded.data(), size, nullptr, nullptr, 0);
  return Utf8(length == size ? folded : wide);
}

}  // namespace fonts::internal
