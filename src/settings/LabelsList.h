#pragma once

// The labels whose texts the import run and the relabelling handlers write,
// with the texts they show when the window opens.

#include <array>
#include <cstddef>
#include <string_view>

namespace astrolathe {

struct LabelDef {
    std::string_view name;
    std::string_view startText;
};

inline constexpr std::array<LabelDef, 14> kLabels = {{
    {"Lb_NumGalaxiesRead", "Number of Data Lines Read"},
    {"Lb_FirstDataLineRead", "First Data Line Read"},
    {"Lb_LastDataLineRead", "Last Data Line Read"},
    {"Lb_ReadStatus", "Read Status"},
    {"Lb_RAH", "RA (Hours/Deg):"},
    {"Lb_RAM", "RA (Min):"},
    {"Lb_RAS", "RA (Sec):"},
    {"Lb_DecD", "Decl (Deg):"},
    {"Lb_DecM", "Decl (Min):"},
    {"Lb_DecS", "Decl (Sec):"},
    {"Lb_Dist", "Distance:"},
    {"Lb_CustomColor_RangeLow", "Low"},
    {"Lb_CustomColor_RangeHigh", "High"},
    {"Lb_CustomColorTitle", "Custom Color Values:"},
}};

struct LabelId {
    int index;
    friend constexpr bool operator==(LabelId, LabelId) = default;
};

consteval LabelId label(std::string_view name)
{
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        if (kLabels[i].name == name)
            return LabelId{static_cast<int>(i)};
    }
    throw "unknown label name";
}

// The four labels that report an import run, in the order the batch program prints them.
inline constexpr std::array<LabelId, 4> kStatusLabels = {
    label("Lb_NumGalaxiesRead"), label("Lb_FirstDataLineRead"), label("Lb_LastDataLineRead"),
    label("Lb_ReadStatus")};

} // namespace astrolathe
