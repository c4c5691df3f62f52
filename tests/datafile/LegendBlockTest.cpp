/*
 * Checks the legend block that WriteLegendBlock writes for each colouring method of a
 * SettingsModel. legend() captures the CR LF lines, and the tests compare them with an exact list.
 * That list is an opening rule, one line per bin or custom row, an optional Sun line, "&&&" and a
 * closing rule. The method is chosen by checking its radio setting, and gradient methods also take
 * the GradientBins built here.
 */
#include "../support/TestSupport.h"

#include "datafile/LegendBlock.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

// The output ends with CR LF, so splitting on it leaves an empty last element, which is removed.
QStringList legend(const SettingsModel& model, const GradientBins* bins = nullptr)
{
    Utf8Lines out;
    WriteLegendBlock(out, model, NumberFormat(u'.'), bins);
    QStringList lines = QString::fromUtf8(out.bytes()).split(u"\r\n"_s);
    lines.removeLast(); // after the last CR LF
    return lines;
}

const QString kOpening = u"Legend  %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"_s;
const QString kClosing = u"%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"_s;
const QString kSun = u"White                        Sun"_s;

TEST(LegendBlock, DefaultIsTheNoLegendLineWhateverTheSun)
{
    SettingsModel model;
    EXPECT_EQ(legend(model), QStringList{u"%%%%%%%%%%%%%%%%%  No Legend %%%%%%%%%%%%%%%%%%%%"_s});
}

TEST(LegendBlock, NoMethodSelectedWritesNothing)
{
    SettingsModel model;
    model.setChecked(setting("RB_CSph_Default"), false);
    EXPECT_EQ(legend(model), QStringList());
}

// BuildGradientBins({4, 4, 4}, false) gives seven bins whose edges all come out as 4.0000. Here
// they are listed Red first. Each colour is padded to 29 characters, so the name (empty here) and
// then "[" follow at column 31.
TEST(LegendBlock, PurpleHighListsTheBinsFromTheLowestWithRedFirst)
{
    SettingsModel model;
    model.setChecked(setting("RB_CSph_FloatV_PurpleHigh"), true);
    model.setChecked(setting("ChBx_AddSun"), false);
    model.setText(setting("Ed_FloatV_Name"), QString());
    const GradientBins bins = BuildGradientBins({4, 4, 4}, false);
    QStringList expected{kOpening};
    for (const char* color : {"Red", "Orange", "Yellow", "Green", "Blue", "BluePurple", "Purple"})
        expected.append(QString::fromLatin1(color).leftJustified(29, u' ') + u" [4.0000, 4.0000)"_s);
    expected << u"&&&"_s << kClosing;
    EXPECT_EQ(legend(model, &bins), expected);
    EXPECT_EQ(expected[1].indexOf(u'['), 30) << "\"[\" stands in column 31";
}

// Eleven lines are expected: the opening, seven bins, the Sun line, "&&&" and the closing. Red
// lands last, at index 7. Its edges are six sevenths of 2.5E0006 (about 2142857) and 2.5E0006,
// written with four exponent digits as FormatFixed does at 4 decimals.
TEST(LegendBlock, EdgesOfAMillionOrMoreAreScientific)
{
    SettingsModel model;
    model.setChecked(setting("RB_CSph_FloatV_PurpleLow"), true);
    model.setText(setting("Ed_FloatV_Name"), u"L"_s);
    const GradientBins bins = BuildGradientBins({0, 2450980.3921568627}, true);
    const QStringList lines = legend(model, &bins);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[7], u"Red                          L [2.14286E0006, 2.5E0006)");
}

// The custom texts are copied as typed, "+5", "007" and "not a number" alike, with no parsing. Row
// 1 is listed before row 3 although it is set second.
TEST(LegendBlock, CustomRowsAreListedAsTypedInRowOrder)
{
    SettingsModel model;
    model.setChecked(setting("RB_CSph_CustomRange_FloatV"), true);
    model.setText(setting("Ed_FloatV_Name"), u"Mag"_s);
    test::setCustomRow(model, 3, 1, u"1e3"_s, u"not a number"_s);
    test::setCustomRow(model, 1, 19, u"+5"_s, u"007"_s);
    EXPECT_EQ(legend(model), (QStringList{kOpening, u"Dark Gray                    Mag [+5, 007)"_s,
                                          u"Default                      Mag [1e3, not a number)"_s, kSun,
                                          u"&&&"_s, kClosing}));

    // The String1 method writes only the second text of each row, without the name or brackets.
    model.setChecked(setting("RB_CSph_CustomRange_String1"), true);
    EXPECT_EQ(legend(model),
              (QStringList{kOpening, u"Dark Gray                    007"_s,
                           u"Default                      not a number"_s, kSun, u"&&&"_s, kClosing}));
}

// With no custom row filled in, the block still has its opening and closing, plus the Sun line
// while ChBx_AddSun is checked.
TEST(LegendBlock, CustomMethodsWithEveryRowNone)
{
    SettingsModel model;
    model.setChecked(setting("RB_CSph_CustomRange_String1"), true);
    EXPECT_EQ(legend(model), (QStringList{kOpening, kSun, u"&&&"_s, kClosing}));
    model.setChecked(setting("ChBx_AddSun"), false);
    EXPECT_EQ(legend(model), (QStringList{kOpening, u"&&&"_s, kClosing}));
}

} // namespace
} // namespace astrolathe
