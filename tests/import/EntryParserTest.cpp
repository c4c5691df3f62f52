/*
 * Checks how one fixed-column text line becomes an ObjectEntry. It covers the 1-based cut helper,
 * right trimming, name case folding, and EntryParser reading the name, comment, coordinate and
 * float fields from column ranges held in a SettingsModel. Each TEST_F first sets start and end
 * columns through the fixture. Then parse() resets the entry, runs a fresh EntryParser on the line
 * and returns the last status message.
 */
#include "import/EntryParser.h"
#include "base/Error.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

struct CutCase {
    qint64 start;
    qint64 count;
    const char16_t* expected;
};

// Start is 1-based and anything below 1 moves to 1 without shortening the count, so (-4, 2) still
// gives two characters. A start past the 11 characters gives an empty text, as does a zero or
// negative count, while a count running past the end simply stops there.
TEST(CutText, ClampsTheStartButNotTheCount)
{
    const QString line = u"NGC 224 M31"_s;
    const CutCase cases[] = {
        {1, 3, u"NGC"}, {0, 6, u"NGC 22"}, {-4, 2, u"NG"}, {9, 100, u"M31"},        {11, 2, u"1"},
        {12, 2, u""},   {5, -1, u""},      {5, 0, u""},    {1, 11, u"NGC 224 M31"},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(cut(line, c.start, c.count), QString::fromUtf16(c.expected)) << c.start << "," << c.count;
}

TEST(rightTrim, DropsTrailingControlCharactersAndBlanks)
{
    // The trailing blank, tab, carriage return and \x01 all go, while the two leading blanks stay.
    EXPECT_EQ(rightTrim(u"  1.50 \t\r\x01"), u"  1.50");
    EXPECT_EQ(rightTrim(u" \t "), u"");
    EXPECT_EQ(rightTrim(u"a\u00a0"), u"a\u00a0") << "a no-break space is code 160";
}

TEST(nameToLowerCase, LowersEveryLetterAndRaisesAnAsciiFirstLetter)
{
    // Everything is lowered, then an ASCII first letter is raised again. É is not ASCII, so étoile
    // stays lower, and with a leading blank the M of M31 is not raised.
    EXPECT_EQ(nameToLowerCase(u"NGC 224"), u"Ngc 224");
    EXPECT_EQ(nameToLowerCase(u"\u00c9TOILE"), u"\u00e9toile");
    EXPECT_EQ(nameToLowerCase(u" M31"), u" m31");
    EXPECT_EQ(nameToLowerCase(u"ΑΛΦΑ"), u"αλφα");
    EXPECT_EQ(nameToLowerCase(u""), u"");
}

// Settings for one entry: a name range and more on top of the defaults.
class ParseEntryTest : public ::testing::Test {
protected:
    void set(SettingId id, const QString& text) { model.setText(id, text); }

    // The entry is reset so values from an earlier parse cannot leak in. Status starts at a local
    // text, so a parse that never sets a message would return "before".
    QString parse(const QString& line)
    {
        entry = ObjectEntry{};
        entry.Line = line;
        const QString before = u"before"_s;
        const QString* status = &before;
        EntryParser(model, format).parse(entry, status);
        return *status;
    }

    SettingsModel model;
    NumberFormat format{u'.'};
    ObjectEntry entry;
};

TEST_F(ParseEntryTest, NameRanges)
{
    set(setting("Ed_Name_End"), u"5"_s);
    EXPECT_EQ(parse(u"abcdefgh"_s), u"Read Status Last Input Item: Name OK");
    // Name end 5 with the default start 0 gives a count of 5 - 0 + 1 = 6; only the start is moved
    // to 1.
    EXPECT_EQ(entry.Name, u"abcdef") << "start 0 moves to 1, the count stays 6";

    set(setting("Ed_Name_Start"), u"4"_s);
    set(setting("Ed_Name_End"), u"2"_s);
    // Start 4 and end 2 give a count of 2 - 4 + 1 = -1, hence an empty name.
    parse(u"abcdefgh"_s);
    EXPECT_EQ(entry.Name, u"");

    set(setting("Ed_Name_End"), u"4"_s);
    // A one-column range, 4 to 4, still cuts one character for the name, unlike the string field
    // in the next test.
    parse(u"abcdefgh"_s);
    EXPECT_EQ(entry.Name, u"d") << "the name has no on and off";
}

TEST_F(ParseEntryTest, AFieldOfOneColumnIsOff)
{
    set(setting("Ed_String1_Start"), u"5"_s);
    set(setting("Ed_String1_End"), u"5"_s);
    // Start equal to end turns String1 off: no comment is written and the status stays at the
    // name.
    EXPECT_EQ(parse(u"abcdefgh"_s), u"Read Status Last Input Item: Name OK");
    EXPECT_EQ(entry.Comment, u"");

    set(setting("Ed_String1_End"), u"6"_s);
    // Columns 5 to 6 give ef, and the status now names String1 as the last item read.
    EXPECT_EQ(parse(u"abcdefgh"_s), u"Read Status Last Input Item: String1 OK");
    EXPECT_EQ(entry.Comment, u"; String1 Value Name = ef");
}

TEST_F(ParseEntryTest, CoordinateTextsKeepTheirBlanksAndRejectTabs)
{
    set(setting("Ed_RAH_Start"), u"1"_s);
    set(setting("Ed_RAH_End"), u"5"_s);
    parse(u"  12 "_s);
    EXPECT_EQ(entry.RA, 12);
    // The failure quotes the cut text with its blanks intact, so only the tab makes the number
    // invalid.
    EXPECT_EQ(test::failureOf([&] { parse(u" \t12 "_s); }), u"' \t12 ' is not a valid floating point value");
}

TEST_F(ParseEntryTest, FloatValueCommentKeepsTheDigitsAsWritten)
{
    set(setting("Ed_FloatV_Start"), u"1"_s);
    set(setting("Ed_FloatV_End"), u"8"_s);
    set(setting("Ed_FloatV_Name"), u" V "_s);
    parse(u"1.50\t   "_s);
    EXPECT_EQ(entry.FloatV, 1.5);
    // The field name keeps its blanks and the value is only right-trimmed, not reformatted: "; " +
    // " V " + " = " + "1.50".
    EXPECT_EQ(entry.Comment, u";  V  = 1.50");
}

TEST_F(ParseEntryTest, MinusZeroDegreesKeepTheSign)
{
    set(setting("Ed_DecD_Start"), u"1"_s);
    set(setting("Ed_DecD_End"), u"3"_s);
    set(setting("Ed_DecM_Start"), u"5"_s);
    set(setting("Ed_DecM_End"), u"6"_s);
    // The sign is read from the text, since -00 as a number is just zero: -(0 + 30/60) = -0.5.
    parse(u"-00 30"_s);
    EXPECT_EQ(entry.Dec, -0.5);
    parse(u"+00 30"_s);
    EXPECT_EQ(entry.Dec, 0.5);
}

TEST_F(ParseEntryTest, MinutesWithoutDegreesStartFromZero)
{
    set(setting("Ed_RAM_Start"), u"1"_s);
    set(setting("Ed_RAM_End"), u"2"_s);
    set(setting("Ed_DecS_Start"), u"4"_s);
    set(setting("Ed_DecS_End"), u"5"_s);
    // RA = 30 minutes / 60 = 0.5 hours and Dec = 36 seconds / 3600 = 0.01 degrees, with no hour or
    // degree field set at all.
    EXPECT_EQ(parse(u"30 36"_s), u"Read Status Last Input Item: Name OK") << "minutes have no message";
    EXPECT_EQ(entry.RA, 0.5);
    EXPECT_EQ(entry.Dec, 0.01);
}

} // namespace
} // namespace astrolathe
