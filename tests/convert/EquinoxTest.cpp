#include "convert/Equinox.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

TEST(Equinox, ReadsTheUsualSpellings)
{
    const struct {
        const char16_t* text;
        std::optional<Equinox> equinox;
    } cases[] = {
        {u"J2000", kJ2000},
        {u" j2000.0 ", kJ2000},
        {u"B1950", Equinox{true, 1950}},
        {u"b1875.5", Equinox{true, 1875.5}},
        {u"J2015.5", Equinox{false, 2015.5}},
        {u"1900", Equinox{true, 1900}}, // a bare year before 1984 is Besselian
        {u"1983", Equinox{true, 1983}},
        {u"1984", Equinox{false, 1984}},
        {u"2000", kJ2000},
        {u"", std::nullopt},
        {u"J20", std::nullopt},
        {u"B1950.", std::nullopt},
        {u"+1950", std::nullopt},
        {u"1950 B", std::nullopt},
        {u"FK4", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseEquinox(QString::fromUtf16(c.text)), c.equinox)
            << QString::fromUtf16(c.text).toStdString();
}

double arcsecondsBetween(EquatorialPosition a, EquatorialPosition b)
{
    constexpr double degree = 3.14159265358979323846 / 180;
    const double ra1 = a.raHours * 15 * degree, ra2 = b.raHours * 15 * degree;
    const double d1 = a.decDegrees * degree, d2 = b.decDegrees * degree;
    const double cosine = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(ra1 - ra2);
    return std::acos(std::min(1.0, cosine)) / degree * 3600;
}

// 3C 273: B1950 12h26m33.246s +02 19' 43.53" (FK4) is J2000 12h29m06.70s
// +02 03' 08.6" (FK5), as the catalogues of radio sources give it.
TEST(Equinox, B1950MovesToJ2000WithinAnArcsecond)
{
    const EquatorialPosition b1950{12 + 26 / 60.0 + 33.246 / 3600, 2 + 19 / 60.0 + 43.53 / 3600};
    const EquatorialPosition j2000{12 + 29 / 60.0 + 6.70 / 3600, 2 + 3 / 60.0 + 8.6 / 3600};
    EXPECT_LT(arcsecondsBetween(toJ2000(b1950, Equinox{true, 1950}), j2000), 1.0);
}

// The mean pole of an equinox lies theta from the pole of J2000, the IAU
// 1976 precession angle: 2004.66" for B1900 (-0.99998 Julian centuries) and
// 1002.04" for J2050 (+0.5).
TEST(Equinox, OtherEquinoxesPrecessFromTheirEpoch)
{
    EXPECT_NEAR((90 - toJ2000({0, 90}, Equinox{true, 1900}).decDegrees) * 3600, 2004.66, 0.5);
    EXPECT_NEAR((90 - toJ2000({0, 90}, Equinox{false, 2050}).decDegrees) * 3600, 1002.04, 0.5);
    const EquatorialPosition anywhere{5.5, -30};
    EXPECT_EQ(toJ2000(anywhere, kJ2000).raHours, anywhere.raHours) << "J2000 is left as it is";
    EXPECT_EQ(toJ2000(anywhere, kJ2000).decDegrees, anywhere.decDegrees);
    EXPECT_LT(arcsecondsBetween(toJ2000(anywhere, Equinox{false, 2000.0001}), anywhere), 0.1);
}

} // namespace
} // namespace astrolathe
