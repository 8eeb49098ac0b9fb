#include "platform/gdi/internal/face_name.h"

#include <array>
#include <cstdint>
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

std::string FaceNameOf(const LOGFONTA& record) {
  const int codePage = codepage::SystemCodePage();
  const auto* bytes = reinterpret_cast<const uint8_t*>(record.lfFaceName);
  size_t length = strnlen(record.lfFaceName, LF_FACESIZE - 1);
  for (size_t i = 0; i < length; ++i) {
    if (!codepage::IsLeadByte(codePage, bytes[i])) continue;
    if (i + 1 == length) length = i;  // a lead byte without its trail byte
    ++i;
  }
  return codepage::Utf32ToUtf8(codepage::BytesToUnicode(codePage, bytes, length));
}

}  // namespace internal

namespace {

// Programs write the same few face names into a record for every cell they paint (a page
// turns from one to the next and back), and the conversion allocates for each character, so
// the last few names written are remembered.
struct KnownFaceName {
  std::string utf8;
  int codePage = 0;
  std::string bytes;
};

constexpr size_t kKnownFaceNames = 8;

const std::string& FaceNameBytesOf(std::string_view utf8Face, int codePage) {
  static std::array<KnownFaceName, kKnownFaceNames> known;
  static size_t next = 0;  // the slot a new name takes, oldest first
  for (const KnownFaceName& name : known) {
    if (name.codePage == codePage && name.utf8 == utf8Face) return name.bytes;
  }
  KnownFaceName& name = known[next];
  next = (next + 1) % kKnownFaceNames;
  name.bytes = internal::FaceNameBytes(utf8Face, LF_FACESIZE - 1);
  name.utf8 = std::string(utf8Face);
  name.codePage = codePage;
  return name.bytes;
}

}  // namespace

void SetFaceName(LOGFONTA& logFont, std::string_view utf8Face) {
  const std::string& bytes = FaceNameBytesOf(utf8Face, codepage::SystemCodePage());
  std::memcpy(logFont.lfFaceName, bytes.data(), bytes.size());
  logFont.lfFaceName[bytes.size()] = '\0';
}

}  // namespace gdi
