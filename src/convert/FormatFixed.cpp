#include "convert/FormatFixed.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace astrolathe {

namespace {

constexpr int kExpansionDigits = 18;
constexpr int kSignificantDigits = 6;

// |value| rounded to a whole number of units of 10^scale.
struct Rounded {
    std::int64_t units;
    int scale;
};

Rounded roundMagnitude(double value, int decimals)
{
    // "d.ddddddddddddddddde+X": the 18 significant digits and the exponent of the first.
    char expansion[40];
    std::snprintf(expansion, sizeof expansion, "%.*e", kExpansionDigits - 1, std::fabs(value));
    char digits[kExpansionDigits];
    digits[0] = expansion[0];
    for (int i = 1; i < kExpansionDigits; ++i)
        digits[i] = expansion[i + 1];
    const int exponent = std::atoi(expansion + kExpansionDigits + 2);

    // Keep whichever gives fewer digits: six significant ones or `decimals` decimals.
    const int scale = std::max(exponent - (kSignificantDigits - 1), -decimals);
    const int kept = exponent - scale + 1;
    std::int64_t units = 0;
    for (int i = 0; i < kept; ++i)
        units = units * 10 + (digits[i] - '0');
    const int firstDropped = kept >= 0 ? digits[kept] - '0' : 0;
    if (firstDropped >= 5)
        ++units;
    return {units, scale};
}

} // namespace

QString FormatFixed(double value, int decimals, const NumberFormat& format)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const Rounded rounded = roundMagnitude(value, decimals);
    const QString unitDigits = QString::number(rounded.units);
    QString text;
    if (std::signbit(value) && rounded.units != 0)
        text += u'-';

    const int integerDigits = static_cast<int>(unitDigits.size()) + rounded.scale;
    if (rounded.units != 0 && integerDigits > kSignificantDigits) {
        QString significant = unitDigits;
        while (significant.endsWith(u'0'))
            significant.chop(1);
        text += significant.front();
        if (significant.size() > 1)
            text += format.decimalSeparator() + significant.mid(1);
        text += u'E' + QString::number(integerDigits - 1).rightJustified(decimals, u'0');
        return text;
    }

    // Fixed point: scale is at most 0 here and at least -decimals.
    const QString padded = unitDigits.rightJustified(1 - rounded.scale, u'0');
    const qsizetype pointAt = padded.size() + rounded.scale;
    text += padded.left(pointAt);
    if (decimals > 0) {
        const QString fraction = padded.mid(pointAt);
        text += format.decimalSeparator() + fraction.leftJustified(decimals, u'0');
    }
    return text;
}

} // namespace astrolathe
