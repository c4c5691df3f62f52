#pragma once

// The colour methods of "Color Spheres Method", one row per button.

#include "settings/SettingsList.h"
#include "settings/SettingsModel.h"

#include <array>
#include <optional>
#include <string_view>

namespace astrolathe {

enum class ColorMethod {
    Default,            // every object "Default"; no legend
    SpectralType,       // by the spectral type's first character (SpectralClasses.h)
    GradientPurpleHigh, // seven bins over the float values, purple the highest
    GradientPurpleLow,  // the same, purple the lowest
    CustomFloatRange,   // the custom table's rows by float-value range
    CustomString1,      // the custom table's rows by String1 value
};

struct ColorMethodButton {
    SettingId button;
    ColorMethod method;
    std::string_view caption;
};

inline constexpr std::array<ColorMethodButton, 6> kColorMethodButtons = {{
    {setting("RB_CSph_Default"), ColorMethod::Default, "Default"},
    {setting("RB_CSph_SpectraType"), ColorMethod::SpectralType, "by Spectral Type"},
    {setting("RB_CSph_FloatV_PurpleHigh"), ColorMethod::GradientPurpleHigh,
     "by Float Value, purple (high) - red (low)"},
    {setting("RB_CSph_FloatV_PurpleLow"), ColorMethod::GradientPurpleLow,
     "by Float Value, purple (low) - red (high)"},
    {setting("RB_CSph_CustomRange_FloatV"), ColorMethod::CustomFloatRange, "Custom Color from Float Value"},
    {setting("RB_CSph_CustomRange_String1"), ColorMethod::CustomString1, "Custom Color from String1"},
}};
static_assert(listsGroup(RadioGroup::ColorSpheres, kColorMethodButtons));

// The method of the checked button; none when no button is checked (the
// objects keep no colour and the datafile has no legend block).
std::optional<ColorMethod> colorMethod(const SettingsModel& model);

} // namespace astrolathe
