#include "render/RoundDistance.h"

#include <algorithm>
#include <cmath>

namespace astrolathe {

namespace {

// The power of ten at or below `value`, as an exponent. The logarithm of a
// power of ten may come out a hair below its integer.
int powerBelow(double value)
{
    return static_cast<int>(std::floor(std::log10(value) + 1e-9));
}

} // namespace

std::optional<double> roundDistanceBelow(double most)
{
    if (!(most > 0) || !std::isfinite(most))
        return std::nullopt;
    const int power = powerBelow(most);
    // Divided by a power of ten below 1, so that 5e-6 is the number written so.
    const auto times = [power](double mantissa) {
        return power < 0 ? mantissa / std::pow(10.0, -power) : mantissa * std::pow(10.0, power);
    };
    for (const double mantissa : {5.0, 2.0, 1.0}) {
        if (times(mantissa) <= most)
            return times(mantissa);
    }
    return times(0.5);
}

QString roundDistanceText(double value)
{
    const int power = powerBelow(value);
    if (power > 5 || power < -5)
        return QStringLiteral("%1e%2").arg(qRound(value / std::pow(10.0, power))).arg(power);
    return QString::number(value, 'f', std::max(0, -power));
}

} // namespace astrolathe
