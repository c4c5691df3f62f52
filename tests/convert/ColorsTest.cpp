/*
 * These tests check how colour names are chosen: from the first letter of a spectral type, from
 * the active rows of a SettingsModel's custom float ranges or strings, from gradient bins built
 * over all the values, and for the Sun. test::setCustomRow takes a row number, a number picking
 * the colour (0 leaves the row none, so it never matches), and two texts. Gradient bins come from
 * BuildGradientBins, which is given the values and a direction flag. ColorByGradient returns
 * std::nullopt for a value outside every bin.
 */
#include "../support/TestSupport.h"

#include "convert/Colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

// Only the first character counts, and the comparison is case-sensitive. So "k5" and " G2" fall
// through to Red, like unknown letters and the empty string, and "DA2" is White.
TEST(ColorBySpectralType, OnlyTheFirstCharacterCountsCaseSensitively)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"O5", u"Purple"},  {u"B0V", u"BluePurple"}, {u"A0", u"Blue"},   {u"F5", u"Green"},
        {u"G2V", u"Yellow"}, {u"G8III", u"Yellow"},   {u"K5", u"Orange"}, {u"k5", u"Red"},
        {u"M2", u"Red"},     {u"DA2", u"White"},      {u" G2", u"Red"},   {u"sdB", u"Red"},
        {u"L3", u"Red"},     {u"T6", u"Red"},         {u"Y0", u"Red"},    {u"", u"Red"},
    };
    for (const auto& [type, color] : cases)
        EXPECT_EQ(ColorBySpectralType(type), QString::fromUtf16(color))
            << QString::fromUtf16(type).toStdString();
}

TEST(ColorByCustomFloatRange, TheLastMatchingActiveRowWins)
{
    SettingsModel model;
    const NumberFormat dot(u'.');
    // With no active row, any value gets "Default".
    EXPECT_EQ(ColorByCustomFloatRange(7, model, dot), u"Default") << "every row none";
    // Row 1 is left none, so its unparsable low text is never read and causes no failure.
    model.setText(customColorRow(1).low, u"not parsed: the row is none"_s);
    test::setCustomRow(model, 2, 2, u"0"_s, u"10"_s);
    test::setCustomRow(model, 5, 10, u"5"_s, u"20"_s);
    test::setCustomRow(model, 9, 13, u"30"_s, u"30"_s);
    // Tracing the cases: 7 lies in row 2 (0-10) and row 5 (5-20), and the later row 5 gives Blue.
    // 3 lies only in row 2, giving Red. 10 shows the upper bound is inclusive. 30 matches row 9's
    // 30-30, so both ends are inclusive. 25 and -1 match no row.
    const std::pair<double, const char16_t*> cases[] = {{7, u"Blue"},     {3, u"Red"},     {10, u"Blue"},
                                                        {25, u"Default"}, {30, u"Purple"}, {-1, u"Default"}};
    for (const auto& [value, color] : cases)
        EXPECT_EQ(ColorByCustomFloatRange(value, model, dot), QString::fromUtf16(color)) << value;
}

TEST(ColorByCustomString1, ExactTextOfActiveRows)
{
    SettingsModel model;
    // Row 2's text "Sb " ends in a blank, so "Sb" matches only row 1.
    test::setCustomRow(model, 1, 8, u"Sb"_s, u"Green for Sb"_s);
    test::setCustomRow(model, 2, 2, u"Sb "_s, u"Red for Sb and a blank"_s);
    test::setCustomRow(model, 3, 0, u"Sc"_s, u"none: never matches"_s);
    EXPECT_EQ(ColorByCustomString1(u"Sb", model), u"Green");
    // "SB" differs in case from "Sb", so it matches no row.
    EXPECT_EQ(ColorByCustomString1(u"SB", model), u"Default");
    EXPECT_EQ(ColorByCustomString1(u"Sc", model), u"Default");
}

TEST(Gradient, BinsOverZeroToSeven)
{
    // With true, low values take Purple. Seven bins span the values, and the top edge of 7.14 sits
    // a little above the largest value, so 7 itself lands in the last bin and 8 in none.
    const GradientBins bins = BuildGradientBins({0, 3.5, 7}, true);
    EXPECT_EQ(bins[0].low, 0);
    EXPECT_EQ(bins[0].high, bins[1].low);
    EXPECT_NEAR(bins[6].high, 7.14, 1e-12);
    EXPECT_EQ(ColorByGradient(0, bins), u"Purple");
    EXPECT_EQ(ColorByGradient(3.5, bins), u"Green");
    EXPECT_EQ(ColorByGradient(7, bins), u"Red");
    EXPECT_EQ(ColorByGradient(bins[2].high, bins), u"Green") << "a shared edge takes the upper bin";
    EXPECT_EQ(ColorByGradient(8, bins), std::nullopt);

    // false reverses the colours over the same values: 0 is Red and 7 is Purple.
    const GradientBins high = BuildGradientBins({0, 3.5, 7}, false);
    EXPECT_EQ(ColorByGradient(0, high), u"Red");
    EXPECT_EQ(ColorByGradient(7, high), u"Purple");
}

TEST(Gradient, EqualValuesAllTakeTheLastBin)
{
    // When every value is equal, all of them fall in the last bin, which is Red when ascending and
    // Purple when reversed.
    EXPECT_EQ(ColorByGradient(4, BuildGradientBins({4, 4}, true)), u"Red");
    EXPECT_EQ(ColorByGradient(4, BuildGradientBins({4}, false)), u"Purple");
}

// Values near the largest doubles overflow the documented arithmetic; the
// edges stay finite, the outer ones are the extremes, and the colours run
// from end to end.
TEST(Gradient, ExtremeValuesGiveFiniteEdges)
{
    constexpr double big = 1.7e308;
    for (const std::vector<double>& values : std::vector<std::vector<double>>{
             {-big, 0, big},
             {big, 1.79e308},
             {1.77e308, -1.77e308},
             {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}}) {
        // Even when the spread of the values would overflow a double, each bin must stay finite
        // and non-empty.
        const GradientBins bins = BuildGradientBins(values, true);
        for (const GradientBin& bin : bins) {
            EXPECT_TRUE(std::isfinite(bin.low) && std::isfinite(bin.high)) << bin.low << " " << bin.high;
            EXPECT_LT(bin.low, bin.high);
        }
        // minmax_element gives the extreme values, which must land in the first colour and the
        // last.
        const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
        EXPECT_EQ(bins[0].low, *lowest);
        EXPECT_EQ(ColorByGradient(*lowest, bins), u"Purple");
        EXPECT_EQ(ColorByGradient(*highest, bins), u"Red");
    }
    // The values -big, 0 and big are symmetric, so 0 stays in the middle bin, Green, despite the
    // large range.
    const GradientBins symmetric = BuildGradientBins({-big, 0, big}, true);
    EXPECT_EQ(ColorByGradient(0, symmetric), u"Green");
}

TEST(SunColor, YellowOnlyUnderSpectralTypes)
{
    // With no colouring method selected, the Sun is White. It turns Yellow only while
    // RB_CSph_SpectraType is checked.
    SettingsModel model;
    EXPECT_EQ(SunColor(model), u"White");
    model.setChecked(setting("RB_CSph_SpectraType"), true);
    EXPECT_EQ(SunColor(model), u"Yellow");
    model.setChecked(setting("RB_CSph_SpectraType"), false);
    EXPECT_EQ(SunColor(model), u"White") << "no method selected";
}

} // namespace
} // namespace astrolathe
