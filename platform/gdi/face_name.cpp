#include "platform/gdi/internal/face_name.h"

#include <cstring>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/gdi/gdi.h"

namespace gdi {

namespace internal {

std::string FaceNameBytes(std::string_view utf8Face, size_t maxBytes) {
  const int codePage = codepage::SystemCodePage();
  std::string bytes;
  for (char32_t character : codepage::Utf8ToUtf32(utf8Face)) {
    const std::string more = codepage::UnicodeToBytes(codePage, std::u32string_view(&character, 1));
    if (bytes.size() + more.size() > maxBytes) break;
    bytes += more;
  }
  return bytes;
}

}  // namespace internal

void SetFaceName(LOGFONTA& logFont, std::string_view utf8Face) {
  const std::string bytes = internal::FaceNameBytes(utf8Face, LF_FACESIZE - 1);
  std::memcpy(logFont.lfFaceName, bytes.data(), bytes.size());
  logFont.lfFaceName[bytes.size()] = '\0';
}

}  // namespace gdi
