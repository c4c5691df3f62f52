#pragma once

// The colour names: every colour combo box lists them, the datafile carries
// them, the sky map draws them. The core keeps the RGB as a plain number; the
// renderer makes its colours from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace astrolathe {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb; // 0xRRGGBB
};

// A light grey: the viewer draws "Default" in a colour of its own, and an
// object may have no colour at all.
inline constexpr std::uint32_t kNoColorRgb = 0xc8c8c8;

// The twenty entries of every colour combo box, in their order: the index is
// what the description file stores, the name what the datafile carries. The
// gradient runs Purple, BluePurple, Blue, Green, Yellow, Orange, Red through
// the hues; the other colours sit between their neighbours.
inline constexpr std::array<NamedColor, 20> kColors = {{
    {"none", kNoColorRgb},    {"Default", kNoColorRgb},   {"Red", 0xe8262b},    {"RedOrange", 0xf4511e},
    {"Orange", 0xff8c00},     {"OrangeYellow", 0xffb300}, {"Yellow", 0xf5e10a}, {"YellowGreen", 0x9acd32},
    {"Green", 0x2eb82e},      {"GreenBlue", 0x1fb2aa},    {"Blue", 0x2f6bff},   {"DarkBlue", 0x1c3aa9},
    {"BluePurple", 0x6a4cff}, {"Purple", 0xa33cd6},       {"Brown", 0x9a6132},  {"White", 0xffffff},
    {"Pink", 0xff77b4},       {"Salmon", 0xfa8072},       {"Gray", 0x8c8c8c},   {"Dark Gray", 0x5a5a5a},
}};

// The names alone, in the same order.
inline constexpr std::array<std::string_view, kColors.size()> kColorNames = [] {
    std::array<std::string_view, kColors.size()> names;
    for (std::size_t i = 0; i < kColors.size(); ++i)
        names[i] = kColors[i].name;
    return names;
}();

// A colour by its name; at compile time an unknown name does not compile.
consteval std::string_view colorName(std::string_view name)
{
    for (const NamedColor& color : kColors) {
        if (color.name == name)
            return color.name;
    }
    throw "unknown colour name";
}

} // namespace astrolathe
