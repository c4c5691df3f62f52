#pragma once

// Where the 3D view places the objects of a run: Cartesian coordinates in the
// datafile's output plane, the Sun at the origin, in the datafile's distance
// unit. Equatorial and galactic input go into the galactic plane (x towards
// the Galactic centre, l = 0; y towards l = 90; z towards the north Galactic
// pole), supergalactic input into the supergalactic plane (SGX, SGY, SGZ).

#include "render/SkyData.h"

#include <optional>
#include <vector>

namespace astrolathe {

struct SpacePoint {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const SpacePoint&, const SpacePoint&) = default;
};

double lengthOf(const SpacePoint& point);

// The place of an object of a run in `system` at `longitude` and `latitude`
// (degrees; right ascension in degrees for equatorial input, J2000) and
// `distance`. Equatorial directions become galactic ones with ERFA.
SpacePoint spacePointOf(CoordinateSystem system, double longitude, double latitude, double distance);
std::vector<SpacePoint> spacePointsOf(const SkyData& data);

struct SpaceExtent {
    double low;
    double high;
    friend bool operator==(const SpaceExtent&, const SpaceExtent&) = default;
};

// The figures beside the 3D view, and those its scales start from.
struct SpaceSummary {
    int objects = 0;
    int atSun = 0; // objects at distance 0: the table gave them none
    // The smallest and largest x, y and z of all objects; nothing without objects.
    std::optional<SpaceExtent> x;
    std::optional<SpaceExtent> y;
    std::optional<SpaceExtent> z;
    // Of the objects away from the Sun: the nearest, and the distance within
    // which nine tenths of them lie (at least); nothing when every object is at the Sun.
    std::optional<double> nearest;
    std::optional<double> nineTenths;
};
SpaceSummary summarizeSpace(const std::vector<SpacePoint>& points);

} // namespace astrolathe
