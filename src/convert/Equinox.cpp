#include "convert/Equinox.h"

#include <QString>

#include <erfa.h>

#include <cmath>

namespace astrolathe {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerHour = kPi / 12;
constexpr double kRadiansPerDegree = kPi / 180;
// Before 1984 catalogues gave Besselian equinoxes; the IAU moved to Julian ones then.
constexpr double kFirstJulianYear = 1984;

} // namespace

std::optional<Equinox> parseEquinox(QStringView text)
{
    QStringView rest = text.trimmed();
    std::optional<bool> besselian;
    if (!rest.isEmpty() && (rest.front() == u'B' || rest.front() == u'b'))
        besselian = true;
    else if (!rest.isEmpty() && (rest.front() == u'J' || rest.front() == u'j'))
        besselian = false;
    if (besselian)
        rest = rest.mid(1);
    // Four digits, then an optional fraction: no sign, no exponent, no blanks.
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits].isDigit() && rest[digits].unicode() < 128)
        ++digits;
    if (digits != 4)
        return std::nullopt;
    if (digits < rest.size()) {
        if (rest[digits] != u'.' || digits + 1 == rest.size())
            return std::nullopt;
        for (qsizetype i = digits + 1; i < rest.size(); ++i) {
            if (!rest[i].isDigit() || rest[i].unicode() >= 128)
                return std::nullopt;
        }
    }
    const double year = rest.toString().toDouble();
    return Equinox{besselian.value_or(year < kFirstJulianYear), year};
}

EquatorialPosition toJ2000(EquatorialPosition position, const Equinox& equinox)
{
    if (equinox == kJ2000)
        return position;
    const double ra = position.raHours * kRadiansPerHour;
    const double dec = position.decDegrees * kRadiansPerDegree;
    double ra2000 = 0;
    double dec2000 = 0;
    if (equinox == Equinox{true, 1950}) {
        eraFk45z(ra, dec, 1950.0, &ra2000, &dec2000);
    } else {
        double day0 = 0;
        double day = 0;
        if (equinox.besselian)
            eraEpb2jd(equinox.year, &day0, &day);
        else
            eraEpj2jd(equinox.year, &day0, &day);
        // The matrix turns J2000 into the mean equator and equinox of the
        // date; its transpose turns positions of the date back.
        double precession[3][3];
        eraPmat76(day0, day, precession);
        double ofDate[3];
        double at2000[3];
        eraS2c(ra, dec, ofDate);
        eraTrxp(precession, ofDate, at2000);
        eraC2s(at2000, &ra2000, &dec2000);
    }
    return {eraAnp(ra2000) / kRadiansPerHour, dec2000 / kRadiansPerDegree};
}

} // namespace astrolathe
