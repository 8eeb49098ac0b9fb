#include "platform/fonts/font_setup.h"

namespace fonts {

// Windows has the faces the programs name, and its own font mapper: there is nothing to stand
// in. A symbol face that is missing is still drawn through its code table (by the drawing
// layer).
bool InstallFontSubstitutions() { return true; }

}  // namespace fonts
