#include "convert/GalacticDirection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astrolathe {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The galactic frame on the ICRS as the Hipparcos catalogue defines it (ESA
// 1997, vol. 1, sect. 1.5.3): the north galactic pole at RA 192.85948,
// Dec +27.12825, and the north celestial pole at galactic longitude 122.93192.
constexpr double kPoleRa = 192.85948;
constexpr double kPoleDec = 27.12825;
constexpr double kCelestialPoleLongitude = 122.93192;

// The textbook spherical triangle from those three numbers, written apart from
// the code under test:
//   sin b = sin d sin dG + cos d cos dG cos(a - aG)
//   cos b sin(lNCP - l) = cos d sin(a - aG)
//   cos b cos(lNCP - l) = sin d cos dG - cos d sin dG cos(a - aG)
GalacticDirection fromThePole(double ra, double dec)
{
    const double a = (ra - kPoleRa) * kDegree;
    const double d = dec * kDegree;
    const double dG = kPoleDec * kDegree;
    const double sinB = std::sin(d) * std::sin(dG) + std::cos(d) * std::cos(dG) * std::cos(a);
    const double y = std::cos(d) * std::sin(a);
    const double x = std::sin(d) * std::cos(dG) - std::cos(d) * std::sin(dG) * std::cos(a);
    double l = kCelestialPoleLongitude - std::atan2(y, x) / kDegree;
    l = std::fmod(l + 720.0, 360.0);
    return {l, std::asin(sinB) / kDegree};
}

// The angle between two galactic directions, in degrees.
double degreesBetween(GalacticDirection p, GalacticDirection q)
{
    const double b1 = p.latitudeDegrees * kDegree, b2 = q.latitudeDegrees * kDegree;
    const double dl = (p.longitudeDegrees - q.longitudeDegrees) * kDegree;
    const double cosine = std::sin(b1) * std::sin(b2) + std::cos(b1) * std::cos(b2) * std::cos(dl);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegree;
}

TEST(GalacticDirection, TheDefiningDirectionsLandWhereTheFrameSaysTheyDo)
{
    const struct {
        const char* what;
        double ra, dec;
        GalacticDirection galactic;
    } cases[] = {
        // The galactic centre's direction: RA 266.40499, Dec -28.93617 (same source).
        {"galactic centre", 266.40499, -28.93617, {0, 0}},
        {"north galactic pole", kPoleRa, kPoleDec, {0, 90}},
        {"north celestial pole", 0, 90, {kCelestialPoleLongitude, kPoleDec}},
        {"south galactic pole", kPoleRa - 180, -kPoleDec, {0, -90}},
    };
    for (const auto& c : cases) {
        const GalacticDirection g = galacticOfJ2000(c.ra, c.dec);
        // The constants have five decimals: 0.00001 degrees is 0.036 arcseconds.
        EXPECT_LT(degreesBetween(g, c.galactic), 2e-5) << c.what;
        if (std::abs(c.galactic.latitudeDegrees) < 89) {
            EXPECT_NEAR(std::remainder(g.longitudeDegrees - c.galactic.longitudeDegrees, 360.0), 0, 2e-5)
                << c.what;
        }
    }
}

// Over the whole sky, every 7.5 degrees, the conversion agrees with the
// spherical triangle above within 0.2 arcseconds; longitudes stay in [0, 360).
TEST(GalacticDirection, AgreesWithTheSphericalTriangleOverTheSky)
{
    double worst = 0;
    for (double ra = 0; ra < 360; ra += 7.5) {
        for (double dec = -90; dec <= 90; dec += 7.5) {
            const GalacticDirection g = galacticOfJ2000(ra, dec);
            EXPECT_GE(g.longitudeDegrees, 0);
            EXPECT_LT(g.longitudeDegrees, 360);
            worst = std::max(worst, degreesBetween(g, fromThePole(ra, dec)));
        }
    }
    EXPECT_LT(worst * 3600, 0.2);
}

} // namespace
} // namespace astrolathe
