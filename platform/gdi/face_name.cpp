#include <cstring>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/gdi/gdi.h"

namespace gdi {

namespace {

// Programs write the same few face names into a record for every cell they paint, and the
// conversion allocates for each character, so the last name written is remembered.
struct LastFaceName {
  std::string utf8;
  int codePage = 0;
  size_t used = 0;
  char bytes[LF_FACESIZE] = {};
};

}  // namespace

void SetFaceName(LOGFONTA& logFont, std::string_view utf8Face) {
  const int codePage = codepage::SystemCodePage();
  thread_local LastFaceName last;
  if (last.codePage == codePage && last.utf8 == utf8Face) {
    std::memcpy(logFont.lfFaceName, last.bytes, last.used);
    logFont.lfFaceName[last.used] = '\0';
    return;
  }
  size_t used = 0;
  for (char32_t character : codepage::Utf8ToUtf32(utf8Face)) {
    const std::string bytes =
        codepage::UnicodeToBytes(codePage, std::u32string_view(&character, 1));
    if (used + bytes.size() > LF_FACESIZE - 1) break;
    std::memcpy(logFont.lfFaceName + used, bytes.data(), bytes.size());
    used += bytes.size();
  }
  logFont.lfFaceName[used] = '\0';
  last.utf8 = std::string(utf8Face);
  last.codePage = codePage;
  last.used = used;
  std::memcpy(last.bytes, logFont.lfFaceName, used);
}

}  // namespace gdi
