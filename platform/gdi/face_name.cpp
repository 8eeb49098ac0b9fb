#include "platform/gdi/internal/face_name.h"

#include <cstring>
#include <string>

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

namespace {

// Programs write the same few face names into a record for every cell they paint, and the
// conversion allocates for each character, so the last name written is remembered.
struct LastFaceName {
  std::string utf8;
  int codePage = 0;
  std::string bytes;
};

}  // namespace

void SetFaceName(LOGFONTA& logFont, std::string_view utf8Face) {
  const int codePage = codepage::SystemCodePage();
  thread_local LastFaceName last;
  if (last.codePage != codePage || last.utf8 != utf8Face) {
    last.bytes = internal::FaceNameBytes(utf8Face, LF_FACESIZE - 1);
    last.utf8 = std::string(utf8Face);
    last.codePage = codePage;
  }
  std::memcpy(logFont.lfFaceName, last.bytes.data(), last.bytes.size());
  logFont.lfFaceName[last.bytes.size()] = '\0';
}

}  // namespace gdi
