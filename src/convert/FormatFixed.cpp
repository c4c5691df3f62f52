/*
 * Writes a double with `decimals` decimals and the format's separator, or in E notation once the
 * rounded value has more than six integer digits. roundMagnitude rounds the magnitude half up, on
 * its 18-digit decimal expansion, to whichever is coarser of six significant digits and `decimals`
 * decimals. FormatFixed then lays out those digits and adds the sign.
 */
#include "convert/FormatFixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
    // Precision 17 gives one digit, '.', 17 digits, 'e' and a signed exponent starting at index
    // 20.
    const auto written = std::to_chars(expansion, expansion + sizeof expansion, std::fabs(value),
                                       std::chars_format::scientific, kExpansionDigits - 1);
    *written.ptr = '\0';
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
    // Tiny values keep 0 or fewer digits: 0.005 at 2 decimals rounds up to 1 unit, giving 0.01,
    // while 0.0005 keeps -1 digits and gives 0.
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
    char buffer[24];
    const char* digitsEnd = std::to_chars(buffer, buffer + sizeof buffer, rounded.units).ptr;
    const std::string_view unitDigits(buffer, static_cast<std::size_t>(digitsEnd - buffer));

    QString text;
    text.reserve(32);
    // A value that rounds to zero gets no minus sign.
    if (std::signbit(value) && rounded.units != 0)
        text += u'-';

    const int integerDigits = static_cast<int>(unitDigits.size()) + rounded.scale;
    // Rounding can carry into a seventh digit: 999999.5 with 2 decimals becomes 1E06, with the
    // exponent zero-padded to `decimals` digits.
    if (rounded.units != 0 && integerDigits > kSignificantDigits) {
        std::string_view significant = unitDigits;
        while (significant.back() == '0')
            significant.remove_suffix(1);
        text += QLatin1Char(significant.front());
        if (significant.size() > 1) {
            text += format.decimalSeparator();
            text += QLatin1StringView(significant.substr(1));
        }
        text += u'E';
        const std::string exponent = std::to_string(integerDigits - 1);
        for (int i = static_cast<int>(exponent.size()); i < decimals; ++i)
            text += u'0';
        text += QLatin1StringView(exponent);
        return text;
    }

    // Fixed point: the scale is at most 0 here and at least -decimals; digits
    // below the scale are zeros.
    const int fractionDigits = -rounded.scale;
    const int length = static_cast<int>(unitDigits.size());
    const auto digitAt = [&](int i) { return i < 0 ? '0' : unitDigits[static_cast<std::size_t>(i)]; };
    // unitDigits[i] has the weight 10^(length - 1 - i - fractionDigits).
    const int firstIntegerIndex = std::min(0, length - fractionDigits - 1);
    for (int i = firstIntegerIndex; i < length - fractionDigits; ++i)
        text += QLatin1Char(digitAt(i));
    if (decimals > 0) {
        text += format.decimalSeparator();
        for (int d = 0; d < decimals; ++d) {
            const int i = length - fractionDigits + d;
            // 123456.7 with 3 decimals keeps six digits, so it prints 123457.000.
            text += QLatin1Char(d < fractionDigits ? digitAt(i) : '0');
        }
    }
    return text;
}

} // namespace astrolathe
