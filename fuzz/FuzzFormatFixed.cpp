// FormatFixed over any double, checked against a long-hand rounding of the
// number's 18-significant-digit expansion as printf writes it.

#include "convert/FormatFixed.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The expected text: round the decimal digits by hand, half away from zero.
std::string expectedText(double value, int decimals)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    char expansion[64];
    std::snprintf(expansion, sizeof expansion, "%.17e", std::fabs(value));
    std::string digits(1, expansion[0]);
    digits += std::string(expansion + 2, 17);
    const int exponent = std::atoi(std::strchr(expansion, 'e') + 1);

    // Place the digits on a grid of decimal positions: position p has weight 10^p.
    const int keepDown = std::max(exponent - 5, -decimals);
    std::string kept;                          // from the highest position (at least 0) down to keepDown
    const int top = std::max(exponent, 0) + 1; // one spare position for a carry
    for (int p = top; p >= keepDown; --p) {
        const int index = exponent - p;
        kept += index >= 0 && index < 18 ? digits[static_cast<std::size_t>(index)] : '0';
    }
    const int droppedIndex = exponent - (keepDown - 1);
    const char dropped =
        droppedIndex >= 0 && droppedIndex < 18 ? digits[static_cast<std::size_t>(droppedIndex)] : '0';
    if (dropped >= '5') {
        for (std::size_t i = kept.size(); i-- > 0;) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }
    // kept[i] has the weight 10^(top - i).
    const std::size_t firstNonZero = kept.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    std::string text = std::signbit(value) && !zero ? "-" : "";
    const int leadingPosition = zero ? 0 : top - static_cast<int>(firstNonZero);
    if (!zero && leadingPosition >= 6) {
        std::string significant = kept.substr(firstNonZero);
        while (significant.back() == '0')
            significant.pop_back();
        text += significant[0];
        if (significant.size() > 1)
            text.append(1, '.').append(significant, 1);
        std::string power = std::to_string(leadingPosition);
        while (static_cast<int>(power.size()) < decimals)
            power = "0" + power;
        return text + "E" + power;
    }
    std::string integer;
    for (int p = top; p >= 0; --p)
        integer += kept[static_cast<std::size_t>(top - p)];
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    text += integer;
    if (decimals > 0) {
        text += '.';
        for (int p = -1; p >= -decimals; --p)
            text += p >= keepDown ? kept[static_cast<std::size_t>(top - p)] : '0';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int decimals = data[sizeof value] % 2 ? 4 : 2;
    const std::string actual =
        astrolathe::FormatFixed(value, decimals, astrolathe::NumberFormat(u'.')).toStdString();
    if (actual != expectedText(value, decimals)) {
        std::fprintf(stderr, "%.17g with %d decimals: %s, expected %s\n", value, decimals, actual.c_str(),
                     expectedText(value, decimals).c_str());
        std::abort();
    }
    return 0;
}
