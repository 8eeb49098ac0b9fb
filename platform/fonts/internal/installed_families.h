// The families fontconfig has installed, listed once for every part that asks: the face
// mapper, the report of missing stand-ins and the controls' fonts.
#pragma once

#include <string>
#include <string_view>

namespace fonts::internal {

// A family fontconfig really has (not an alias), with the sets it can serve.
struct InstalledFamily {
  std::string family;
  bool japanese = false;
  bool traditionalChinese = false;
};

// The installed family of that name (as SameFaceName compares names), or null.
const InstalledFamily* FindInstalled(std::string_view name);

// The list is made once; a font added while the program runs (tests add one) is seen after
// this.
void ForgetInstalledFamilies();

// The family to ask the toolkit for when a control shows text in the face `faceName`: the
// face itself where it is installed, else its stand-in where that is, else the name as it
// stands. It is the family fontconfig's substitutions lead the toolkit to, asked for by its
// own name, so the toolkit finds it in its database instead of sorting every installed font
// for a family it does not have.
std::string FamilyToAsk(std::string_view faceName);

}  // namespace fonts::internal
