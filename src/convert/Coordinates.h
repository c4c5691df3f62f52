#pragma once

// The two sky coordinates of an object from the parts of its data line. A part
// whose column range is off is absent and takes no step; the value starts from
// 0. No coordinate is reduced to a range and no part is range-checked.

#include <optional>

namespace astrolathe {

// The double nearest to 1/15: hours of right ascension per degree. Multiplied,
// never divided by 15, so values come out as they always have.
inline constexpr double kHoursPerDegree = 0.06666666666666667;

// The first coordinate: right ascension in hours, or galactic or supergalactic
// longitude in degrees. RA := main, then + minutes / 60, then + seconds / 3600.
// With right ascension in degrees (`raInDegrees`) the main part and its
// arc-minutes and arc-seconds are each turned into hours by kHoursPerDegree.
double ConvertFirstCoordinate(std::optional<double> main, std::optional<double> minutes,
                              std::optional<double> seconds, bool raInDegrees);

// The second coordinate: declination or galactic or supergalactic latitude in
// degrees. Minutes and seconds move the value away from zero in the direction
// of the degree part; `degreeTextHasMinus` (the degree text begins with "-"
// after its leading blanks) makes a zero degree part written "-00" negative.
double ConvertSecondCoordinate(std::optional<double> degrees, std::optional<double> minutes,
                               std::optional<double> seconds, bool degreeTextHasMinus);

} // namespace astrolathe
