/*
 * Converts a J2000 right ascension and declination from degrees to radians for ERFA's eraIcrs2g,
 * then converts the galactic longitude and latitude back to degrees.
 */
#include "convert/GalacticDirection.h"

#include <erfa.h>

#include <numbers>

namespace astrolathe {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

} // namespace

GalacticDirection galacticOfJ2000(double raDegrees, double decDegrees)
{
    double l = 0;
    double b = 0;
    eraIcrs2g(raDegrees * kRadiansPerDegree, decDegrees * kRadiansPerDegree, &l, &b);
    return {l / kRadiansPerDegree, b / kRadiansPerDegree};
}

} // namespace astrolathe
