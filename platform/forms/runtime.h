// The runtime's string and number functions that the programs use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"

namespace forms {

using codepage::Asc;
using codepage::Chr;

std::string Trim(std::string_view text);   // spaces only, both ends
std::string RTrim(std::string_view text);  // spaces only, right end
std::string LTrim(std::string_view text);
std::string Hex(int32_t value);  // upper case, no leading zeros
// Rounds to the nearest integer, a half to the even neighbour, as the runtime's CLng does.
int32_t CLng(double value);

}  // namespace forms
