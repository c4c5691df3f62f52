/*
 * These tests check the conversion functions: the first coordinate to hours or degrees, the second
 * coordinate with its sign, distances adjusted for unit, h, redshift and parallax, the distance
 * unit text, and the coordinate system chosen from the settings. Results are printed through
 * FormatFixed with a '.' separator and compared as text where rounding matters. failureOf runs a
 * call and returns the failure message it raised. This is how the tests check that a zero or
 * non-finite Hubble constant or h is rejected with the box named.
 */
#include "../support/TestSupport.h"

#include "convert/CoordinateSystem.h"
#include "convert/Coordinates.h"
#include "convert/Distance.h"
#include "convert/FormatFixed.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

using test::failureOf;

// The '.' decimal separator is used for printing with FormatFixed and for reading the model's box
// texts in ConvertDistance.
const NumberFormat kDot(u'.');

TEST(ConvertFirstCoordinate, HoursDegreesAndLongitudes)
{
    // The minutes and seconds are added as fractions: 10 + 30/60 = 10.5. With true, the degrees
    // are divided by 15: 150 / 15 = 10 hours.
    EXPECT_EQ(FormatFixed(ConvertFirstCoordinate(10, 30, 0, false), 4, kDot), u"10.5000");
    EXPECT_EQ(FormatFixed(ConvertFirstCoordinate(150, std::nullopt, std::nullopt, true), 4, kDot),
              u"10.0000");
    // 280 + 27/60 + 36/3600 = 280.46, left in degrees because the flag is false.
    EXPECT_EQ(FormatFixed(ConvertFirstCoordinate(280, 27, 36, false), 4, kDot), u"280.4600");
    // Degrees with arc-minutes and arc-seconds: all three become hours.
    EXPECT_NEAR(ConvertFirstCoordinate(15, 60, 3600, true), 1.1333333333333333, 1e-15);
    // The minutes are added even when the degrees are negative: -1 + 30/60 = -0.5, not -1.5.
    EXPECT_EQ(ConvertFirstCoordinate(-1, 30, std::nullopt, false), -0.5) << "minutes are always added";
}

TEST(ConvertSecondCoordinate, TheDegreesGiveTheSign)
{
    // The sign of the degrees applies to the minutes and seconds as well: -12 with 30 minutes
    // gives -12.5.
    EXPECT_EQ(ConvertSecondCoordinate(-12, 30, 0, true), -12.5);
    EXPECT_EQ(ConvertSecondCoordinate(12, 30, 0, false), 12.5);
    // A negative zero still counts as negative, so -0.0 with 30 minutes gives -0.5.
    EXPECT_EQ(ConvertSecondCoordinate(-0.0, 30, 0, true), -0.5);
    EXPECT_EQ(ConvertSecondCoordinate(0, 30, 0, false), 0.5);
    // -(5 + 36/3600) = -5.01.
    EXPECT_NEAR(ConvertSecondCoordinate(-5, 0, 36, true), -5.01, 1e-15);
    // A tiny negative value that rounds to zero prints with no minus sign.
    EXPECT_EQ(FormatFixed(ConvertSecondCoordinate(-0.00004, std::nullopt, std::nullopt, true), 4, kDot),
              u"0.0000");
}

TEST(ConvertDistance, HParameterAndRedshift)
{
    SettingsModel model;
    // With no unit or h selected, the distance is returned as read.
    EXPECT_EQ(ConvertDistance(4.37, model, kDot), 4.37);
    model.setChecked(setting("ChBx_DimensionlessHParameter"), true);
    // 1.5 / 0.7 ≈ 2.14, which matches a default h of 0.7.
    EXPECT_EQ(FormatFixed(ConvertDistance(1.5, model, kDot), 2, kDot), u"2.14");
    model.setChecked(setting("RB_DistU_z"), true);
    // 0.01 × 299792.458 / 70 ≈ 42.83 Mpc. Dividing that by h 0.7 gives 61.18.
    EXPECT_EQ(FormatFixed(ConvertDistance(0.01, model, kDot), 2, kDot), u"61.18");
    model.setChecked(setting("ChBx_DimensionlessHParameter"), false);
    EXPECT_EQ(FormatFixed(ConvertDistance(0.01, model, kDot), 2, kDot), u"42.83");
}

// A parallax becomes parsecs: 1000 / p for milliarcseconds, 1 / p for
// arcseconds, then divided by h like every distance.
TEST(ConvertDistance, ParallaxesBecomeParsecs)
{
    SettingsModel model;
    model.setChecked(setting("RB_DistU_mas"), true);
    // 1000 / 379.21 ≈ 2.64 pc, and dividing by h 0.7 gives 3.77.
    EXPECT_EQ(FormatFixed(ConvertDistance(379.21, model, kDot), 2, kDot), u"2.64");
    EXPECT_EQ(DistanceUnitText(model), u"pc");
    model.setChecked(setting("ChBx_DimensionlessHParameter"), true);
    EXPECT_EQ(FormatFixed(ConvertDistance(379.21, model, kDot), 2, kDot), u"3.77");
    model.setChecked(setting("ChBx_DimensionlessHParameter"), false);
    model.setChecked(setting("RB_DistU_arcsec"), true);
    // Checking arcsec unchecks mas, so the distance units behave as one radio group.
    EXPECT_FALSE(model.isChecked(setting("RB_DistU_mas")));
    // 1 / 0.7516 ≈ 1.33 pc.
    EXPECT_EQ(FormatFixed(ConvertDistance(0.7516, model, kDot), 2, kDot), u"1.33");
    EXPECT_EQ(DistanceUnitText(model), u"pc");
}

// A zero or infinite h or Hubble constant would write INF or NAN distances.
TEST(ConvertDistance, ZeroOrInfiniteBoxesFailNamingTheBox)
{
    SettingsModel model;
    model.setChecked(setting("RB_DistU_z"), true);
    // Both the zero text and the negative-zero text are rejected, and the message quotes the box
    // text as typed.
    for (const char16_t* text : {u"0", u"-0.0"}) {
        model.setText(setting("Ed_HubbleConstant"), QString::fromUtf16(text));
        EXPECT_EQ(failureOf([&] { ConvertDistance(0.01, model, kDot); }),
                  u"The Hubble Constant '"_s + QString::fromUtf16(text) +
                      u"' is zero: a redshift cannot be turned into a distance with it"_s);
    }
    // The box text "INF" reads as infinity, which is refused as not finite.
    model.setText(setting("Ed_HubbleConstant"), u"INF"_s);
    EXPECT_EQ(
        failureOf([&] { ConvertDistance(0, model, kDot); }),
        u"The Hubble Constant 'INF' is not a finite number: a redshift cannot be turned into a distance "
        u"with it"_s);
    model.setText(setting("Ed_HubbleConstant"), u"70"_s);
    model.setChecked(setting("ChBx_DimensionlessHParameter"), true);
    // The h box is checked only while ChBx_DimensionlessHParameter is on, so the test turns it on
    // and restores a valid Hubble constant first, so that h causes the failure.
    model.setText(setting("Ed_DimensionlessHParameter"), u"0"_s);
    EXPECT_EQ(failureOf([&] { ConvertDistance(0.01, model, kDot); }),
              u"The h value '0' is zero: the distances cannot be divided by it"_s);
    model.setText(setting("Ed_DimensionlessHParameter"), u"nan"_s);
    EXPECT_EQ(failureOf([&] { ConvertDistance(0.01, model, kDot); }),
              u"The h value 'nan' is not a finite number: the distances cannot be divided by it"_s);
}

TEST(DistanceUnitText, FirstSelectedUnit)
{
    SettingsModel model;
    // With no unit checked, the text is ly.
    EXPECT_EQ(DistanceUnitText(model), u"ly");
    model.setChecked(setting("RB_DistU_Gpc"), true);
    EXPECT_EQ(DistanceUnitText(model), u"Gpc");
    // Checking z replaces Gpc in the radio group, and redshift distances are reported in Mpc.
    model.setChecked(setting("RB_DistU_z"), true);
    EXPECT_EQ(DistanceUnitText(model), u"Mpc");
    model.setChecked(setting("RB_DistU_z"), false);
    // Unchecking z leaves no unit selected at all, so Gpc does not come back.
    EXPECT_EQ(DistanceUnitText(model), u"ly") << "none selected: distances as read, in the default unit";
}

// The coordinates of a table with no system checked are converted as
// equatorial hours, so they are equatorial.
TEST(CoordinateSystem, OfTheCheckedButtonOrEquatorial)
{
    SettingsModel model;
    // With nothing checked, the result is Equatorial. Checking RB_SuperGal replaces RB_Gal, and
    // unchecking it leaves none checked.
    EXPECT_EQ(coordinateSystem(model), CoordinateSystem::Equatorial);
    model.setChecked(setting("RB_Gal"), true);
    EXPECT_EQ(coordinateSystem(model), CoordinateSystem::Galactic);
    model.setChecked(setting("RB_SuperGal"), true);
    EXPECT_EQ(coordinateSystem(model), CoordinateSystem::Supergalactic);
    model.setChecked(setting("RB_SuperGal"), false);
    EXPECT_EQ(coordinateSystem(model), CoordinateSystem::Equatorial) << "none checked";
}

} // namespace
} // namespace astrolathe
