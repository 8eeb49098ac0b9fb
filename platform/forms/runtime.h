// The runtime's string and number functions that the programs use.
//
// Layer platform/forms: the forms runtime (windows, controls, surfaces, events). Uses
// platform/gdi and platform/codepage, and Qt Widgets inside only; knows nothing of inspection.
// Public: controls.h, drawing_surface.h, entity_names.h, form.h, runtime.h, std_font.h,
// surface.h; none holds a Qt type. Internal (this part, the parts above it and the tests):
// platform/forms/internal/.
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
