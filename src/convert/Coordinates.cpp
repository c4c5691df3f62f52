/*
 * Builds each sky coordinate by starting at 0 and adding each present part in order, minutes
 * divided by 60 and seconds by 3600.
 */
#include "convert/Coordinates.h"

namespace astrolathe {

double ConvertFirstCoordinate(std::optional<double> main, std::optional<double> minutes,
                              std::optional<double> seconds, bool raInDegrees)
{
    // Each part is scaled on its own: 15 and 30 arc-minutes give 15k + 0.5k hours.
    const auto scaled = [raInDegrees](double value) { return raInDegrees ? value * kHoursPerDegree : value; };
    double ra = 0;
    if (main)
        ra = scaled(*main);
    if (minutes)
        ra = ra + scaled(*minutes / 60);
    if (seconds)
        ra = ra + scaled(*seconds / 3600);
    return ra;
}

double ConvertSecondCoordinate(std::optional<double> degrees, std::optional<double> minutes,
                               std::optional<double> seconds, bool degreeTextHasMinus)
{
    double dec = 0;
    if (degrees)
        dec = *degrees;
    // A degree text "-00" still makes minutes subtract, so "-00", 30 gives -0.5; an absent degree
    // part never does.
    const bool negative = dec < 0 || (dec == 0 && degrees && degreeTextHasMinus);
    const auto addTowardsSign = [&dec, negative](double part) { dec = negative ? dec - part : dec + part; };
    if (minutes)
        addTowardsSign(*minutes / 60);
    if (seconds)
        addTowardsSign(*seconds / 3600);
    return dec;
}

} // namespace astrolathe
