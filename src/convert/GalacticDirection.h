#pragma once

// J2000 equatorial directions as galactic ones, with ERFA, the C edition of
// the IAU's SOFA routines.

namespace astrolathe {

struct GalacticDirection {
    double longitudeDegrees; // l, in [0, 360)
    double latitudeDegrees;  // b, in [-90, 90]
};

// The galactic direction of a J2000 (ICRS) right ascension and declination,
// both in degrees, by ERFA's eraIcrs2g: the galactic frame as the Hipparcos
// catalogue defines it on the ICRS. J2000 (FK5) and ICRS differ by less than
// a tenth of an arcsecond, far below what a catalogue's distance resolves.
// Never fails.
GalacticDirection galacticOfJ2000(double raDegrees, double decDegrees);

} // namespace astrolathe
