// Platform-internal: a face name as the system code page spells it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace gdi::internal {

// The UTF-8 face name in the system code page, at most `maxBytes` bytes and cut only between
// whole characters, so it never ends in half of a double-byte character.
std::string FaceNameBytes(std::string_view utf8Face, size_t maxBytes);

// lfFaceName as text: the bytes up to the first NUL (at most 31 when there is none) read in the
// system code page; a final half of a double-byte character is dropped.
std::string FaceNameOf(const LOGFONTA& record);

}  // namespace gdi::internal
