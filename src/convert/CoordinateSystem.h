#pragma once

// The input coordinate systems: the four buttons of "Input Coordinate System",
// what the window and the ReadMe report call them, and the titles of the six
// coordinate rows while each is checked. The datafile, the sky map and the
// failure messages read the system from here.

#include "settings/SettingsList.h"
#include "settings/SettingsModel.h"

#include <array>
#include <string_view>

namespace astrolathe {

// Equatorial coordinates are written as right ascension in hours and
// declination; galactic and supergalactic ones as longitude and latitude in
// degrees.
enum class CoordinateSystem { Equatorial, Galactic, Supergalactic };

struct CoordinateButton {
    SettingId button;
    CoordinateSystem system;
    std::string_view caption; // the button's; the ReadMe report names the system so
    // The titles of the rows RA (main, minutes, seconds) and Dec (degrees,
    // minutes, seconds), as the relabelling handlers write them.
    std::array<std::string_view, 6> rowTitles;
};

inline constexpr std::array<CoordinateButton, 4> kCoordinateButtons = {{
    // "Decl(Min):" without a blank is intended: the window shows it so and failure messages quote it.
    {setting("RB_Equ_RAH"),
     CoordinateSystem::Equatorial,
     "Equatorial, RA Hours",
     {"RA (Hours):", "RA (Min):", "RA (Sec):", "Decl (Deg):", "Decl(Min):", "Decl (Sec):"}},
    {setting("RB_Equ_RAD"),
     CoordinateSystem::Equatorial,
     "Equatorial, RA Degrees",
     {"RA (Deg):", "RA (Min):", "RA (Sec):", "Decl (Deg):", "Decl (Min):", "Decl (Sec):"}},
    {setting("RB_Gal"),
     CoordinateSystem::Galactic,
     "Galactic",
     {"GLong (Deg):", "GLong (Min):", "GLong (Sec):", "GLat (Deg):", "GLat (Min):", "GLat (Sec):"}},
    {setting("RB_SuperGal"),
     CoordinateSystem::Supergalactic,
     "Supergalactic",
     {"SGL(Deg):", "SGL(Min):", "SGL(Sec):", "SGB(Deg):", "SGB(Min):", "SGB(Sec):"}},
}};

static_assert(listsGroup(RadioGroup::InputCoordinateSystem, kCoordinateButtons));

// The row of a button of the group; at compile time another button does not compile.
consteval const CoordinateButton& coordinateButton(SettingId button)
{
    for (const CoordinateButton& row : kCoordinateButtons) {
        if (row.button == button)
            return row;
    }
    throw "not an input coordinate system button";
}

// The system of the checked button. With none checked the coordinates are
// converted as equatorial hours, so they are equatorial.
CoordinateSystem coordinateSystem(const SettingsModel& model);

} // namespace astrolathe
