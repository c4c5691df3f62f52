#pragma once

// The spectral classes of the spectral-type colour method: the colour of an
// object by the first character of its spectral type (case counts), and the
// legend's entries in their order.

#include "settings/ColorNames.h"

#include <array>
#include <optional>
#include <string_view>

namespace astrolathe {

struct SpectralClass {
    std::optional<char16_t> letter; // the spectral type's first character
    std::string_view color;
    std::string_view legendText;
};

inline constexpr std::array<SpectralClass, 9> kSpectralClasses = {{
    {u'O', colorName("Purple"), "Spectral Type O"},
    {u'B', colorName("BluePurple"), "Spectral Type B"},
    // The blank after "A" is intended: stored datafiles carry it.
    {u'A', colorName("Blue"), "Spectral Type A "},
    {u'F', colorName("Green"), "Spectral Type F"},
    {u'G', colorName("Yellow"), "Spectral Type G"},
    {u'K', colorName("Orange"), "Spectral Type K"},
    {u'M', colorName("Red"), "Spectral Type M"},
    // Listed for brown dwarfs although no type is coloured Brown: intended, stored datafiles carry it.
    {std::nullopt, colorName("Brown"), "Brown Dwarf"},
    {u'D', colorName("White"), "White Dwarf"},
}};

// The colour of a spectral type that no class names, and of an empty one.
inline constexpr std::string_view kUnclassifiedSpectralColor = colorName("Red");

} // namespace astrolathe
