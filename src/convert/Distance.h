#pragma once

#include "convert/NumberFormat.h"
#include "settings/DistanceUnits.h"
#include "settings/SettingsModel.h"

#include <QString>

namespace astrolathe {

// The speed of light in km/s: a redshift times c over the Hubble constant
// (km/s/Mpc) gives megaparsecs.
inline constexpr double kSpeedOfLightKmPerS = 299792.458;

// Whether the distance column holds parallaxes.
bool readsParallax(const SettingsModel& model);

// The distance of an object: the number as read (for a parallax unit, the
// parallax turned into parsecs; the caller makes sure it is positive), divided by h when
// "Apply Dimensionless Hubble Parameter h" is checked, then, for redshift
// input, times c and divided by the Hubble constant. Each box is parsed only
// when used: a bad h fails with "'<text>' is not a valid floating point value",
// a bad Hubble constant with "... for Double type". An h or a Hubble constant
// that is zero or not finite fails too, naming the box and why: the datafile
// never holds an infinite or not-a-number distance.
double ConvertDistance(double distance, const SettingsModel& model, const NumberFormat& format);

// The unit of the distances in the datafile: that of the checked unit button
// ("ly", "kly", ..., "AU"; redshift gives "Mpc", a parallax "pc"). With none
// checked the distances are taken as read, so the default unit, "ly", names them.
QString DistanceUnitText(const SettingsModel& model);

} // namespace astrolathe
