/*
 * Turns text into integers and doubles under the process number format; the to* functions wrap the
 * parse* ones and throw Error on failure. parseNumber first checks for the special names. It then
 * scans the text once, copying it as ASCII with "." while it gathers an exact integer mantissa and
 * the decimal exponent. It finishes either with one exact multiplication or division, or by
 * handing the ASCII copy to std::from_chars. The position of the first significant digit tells an
 * overflow from an underflow when from_chars reports the value out of range.
 */
#include "convert/NumberText.h"

#include "base/Error.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstdlib>

#include <charconv>
#include <cstdint>
#include <limits>

namespace astrolathe {

namespace {

// Any integer of 15 decimal digits is below 2^53, so a double holds it exactly.
constexpr int kExactDigits = 15;

// Indexed by the exponent, so element n is 10^n.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// -1 marks a character that is not a hexadecimal digit, and parseInteger rejects it.
int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Only U+0020 counts as a blank; a tab is left in place and later fails the parse.
qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    return pos;
}

// Compares the whole text, so "nan" or "Inf" match but " INF" or "-NAN" do not.
std::optional<double> parseSpecial(QStringView text)
{
    if (text.compare(u"NAN", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (text.compare(u"INF", Qt::CaseInsensitive) == 0 || text.compare(u"+INF", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::infinity();
    if (text.compare(u"-INF", Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

} // namespace

std::optional<int> parseInteger(QStringView text)
{
    qsizetype pos = skipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    int base = 10;
    // "$" as a hexadecimal prefix is intended: stored descriptions may hold it.
    if (pos < text.size() && text[pos] == u'$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == u'0' &&
               (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        base = 16;
        pos += 2;
    }
    // Fails on empty text, a lone sign or a bare prefix: "0x" takes the hexadecimal branch and
    // leaves nothing to read. A single "0" stays decimal and parses as 0.
    if (pos == text.size())
        return std::nullopt;

    // Magnitudes up to 2^31 fit (the most negative value); anything beyond fails.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    // Trailing blanks are not skipped, so "12 " fails on the blank.
    for (; pos < text.size(); ++pos) {
        const int digit =
            base == 10 ? (isDigit(text[pos]) ? text[pos].unicode() - u'0' : -1) : hexValue(text[pos]);
        if (digit < 0)
            return std::nullopt;
        // The check after each step keeps magnitude at most 2^31 before the next multiplication,
        // so even base 16 stays far inside 64 bits.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // "-2147483648" gives magnitude 2^31, which equals the limit, and it fits as a negative int.
    // "2147483648" passes the loop but fails here.
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int toInteger(QStringView text)
{
    if (const std::optional<int> value = parseInteger(text))
        return *value;
    throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

std::optional<double> parseNumber(QStringView text, const NumberFormat& format)
{
    // Only a text of three or four characters can name not-a-number or infinity.
    if (text.size() >= 3 && text.size() <= 4) {
        if (const std::optional<double> special = parseSpecial(text))
            return special;
    }

    // Rewrite the text as ASCII with "." for from_chars, which knows no locale.
    QVarLengthArray<char, 64> ascii;
    qsizetype pos = skipBlanks(text, 0);
    qsizetype end = text.size();
    // Trailing blanks are trimmed, so unlike parseInteger, "1.5 " parses.
    while (end > pos && text[end - 1] == u' ')
        --end;
    // A "+" is dropped and a "-" is kept as the first ASCII character; the final sign is read back
    // from ascii.front().
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-')
            ascii.append('-');
        ++pos;
    }
    // The decimal exponent of the first significant digit tells an overflow
    // from an underflow when from_chars reports the value out of range.
    int digits = 0;
    long long leadingExponent = 0;
    bool significant = false;
    bool separatorSeen = false;
    // The digits from the first significant one as an integer, while they fit.
    std::uint64_t mantissa = 0;
    int mantissaDigits = 0;
    int fractionDigits = 0;
    for (; pos < end; ++pos) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            ascii.append(static_cast<char>(c.unicode()));
            ++digits;
            if (separatorSeen)
                ++fractionDigits;
            // Leading zeros never enter the mantissa. Digits past the fifteenth are still counted,
            // which turns the exact path off below.
            if (c != u'0' || mantissaDigits > 0) {
                if (++mantissaDigits <= kExactDigits)
                    mantissa = mantissa * 10 + (c.unicode() - u'0');
            }
            // Trace "0.05": the zero after the separator lowers leadingExponent to -1, and the 5
            // sets it to -2 (5e-2). For "123", it is 0 at the 1 and rises to 2 by the 3.
            if (!separatorSeen && significant)
                ++leadingExponent;
            if (c != u'0' && !significant) {
                significant = true;
                leadingExponent = separatorSeen ? leadingExponent - 1 : 0;
            } else if (separatorSeen && !significant) {
                --leadingExponent;
            }
        } else if (c == format.decimalSeparator() && !separatorSeen) {
            ascii.append('.');
            separatorSeen = true;
        } else {
            break;
        }
    }
    // A text of only a sign or a separator has no digit and fails, so ascii is never empty past
    // this point.
    if (digits == 0)
        return std::nullopt;
    // Every fractional digit, leading zeros included, shifts the mantissa: "12.50" gives mantissa
    // 1250 and exponent -2.
    long long decimalExponent = -fractionDigits;
    if (pos < end && (text[pos] == u'e' || text[pos] == u'E')) {
        ascii.append('e');
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
            negativeExponent = text[pos] == u'-';
            ascii.append(static_cast<char>(text[pos++].unicode()));
        }
        const qsizetype exponentStart = pos;
        long long exponent = 0;
        for (; pos < end && isDigit(text[pos]); ++pos) {
            ascii.append(static_cast<char>(text[pos].unicode()));
            // The clamp keeps the accumulated exponent from overflowing long long on a very long
            // run of digits.
            exponent = std::min(exponent * 10 + (text[pos].unicode() - u'0'), 1'000'000'000LL);
        }
        // "1e" or "1e+" fails because an exponent needs at least one digit.
        if (pos == exponentStart)
            return std::nullopt;
        leadingExponent += negativeExponent ? -exponent : exponent;
        decimalExponent += negativeExponent ? -exponent : exponent;
    }
    // Anything left over fails, such as a second separator, a letter or an inner blank.
    if (pos != end)
        return std::nullopt;

    // An integer of at most 15 digits and a power of ten up to 10^22 are both
    // exact doubles, so one multiplication or division rounds correctly.
    if (mantissaDigits <= kExactDigits && decimalExponent >= -22 && decimalExponent <= 22) {
        const double power = kPowersOfTen[static_cast<std::size_t>(std::abs(decimalExponent))];
        // "12.5" gives 125 / 10^1 = 12.5. A zero mantissa gives 0, or -0.0 after a minus sign.
        const double magnitude = decimalExponent < 0 ? static_cast<double>(mantissa) / power
                                                     : static_cast<double>(mantissa) * power;
        return ascii.front() == '-' ? -magnitude : magnitude;
    }

    double value = 0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars must consume the whole ASCII copy.
    if (ptr != last)
        return std::nullopt;
    // A leading exponent of 0 or more means a magnitude of at least 1, so "1e400" fails. "1e-400"
    // has leading exponent -400 and becomes a signed zero.
    if (ec == std::errc::result_out_of_range) {
        if (leadingExponent >= 0)
            return std::nullopt;
        return ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

double toNumber(QStringView text, const NumberFormat& format)
{
    if (const std::optional<double> value = parseNumber(text, format))
        return *value;
    throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

double toDouble(QStringView text, const NumberFormat& format)
{
    if (const std::optional<double> value = parseNumber(text, format))
        return *value;
    // Differs from toNumber only in the message.
    throw Error(QStringLiteral("'%1' is not a valid floating point value for %2 type").arg(text, u"Double"));
}

} // namespace astrolathe
