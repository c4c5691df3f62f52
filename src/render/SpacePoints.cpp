/*
 * Converts a run's objects into Cartesian positions around the Sun and summarizes them.
 * spacePointOf turns equatorial directions into galactic ones before the spherical-to-Cartesian
 * step, and spacePointsOf applies it to each object in table order. summarizeSpace gathers the
 * per-axis extents, the count at the origin and the distance figures from those points.
 */
#include "render/SpacePoints.h"

#include "convert/GalacticDirection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astrolathe {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Grows an optional range to include value; the first value seeds both ends.
void widen(std::optional<SpaceExtent>& extent, double value)
{
    if (!extent)
        extent = SpaceExtent{value, value};
    extent->low = std::min(extent->low, value);
    extent->high = std::max(extent->high, value);
}

} // namespace

double lengthOf(const SpacePoint& point)
{
    return std::hypot(point.x, point.y, point.z);
}

SpacePoint spacePointOf(CoordinateSystem system, double longitude, double latitude, double distance)
{
    if (system == CoordinateSystem::Equatorial) {
        const GalacticDirection galactic = galacticOfJ2000(longitude, latitude);
        longitude = galactic.longitudeDegrees;
        latitude = galactic.latitudeDegrees;
    }
    const double l = longitude * kRadiansPerDegree;
    const double b = latitude * kRadiansPerDegree;
    // Spherical to Cartesian, x = d cos b cos l: l = 90, b = 0 and d = 2 give (0, 2, 0) up to
    // rounding.
    return {distance * std::cos(b) * std::cos(l), distance * std::cos(b) * std::sin(l),
            distance * std::sin(b)};
}

std::vector<SpacePoint> spacePointsOf(const SkyData& data)
{
    std::vector<SpacePoint> points;
    points.reserve(data.objects.size());
    for (const SkyObject& object : data.objects)
        points.push_back(spacePointOf(data.system, object.longitude, object.latitude, object.distance));
    return points;
}

SpaceSummary summarizeSpace(const std::vector<SpacePoint>& points)
{
    SpaceSummary summary;
    summary.objects = static_cast<int>(points.size());
    std::vector<double> distances;
    for (const SpacePoint& point : points) {
        widen(summary.x, point.x);
        widen(summary.y, point.y);
        widen(summary.z, point.z);
        // A direction has a length of 1, so only distance 0 lands on the origin.
        if (point == SpacePoint{})
            ++summary.atSun;
        else
            distances.push_back(lengthOf(point));
    }
    if (distances.empty())
        return summary;
    std::sort(distances.begin(), distances.end());
    summary.nearest = distances.front();
    // The smallest distance that leaves at most a tenth of the objects outside.
    const std::size_t inside = (9 * distances.size() + 9) / 10;
    // With 25 distances, inside = (225 + 9) / 10 = 23, so the 23rd smallest is taken and 2 lie
    // beyond it.
    summary.nineTenths = distances[inside - 1];
    return summary;
}

} // namespace astrolathe
