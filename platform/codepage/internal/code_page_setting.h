// Platform-internal: how the ANSI_CODEPAGE setting is read, for the platform and its fuzzing.
#pragma once

#include <string>
#include <string_view>

namespace codepage::internal {

// The code page the setting's value names, or 0 when it names none this platform can run on;
// `complaint` then holds the one line that says so (every byte of it printable).
int CodePageOfSetting(std::string_view value, std::string* complaint);

}  // namespace codepage::internal
