#include "convert/NumberText.h"
#include "base/Error.h"
#include "convert/FormatFixed.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace astrolathe {
namespace {

// One row of the integer table: std::nullopt in value means parseInteger must reject the text.
struct IntegerCase {
    const char16_t* text;
    std::optional<int> value;
};

TEST(ParseInteger, AcceptsAndRejects)
{
    // Blanks may lead but never trail, and a tab is refused anywhere. Both "$" and "0x"/"0X" mark
    // hexadecimal, with any sign before the mark. The range is exactly that of int: "$FFFFFFFF" is
    // 4294967295, past 2147483647, so it is refused rather than wrapped to -1. Only ASCII digits
    // count.
    const IntegerCase cases[] = {
        {u"5", 5},
        {u" 3", 3},
        {u"   -12", -12},
        {u"+7", 7},
        {u"$1F", 31},
        {u"0x1f", 31},
        {u"0X10", 16},
        {u"-$10", -16},
        {u"007", 7},
        {u"2147483647", 2147483647},
        {u"-2147483648", std::numeric_limits<int>::min()},
        {u"3 ", std::nullopt},
        {u"", std::nullopt},
        {u" ", std::nullopt},
        {u"\t3", std::nullopt},
        {u"3\t", std::nullopt},
        {u"- 3", std::nullopt},
        {u"+", std::nullopt},
        {u"$", std::nullopt},
        {u"0x", std::nullopt},
        {u"1.0", std::nullopt},
        {u"1e3", std::nullopt},
        {u"12a", std::nullopt},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"$FFFFFFFF", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"\u0663", std::nullopt}, // an Arabic-Indic digit
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(parseInteger(QStringView(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

// The message quotes the text as given, trailing blank included, and has no final period.
TEST(ToInteger, QuotesTheWholeTextInItsMessage)
{
    EXPECT_EQ(test::failureOf([&] { toInteger(u"3 "); }), u"'3 ' is not a valid integer value");
}

// One row of the floating point table; std::nullopt means parseNumber must reject the text.
struct NumberCase {
    const char16_t* text;
    std::optional<double> value;
};

TEST(ParseNumber, AcceptsAndRejectsWithTheDecimalPoint)
{
    const NumberFormat dot(u'.');
    // Unlike integers, blanks may both lead and trail, but tabs and blanks inside are refused.
    // Hexadecimal is refused. Overflow ("1e400") is an error while underflow ("1e-400") reads as
    // 0. The special words get no surrounding blanks and no long form "INFINITY".
    const NumberCase cases[] = {
        {u"12", 12},
        {u"  12 ", 12},
        {u"-12.5", -12.5},
        {u"+0.78", 0.78},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1e3", 1000},
        {u"1E+3", 1000},
        {u"2.5e-2", 0.025},
        {u"0x10", std::nullopt},
        {u"1,5", std::nullopt},
        {u"1.2.3", std::nullopt},
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u".", std::nullopt},
        {u"-", std::nullopt},
        {u"1e", std::nullopt},
        {u"e3", std::nullopt},
        {u"\t12", std::nullopt},
        {u"12\t", std::nullopt},
        {u"1 2", std::nullopt},
        {u"- 1", std::nullopt},
        {u"+41 x", std::nullopt},
        {u"1e400", std::nullopt},
        {u"1e-400", 0},
        {u"--", std::nullopt},
        {u"NAN ", std::nullopt},
        {u" INF", std::nullopt},
        {u"INFINITY", std::nullopt},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(parseNumber(QStringView(c.text), dot), c.value) << QString::fromUtf16(c.text).toStdString();
}

// The special words are matched in any letter case. Infinity takes a sign; NaN does not, so "-NAN"
// is refused.
TEST(ParseNumber, NanAndInfinityInAnyCase)
{
    const NumberFormat dot(u'.');
    EXPECT_TRUE(std::isnan(*parseNumber(u"nan", dot)));
    EXPECT_TRUE(std::isnan(*parseNumber(u"NaN", dot)));
    EXPECT_EQ(*parseNumber(u"Inf", dot), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parseNumber(u"+inf", dot), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parseNumber(u"-INF", dot), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber(u"-NAN", dot), std::nullopt);
}

// A negative zero keeps its sign bit, even when it comes from an underflow such as "-1e-400".
// "4.9e-324" rounds to the smallest subnormal double.
TEST(ParseNumber, KeepsTheSignOfZeroAndTinyValues)
{
    const NumberFormat dot(u'.');
    EXPECT_TRUE(std::signbit(*parseNumber(u"-00", dot)));
    EXPECT_TRUE(std::signbit(*parseNumber(u"-1e-400", dot)));
    EXPECT_EQ(*parseNumber(u"4.9e-324", dot), std::numeric_limits<double>::denorm_min());
}

// The separator replaces the point completely: with a comma format, "1.5" is refused and "-2,5e1"
// reads as -25.
TEST(ParseNumber, UsesTheFormatsDecimalSeparator)
{
    const NumberFormat comma(u',');
    EXPECT_EQ(parseNumber(u"1,5", comma), 1.5);
    EXPECT_EQ(parseNumber(u"1.5", comma), std::nullopt);
    EXPECT_EQ(parseNumber(u"-2,5e1", comma), -25);
}

TEST(ToNumber, Messages)
{
    const NumberFormat dot(u'.');
    EXPECT_EQ(test::failureOf([&] { toNumber(u"+41 x", dot); }),
              u"'+41 x' is not a valid floating point value");
    EXPECT_EQ(test::failureOf([&] { toDouble(u"seventy", dot); }),
              u"'seventy' is not a valid floating point value for Double type");
}

struct FormatCase {
    double value;
    int decimals;
    const char16_t* text;
};

TEST(FormatFixed, RoundsToSixSignificantDigitsOrTheDecimals)
{
    const NumberFormat dot(u'.');
    // At most six significant digits are kept and then padded to the decimals: 12345.678 becomes
    // 12345.7, written "12345.70". When rounding reaches seven digits the number turns scientific:
    // 999999.5 becomes "1E06". The exponent has two digits at 2 decimals and four at 4, and widens
    // to three for 1e300. A value that rounds to zero drops its minus sign. An exact half such as
    // 0.125 rounds away from zero.
    const FormatCase cases[] = {
        {10.5, 4, u"10.5000"},
        {-45.1234567, 4, u"-45.1235"},
        {123.456789, 4, u"123.4570"},
        {359.99999, 4, u"360.0000"},
        {0.00004, 4, u"0.0000"},
        {-0.00004, 4, u"0.0000"},
        {0.00005, 4, u"0.0001"},
        {-0.00005, 4, u"-0.0001"},
        {0.78, 2, u"0.78"},
        {12345.678, 2, u"12345.70"},
        {999999.4, 2, u"999999.00"},
        {999999.5, 2, u"1E06"},
        {-999999.5, 2, u"-1E06"},
        {2500000, 2, u"2.5E06"},
        {2500000, 4, u"2.5E0006"},
        {1234567.891, 2, u"1.23457E06"},
        {123456789, 2, u"1.23457E08"},
        {1e300, 2, u"1E300"},
        {0, 4, u"0.0000"},
        {-0.0, 2, u"0.00"},
        {0.7123055555555556, 4, u"0.7123"},
        {41.26916666666667, 4, u"41.2692"},
        {42.82749400000001, 2, u"42.83"},
        {2.1428571428571428, 2, u"2.14"},
        {0.125, 2, u"0.13"}, // exactly half: away from zero
        {-0.125, 2, u"-0.13"},
        {1e-300, 4, u"0.0000"},
        {std::numeric_limits<double>::infinity(), 2, u"INF"},
        {-std::numeric_limits<double>::infinity(), 2, u"-INF"},
        {std::numeric_limits<double>::quiet_NaN(), 4, u"NAN"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, dot), QString::fromUtf16(c.text)) << c.value;
}

TEST(FormatFixed, WritesTheFormatsDecimalSeparator)
{
    const NumberFormat comma(u',');
    // The comma also stands in the mantissa of a scientific result.
    EXPECT_EQ(FormatFixed(10.5, 4, comma), u"10,5000");
    EXPECT_EQ(FormatFixed(1234567.891, 2, comma), u"1,23457E06");
}

} // namespace
} // namespace astrolathe

namespace astrolathe {
namespace {

// Short decimals take an exact shortcut; it must agree with a correctly
// rounding conversion for every text.
TEST(ParseNumber, AgreesWithACorrectlyRoundingConversion)
{
    // Every generated text has a decimal separator, so it always meets the shortcut path described
    // above the test.
    const NumberFormat dot(u'.');
    // A linear congruential generator with a fixed seed, so every run checks the same 20000 texts
    // and a failure repeats.
    std::uint64_t state = 12345;
    const auto next = [&state](int bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Bits 33 to 63 of the state, reduced modulo bound, give a value in [0, bound).
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(bound));
    };
    for (int n = 0; n < 20000; ++n) {
        std::string text = next(2) ? "-" : "";
        const int integerDigits = next(10);
        for (int i = 0; i < integerDigits; ++i)
            text += static_cast<char>('0' + next(10));
        text += '.';
        // An extra fraction digit is added when there are no integer digits, so a lone "." or "-."
        // never appears. For example, 0 integer digits and next(12) = 0 still give one digit after
        // the point.
        const int fractionDigits = next(12) + (integerDigits == 0);
        for (int i = 0; i < fractionDigits; ++i)
            text += static_cast<char>('0' + next(10));
        // One text in three gets an exponent in [-30, 29].
        if (next(3) == 0)
            text.append(1, 'e').append(std::to_string(next(60) - 30));
        double expected = 0;
        // std::from_chars rounds correctly and accepts the same shapes, "5." and ".5" included, so
        // it serves as the reference value.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        EXPECT_EQ(parseNumber(QString::fromStdString(text), dot), expected) << text;
    }
}

} // namespace
} // namespace astrolathe
