#pragma once

#include "convert/NumberFormat.h"

#include <QString>

namespace astrolathe {

// The text of a computed number in the datafile: fixed point with exactly
// `decimals` decimals and at most six significant digits, rounded half away
// from zero on the number's 18-significant-digit decimal expansion. A value that
// rounds to 1,000,000 or more in magnitude is written in scientific form
// ("2.5E06": the significant digits without trailing zeros, "E", the exponent
// padded with zeros to `decimals` digits). Infinity is "INF" or "-INF",
// not-a-number "NAN"; a value that rounds to zero has no minus sign.
// Coordinates and legend limits use 4 decimals, distances 2.
QString FormatFixed(double value, int decimals, const NumberFormat& format);

} // namespace astrolathe
