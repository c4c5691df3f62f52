// What one line of a ReadMe is, where a one-file table's data begin, and the
// file-name patterns of the headings.

#include "../support/TestSupport.h"
#include "ReadMeText.h"

#include "readme/ColumnEquinox.h"
#include "readme/ReadMe.h"
#include "readme/ReadMeLines.h"
#include "readme/Wildcard.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// files is nullopt when the line is not a heading and an empty list when it is a heading without
// file names.
struct HeadingCase {
    const char16_t* line;
    std::optional<QStringList> files;
};

// Headings match in any letter case, with "per" or "by", with blanks or hyphens, with "file" or
// "files" and with blanks before the colon. Names may be split by commas, blanks or both. Without
// the colon the line is still a heading with no names, while "filenames:" or a missing
// "Byte-by-byte" makes no heading.
TEST(ReadMeLines, HeadingsAreFoundByWhatTheyAre)
{
    const HeadingCase cases[] = {
        {u"Byte-by-byte Description of file: table1.dat", QStringList{u"table1.dat"_s}},
        {u"Byte-per-byte Description of file: a.dat b.dat", QStringList{u"a.dat"_s, u"b.dat"_s}},
        {u"  byte-by-byte description of file:x.dat", QStringList{u"x.dat"_s}},
        {u"BYTE-BY-BYTE  DESCRIPTION  OF  FILES: a.dat, b.dat,c.dat",
         QStringList{u"a.dat"_s, u"b.dat"_s, u"c.dat"_s}},
        {u"Byte by byte Description of file : vb8.dat", QStringList{u"vb8.dat"_s}},
        {u"Byte-by-byte Description of file", QStringList{}},
        {u"Byte-by-byte Description of filenames: x", std::nullopt},
        {u"Description of file: x.dat", std::nullopt},
        {u"   1- 17  A17   ---     Cluster   Cluster name", std::nullopt},
    };
    for (const HeadingCase& c : cases)
        EXPECT_EQ(headingFiles(QStringView(c.line)), c.files) << QString::fromUtf16(c.line).toStdString();
}

struct RowCase {
    const char16_t* line;
    const char16_t*
        read; // bytes, format, unit, label | explanation | may be blank | blank text; empty: no row
};

// Writes a column in the shape of RowCase::read so one string compares every field. No row gives
// an empty string, and "?" or "-" shows whether the column may be blank.
QString shownRow(const std::optional<ReadMeColumn>& column)
{
    if (!column)
        return {};
    return QStringLiteral("%1-%2 %3 %4 %5 | %6 | %7 | %8")
        .arg(QString::number(column->first), QString::number(column->last), column->format, column->unit,
             column->label, column->explanation, column->mayBeBlank ? u"?"_s : u"-"_s, column->blankText);
}

// A single byte such as 28 gives first and last 28, and blanks around the hyphen are allowed. A
// "?" opening the explanation, even after limits in brackets, marks a column that may be blank,
// and the text after "?=" is its blank text; "+=" after limits is no mark. Lines of bare numbers,
// the unknown format letter Q, a missing label or a note give no row.
TEST(ReadMeLines, RowsAndTheirBlankMarks)
{
    const RowCase cases[] = {
        {u"   1- 17  A17   ---     Cluster   Cluster name", u"1-17 A17 --- Cluster | Cluster name | - | "},
        {u"      28  A1    ---     DE-", u"28-28 A1 --- DE- |  | - | "},
        {u"  55- 55 A1     ---     N/F    Kinematic", u"55-55 A1 --- N/F | Kinematic | - | "},
        {u"  56 - 61  F6.1  pc  Dist  ? Distance", u"56-61 F6.1 pc Dist | ? Distance | ? | "},
        {u"  1-  5  F5.2 mag Vmag ?=99.99 V magnitude",
         u"1-5 F5.2 mag Vmag | ?=99.99 V magnitude | ? | 99.99"},
        {u"  1-  3  I3  pc  D  [0/60]?=- Distance", u"1-3 I3 pc D | [0/60]?=- Distance | ? | -"},
        {u"  1-  3  I3  pc  D  ?=---", u"1-3 I3 pc D | ?=--- | ? | ---"},
        {u"  1-  3  I3  pc  D  [0/360[+= longitude", u"1-3 I3 pc D | [0/360[+= longitude | - | "},
        {u"  1-  3  E10.3  W  L  Luminosity", u"1-3 E10.3 W L | Luminosity | - | "},
        {u"   1 1 1 1 1 1 1 1 1 1 1 1", u""},
        {u"  1-  3  Q3  pc  D  Distance", u""},
        {u"  1-  3  I3  pc", u""},
        {u"Note (1): 1-3 I3 pc D", u""},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(shownRow(parseRow(QStringView(c.line), 1)), QString::fromUtf16(c.read))
            << QString::fromUtf16(c.line).toStdString();
}

// A pattern that backtracks in a regular expression costs its length here.
TEST(ReadMeLines, RowsOfManyNumbersAreReadInTheirLength)
{
    // 200001 ones split by blanks make a line of about 400000 characters. Ten failed parses of it
    // must finish within 3 seconds, a limit meant for reading that grows only with the length.
    const QString ones = (u"1 "_s).repeated(200'000) + u'1';
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(parseRow(ones, 1));
    EXPECT_LT(timer.elapsed(), 3000) << "backtracking would take far longer";
}

TEST(ReadMeLines, RowsWithBytesThatCannotBeReadFail)
{
    // The second argument is the ReadMe line number quoted in the message. A range whose end, 7,
    // lies before its start, 12, cannot be read.
    EXPECT_EQ(failureOf([] { parseRow(u"  12-  7  I2  h    RAh   Hours", 4); }),
              u"Line 4 of the ReadMe: the bytes '12-  7' of column RAh cannot be read");
    // A byte number of eleven digits is also refused, quoted as written.
    EXPECT_EQ(failureOf([] { parseRow(u"  99999999999  I2  h    RAh   Hours", 4); }),
              u"Line 4 of the ReadMe: the bytes '99999999999' of column RAh cannot be read");
    // A label with an escape sequence reaches the terminal escaped.
    EXPECT_EQ(failureOf([] { parseRow(u"  0  I2  h    \x1b[31mRA   Hours", 4); }),
              u"Line 4 of the ReadMe: the bytes '0' of column \\x1b[31mRA cannot be read");
}

struct WildcardCase {
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
};

// Matching ignores letter case and must cover the whole name, so *refs.dat fails on refs.dat.txt.
// "*" may match nothing and "?" exactly one character. Brackets give a set or range, negated by
// "!" or "^", and a "[" that is never closed matches itself.
TEST(ReadMeLines, WildcardsMatchInAnyLetterCase)
{
    const WildcardCase cases[] = {
        {u"*refs.dat", u"myrefs.dat", true},
        {u"*refs.dat", u"refs.dat", true},
        {u"*refs.dat", u"refs.dat.txt", false},
        {u"tab?.dat", u"tab5.dat", true},
        {u"tab?.dat", u"tab.dat", false},
        {u"table[1-3].dat", u"table2.dat", true},
        {u"table[1-3].dat", u"table4.dat", false},
        {u"table[!1-3].dat", u"table4.dat", true},
        {u"table[^1-3].dat", u"table1.dat", false},
        {u"table[ab].dat", u"TABLEB.DAT", true},
        {u"x[.dat", u"x[.dat", true},
        {u"*a*b*c", u"xaxbxc", true},
        {u"*a*b*c", u"xaxbxcx", false},
        {u"**", u"", true},
        {u"T5.DAT", u"t5.dat", true},
    };
    for (const WildcardCase& c : cases)
        EXPECT_EQ(wildcardMatches(QStringView(c.pattern), QStringView(c.name)), c.matches)
            << QString::fromUtf16(c.pattern).toStdString() << " " << QString::fromUtf16(c.name).toStdString();
}

TEST(ReadMeLines, WildcardsWithManyStarsDoNotBacktrack)
{
    // The name ends in ".tab", not "t", so every try must fail. The time limit catches a matcher
    // that tries the splits of 21 stars over 40 letters one by one.
    const QString pattern = u"*"_s.repeated(20) + u"t*t*t"_s;
    const QString name = u"t"_s.repeated(40) + u".tab"_s;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 2000; ++i)
        EXPECT_FALSE(wildcardMatches(pattern, name));
    EXPECT_LT(timer.elapsed(), 3000) << "backtracking would take far longer";
}

struct EquinoxCase {
    const char16_t* text;
    std::optional<Equinox> equinox;
};

TEST(ReadMeLines, EquinoxesInExplanations)
{
    // A year with B, a bare year such as 1900.0 or 1950, and a year after "equinox" all give
    // {true, year}. An epoch, an Eq without a number, or a number that is no year gives nothing,
    // and J2000 is found even with an epoch beside it.
    const EquinoxCase cases[] = {
        {u"Right Ascension B1950 (hours)", Equinox{true, 1950}},
        {u"Right ascension (J2000)", kJ2000},
        {u"Hours RA, 1900.0", Equinox{true, 1900}},
        {u"Right Ascension (hours) 1950 (1)", Equinox{true, 1950}},
        {u"Position for equinox 1875", Equinox{true, 1875}},
        {u"Right ascension (ICRS) at epoch 1991.25", std::nullopt},
        {u"Right ascension (J2000, Ep=2015.5)", kJ2000},
        {u"Right ascension for Equinox Eq (hours)", std::nullopt},
        {u"Number 12345 of the list", std::nullopt},
    };
    for (const EquinoxCase& c : cases)
        EXPECT_EQ(equinoxInText(QStringView(c.text)), c.equinox) << QString::fromUtf16(c.text).toStdString();
    // equinoxOfLine accepts ":" or "=" after the word, in any case, with leading blanks and a
    // trailing period, but not the word "Equinoxes".
    EXPECT_EQ(equinoxOfLine(u"Equinox: B1950."), (Equinox{true, 1950}));
    EXPECT_EQ(equinoxOfLine(u"  equinox = 1875"), (Equinox{true, 1875}));
    EXPECT_EQ(equinoxOfLine(u"Equinoxes are given per row"), std::nullopt);
    // true is written as a B prefix, and the fraction of the year is kept.
    EXPECT_EQ(equinoxText(Equinox{true, 1991.25}), u"B1991.25");
    EXPECT_EQ(equinoxText(kJ2000), u"J2000");
}

// Consecutive headings (blank lines between them) share the block that
// follows; a heading closed by "=" without rows is dropped.
TEST(ReadMeReader, HeadingsInARowShareTheirBlock)
{
    const ReadMe readMe = readText("Byte-by-byte Description of file: gone.dat\n"
                                   "==========\n"
                                   "Byte-by-byte Description of file: vb8.dat, lhs2065.dat\n"
                                   "\n"
                                   "Byte-by-byte Description of file: lp944-20.dat\n"
                                   "--------------------------------------------------\n"
                                   "   Bytes Format Units   Label     Explanations\n"
                                   "--------------------------------------------------\n"
                                   "   1-  8  A8    ---     Name      Name\n"
                                   "Byte-by-byte Description of file: other.dat\n"
                                   "   1-  3  I3    ---     Seq       Number\n");
    ASSERT_EQ(readMe.blocks.size(), 2u);
    EXPECT_EQ(readMe.blocks[0].files, (QStringList{u"vb8.dat"_s, u"lhs2065.dat"_s, u"lp944-20.dat"_s}));
    EXPECT_EQ(readMe.blocks[0].fileLines, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(readMe.blocks[0].columns.size(), 1u);
    EXPECT_EQ(readMe.blocks[1].files, QStringList{u"other.dat"_s});
    EXPECT_EQ(readMe.blocks[1].line(), 10);
}

TEST(ReadMeReader, TitleAndEquinoxOfTheReadMe)
{
    const ReadMe cds = readText("VII/20   Catalogue  of HII Regions   (Sharpless 1959)\n"
                                "=================================================\n"
                                "Equinox: B1950\n"
                                "Byte-by-byte Description of file: catalog.dat\n"
                                "   1-  4  I4  ---  Sh2  Number\n");
    EXPECT_EQ(cds.title.text, u"Catalogue of HII Regions (Sharpless 1959)");
    EXPECT_EQ(cds.title.line, 1);
    EXPECT_EQ(cds.equinox, (Equinox{true, 1950}));
    EXPECT_EQ(cds.equinoxLine.line, 3);
    // A "Title:" continued on an indented line is joined with one blank, and its trailing blanks
    // are dropped.
    const ReadMe mrt = readText("Title: The Green Bank Telescope H II Region Discovery Survey: III. \n"
                                "       Kinematic Distances \n"
                                "Authors: Anderson L.D.\n"
                                "Byte-by-byte Description of file: t.txt\n"
                                "   1-  4  I4  ---  Seq  Number\n");
    EXPECT_EQ(mrt.title.text,
              u"The Green Bank Telescope H II Region Discovery Survey: III. Kinematic Distances");
    const ReadMe none =
        readText("Some prose first\nByte-by-byte Description of file: t.txt\n 1- 4 I4 --- Seq N\n");
    EXPECT_EQ(none.title.line, 0);
}

// Where a one-file table's data begin: the description of every case, then
// its data lines.
const QByteArray kMrtHead = "Title: Three sources\n"
                            "==================================================\n"
                            "Byte-by-byte Description of file: t.txt\n"
                            "--------------------------------------------------\n"
                            "   Bytes Format Units   Label     Explanations\n"
                            "--------------------------------------------------\n"
                            "   1-  4  A4    ---     Name      Name\n"
                            "   6-  9  F4.1  deg     GLON      Galactic longitude\n"
                            "  11- 14  F4.1  deg     GLAT      ? Galactic latitude\n";

struct DataStartCase {
    const char* name;
    QByteArray rest; // after kMrtHead (9 lines)
    int linesBeforeData;
    DataStart how;
};

class WhereTheDataBegin : public testing::TestWithParam<DataStartCase> {};

TEST_P(WhereTheDataBegin, InAOneFileTable)
{
    // Every case shares kMrtHead, so each must still read its three rows however the rest is laid
    // out.
    const ReadMe readMe = readText(kMrtHead + GetParam().rest, true);
    EXPECT_EQ(readMe.linesBeforeData, GetParam().linesBeforeData);
    EXPECT_EQ(readMe.dataStart, GetParam().how);
    EXPECT_EQ(readMe.blocks.front().columns.size(), 3u);
}

const DataStartCase kDataStarts[] = {
    {"AfterTheDashedLineThatClosesTheNotes",
     "--------------------------------------------------\n"
     "Note (1): a note\n"
     "   1.5 2.5 that looks like data\n"
     "--------------------------------------------------\n"
     "A    10.0  1.0\n"
     "B    20.0 -1.0\n",
     13, DataStart::AfterDashedLine},
    {"ADashedLineAmongTheDataIsData",
     "--------------------------------------------------\n"
     "A    10.0  1.0\n"
     "--------------------------------------------------\n"
     "B    20.0 -1.0\n",
     10, DataStart::AfterDashedLine},
    {"ADashedLineClosingTheFileIsData",
     "--------------------------------------------------\n"
     "A    10.0  1.0\n"
     "--------------------------------------------------\n",
     10, DataStart::AfterDashedLine},
    {"NotesWithoutAClosingLine",
     "--------------------------------------------------\n"
     "Note (1): heights are\n"
     "    not redshifts\n"
     "A    10.0  1.0\n"
     "B    20.0\n"
     "C    30.0 -1.0\n"
     "D    40.0 -2.0\n",
     12, DataStart::Inferred},
    {"NotesWithoutAClosingLineAndFewDataLines",
     "--------------------------------------------------\n"
     "Note (1): a note\n"
     "A    10.0  1.0\n"
     "B    20.0 -1.0\n"
     "--------------------------------------------------\n",
     11, DataStart::Inferred},
    {"NothingAfterTheDescription",
     "--------------------------------------------------\n"
     "Note (1): a note\n",
     11, DataStart::NotFound},
};

// The case names become the test names.
INSTANTIATE_TEST_SUITE_P(Cases, WhereTheDataBegin, testing::ValuesIn(kDataStarts),
                         [](const testing::TestParamInfo<DataStartCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReadMeReader, ReadMesLargerThanAnyRealOneAreRefused)
{
    const QString message = u"The ReadMe is larger than 32 MB or longer than 4194304 lines, more than any "
                            u"catalogue's ReadMe; it is not read"_s;
    // 5000000 newlines exceed 4194304 lines. 34 lines of 1000001 bytes make 34000034 bytes, above
    // 32 MB while far below the line limit. Further down, one heading and 50000 rows make 50001
    // columns and files.
    EXPECT_EQ(failureOf([] { readText(QByteArray(5'000'000, '\n')); }), message);
    EXPECT_EQ(failureOf([] { readText(QByteArray(1'000'000, 'x').append('\n').repeated(34)); }), message);
    QByteArray rows = "Byte-by-byte Description of file: t.dat\n";
    for (int i = 0; i < 50'000; ++i)
        rows += " 1- 2 I2 h RAh Hours\n";
    EXPECT_EQ(failureOf([&rows] { readText(rows); }),
              u"The ReadMe describes more than 50000 columns and files, more than any catalogue's ReadMe; it "
              u"is not read");
}

} // namespace
} // namespace astrolathe::test
