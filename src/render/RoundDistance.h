#pragma once

// The round distances of the 3D view's rings and scale bar: 1, 2 or 5 times a
// power of ten.

#include <QString>

#include <optional>

namespace astrolathe {

// The largest round distance not above `most`; nothing for a `most` that is
// not a positive finite number.
std::optional<double> roundDistanceBelow(double most);

// A round distance as a label writes it: 0.05, 2, 100000; beyond five powers
// of ten either way, with its power: 2e6, 1e-6.
QString roundDistanceText(double value);

} // namespace astrolathe
