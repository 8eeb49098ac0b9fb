// Windows has the faces the programs name: a control asks for its face by that name.
#include "platform/fonts/internal/installed_families.h"

namespace fonts::internal {

std::string FamilyToAsk(std::string_view faceName) { return std::string(faceName); }

}  // namespace fonts::internal
