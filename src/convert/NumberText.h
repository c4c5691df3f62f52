#pragma once

#include "convert/NumberFormat.h"

#include <QStringView>

#include <optional>

namespace astrolathe {

// Integers: optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$" or "0x"; nothing after them. The value must fit
// in 32 bits.
std::optional<int> parseInteger(QStringView text);

// As parseInteger; fails with "'<text>' is not a valid integer value".
int toInteger(QStringView text);

// Numbers: optional blanks (U+0020 only) around an optional sign, digits with at
// most one decimal separator (at least one digit) and an optional exponent
// after "E" or "e". The whole text NAN, INF, +INF or -INF, in any letter case
// and with nothing around it, is not-a-number or infinity. A value beyond the
// range of a double is not a number; one too small for it becomes zero or a
// subnormal.
std::optional<double> parseNumber(QStringView text, const NumberFormat& format);

// As parseNumber; fails with "'<text>' is not a valid floating point value".
double toNumber(QStringView text, const NumberFormat& format);

// As toNumber, for the Hubble constant, whose message names the type:
// "'<text>' is not a valid floating point value for Double type".
double toDouble(QStringView text, const NumberFormat& format);

} // namespace astrolathe
