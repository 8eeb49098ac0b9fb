#include <cstring>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/gdi/gdi.h"

namespace gdi {

void SetFaceName(LOGFONTA& logFont, std::string_view utf8Face) {
  const int codePage = codepage::SystemCodePage();
  size_t used = 0;
  for (char32_t character : codepage::Utf8ToUtf32(utf8Face)) {
    const std::string bytes =
        codepage::UnicodeToBytes(codePage, std::u32string_view(&character, 1));
    if (used + bytes.size() > LF_FACESIZE - 1) break;
    std::memcpy(logFont.lfFaceName + used, bytes.data(), bytes.size());
    used += bytes.size();
  }
  logFont.lfFaceName[used] = '\0';
}

}  // namespace gdi
