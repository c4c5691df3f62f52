#pragma once

// The equinox of equatorial positions, and positions of another equinox moved
// to J2000 with ERFA, the C edition of the IAU's SOFA routines.

#include <QStringView>

#include <optional>

namespace astrolathe {

struct Equinox {
    bool besselian = false; // B1950 (FK4) style, else Julian (J2000, FK5)
    double year = 2000;
    friend bool operator==(const Equinox&, const Equinox&) = default;
};

inline constexpr Equinox kJ2000{false, 2000};

// "J2000", "B1950", "J2015.5", "B1875", or a bare year: Besselian before
// 1984, Julian from 1984 on (the usual convention); letter case and blanks
// around do not count. Nothing for any other text.
std::optional<Equinox> parseEquinox(QStringView text);

struct EquatorialPosition {
    double raHours;
    double decDegrees;
};

// The position of `equinox` at J2000 (FK5): B1950 by the FK4 to FK5
// transformation (ERFA's eraFk45z, at epoch B1950), any other equinox by the
// IAU 1976 precession from its epoch. J2000 itself is returned as it is.
EquatorialPosition toJ2000(EquatorialPosition position, const Equinox& equinox);

} // namespace astrolathe
