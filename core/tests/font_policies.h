// The painter's font policies the programs keep, restated here so the core's tests need no
// program: one that builds its font with the Wingdings family in charset 2, one that adds
// Symbol, and one that draws in the surface's own font.
#pragma once

#include <array>
#include <string_view>

#include "core/painter.h"

namespace core_test {

inline constexpr std::array<std::string_view, 4> kWingdingsFamily = {"Webdings", "Wingdings",
                                                                     "Wingdings 2", "Wingdings 3"};
inline constexpr std::array<std::string_view, 5> kWingdingsAndSymbol = {
    "Symbol", "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"};

inline constexpr core::FontPolicy kWingdingsInSymbolCharset{true, kWingdingsFamily};
inline constexpr core::FontPolicy kSymbolFacesInSymbolCharset{true, kWingdingsAndSymbol};
inline constexpr core::FontPolicy kSurfaceFont{false, {}};

}  // namespace core_test
