#pragma once

// The units of the "Input Distance Units" group, one row per button: what the
// window, the datafile, the relabelling handlers and the ReadMe mapping say of
// each. The distances are written in the unit they are read in; a redshift
// and a parallax are turned into one.

#include "settings/SettingsList.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace astrolathe {

// What the distance column holds.
enum class DistanceInput {
    Length,   // a distance, written as read
    Redshift, // z: times c, divided by the Hubble constant (km/s/Mpc), gives megaparsecs
    Parallax, // p: a distance of parallaxScale / p parsecs
};

struct DistanceUnit {
    SettingId button;
    DistanceInput input;
    std::string_view caption;      // the button's; the ReadMe report names the unit so
    std::string_view readMeUnit;   // the column's unit as a catalogue's ReadMe writes it ("---": none)
    std::string_view datafileUnit; // the unit of the distances written
    std::string_view rowTitle;     // the distance row's title while the button is checked
    double parallaxScale;          // 1000 for milliarcseconds, 1 for arcseconds; 0 for no parallax
};

inline constexpr std::array<DistanceUnit, 12> kDistanceUnits = {{
    {setting("RB_DistU_ly"), DistanceInput::Length, "light years (ly)", "ly", "ly", "Distance (ly)", 0},
    {setting("RB_DistU_kly"), DistanceInput::Length, "kilolight years (kly)", "kly", "kly", "Distance (kly)",
     0},
    {setting("RB_DistU_Mly"), DistanceInput::Length, "Megalight years (Mly)", "Mly", "Mly", "Distance (Mly)",
     0},
    {setting("RB_DistU_Gly"), DistanceInput::Length, "Gigalight years (Gly)", "Gly", "Gly", "Distance (Gly)",
     0},
    {setting("RB_DistU_pc"), DistanceInput::Length, "parsecs (pc)", "pc", "pc", "Distance (pc)", 0},
    {setting("RB_DistU_kpc"), DistanceInput::Length, "kiloparsecs (kpc)", "kpc", "kpc", "Distance (kpc)", 0},
    {setting("RB_DistU_Mpc"), DistanceInput::Length, "Megaparsecs (Mpc)", "Mpc", "Mpc", "Distance (Mpc)", 0},
    {setting("RB_DistU_Gpc"), DistanceInput::Length, "Gigaparsecs (Gpc)", "Gpc", "Gpc", "Distance (Gpc)", 0},
    {setting("RB_DistU_AU"), DistanceInput::Length, "Astronomical Units (AU)", "AU", "AU", "Distance (AU)",
     0},
    {setting("RB_DistU_z"), DistanceInput::Redshift, "redshift (z)", "---", "Mpc", "Distance (Mpc)", 0},
    {setting("RB_DistU_mas"), DistanceInput::Parallax, "parallax (mas)", "mas", "pc", "Parallax (mas)", 1000},
    {setting("RB_DistU_arcsec"), DistanceInput::Parallax, "parallax (arcsec)", "arcsec", "pc",
     "Parallax (arcsec)", 1},
}};

// The unit checked when the window opens; with none checked the distances
// are taken as read, and it names them.
inline constexpr const DistanceUnit& kDefaultDistanceUnit = kDistanceUnits[0];
static_assert(definition(kDefaultDistanceUnit.button).defaultChecked);

static_assert(listsGroup(RadioGroup::InputDistanceUnits, kDistanceUnits));
// A unit has a parallax scale exactly when it is a parallax.
static_assert(std::ranges::all_of(kDistanceUnits, [](const DistanceUnit& unit) {
    return (unit.input == DistanceInput::Parallax) == (unit.parallaxScale > 0);
}));

} // namespace astrolathe
