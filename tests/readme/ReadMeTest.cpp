// Reading a catalogue's ReadMe and filling the column layout from it.

#include "../support/TestSupport.h"

#include "readme/ColumnMapping.h"
#include "readme/ReadMe.h"
#include "run/ReadMeImport.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

ReadMe readText(const QByteArray& text, bool describesItself = false)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    return readReadMe(reader, describesItself);
}

QString rowsOf(const ReadMeBlock& block)
{
    QStringList rows;
    for (const ReadMeColumn& c : block.columns)
        rows.append(QStringLiteral("%1-%2 %3 %4 %5").arg(c.first).arg(c.last).arg(c.format, c.unit, c.label));
    return rows.join(u'\n');
}

// Dashed lines and notes inside a block, explanations over several lines,
// one-byte columns, a unit wider than its column, and a wildcard heading.
TEST(ReadMeReader, FindsTheBlocksAndTheirRows)
{
    const ReadMe readMe = readText(readBytes(dataPath(u"readme/cds-ReadMe"_s)));
    ASSERT_EQ(readMe.blocks.size(), 2u);
    EXPECT_EQ(readMe.blocks[0].files, QStringList{u"stars.dat"_s});
    EXPECT_EQ(readMe.blocks[0].line, 15);
    EXPECT_EQ(rowsOf(readMe.blocks[0]),
              u"1-8 A8 --- Cluster\n10-13 I4 --- Star\n15-16 I2 h RAh\n18-19 I2 min RAm\n"
              u"21-24 F4.1 s RAs\n26-26 A1 --- DE-\n27-28 I2 deg DEd\n30-31 I2 arcmin DEm\n"
              u"33-34 I2 arcsec DEs\n36-41 F6.2 deg GLON\n43-48 F6.2 deg GLAT\n"
              u"50-54 F5.2 mag Vmag\n56-61 F6.1 pc Dist\n63-65 F3.1 0.1mag/yr dVmag\n"
              u"67-67 A1 --- Flag\n69-72 A4 --- SpType"_s);
    EXPECT_EQ(readMe.blocks[0].columns[12].explanation, u"? Distance from the Sun, from the"_s);
    EXPECT_EQ(readMe.blocks[1].files, QStringList{u"*refs.dat"_s});
    EXPECT_EQ(readMe.linesBeforeData, 0);
}

TEST(ReadMeReader, FailsWithoutABlockOrOnBytesItCannotRead)
{
    EXPECT_EQ(failureOf([] { readText("Title: nothing here\n====\nSome text.\n"); }),
              u"The ReadMe has no byte-by-byte description of a file");
    EXPECT_EQ(failureOf([] {
                  readText("Byte-by-byte Description of file: t.dat\n---\n   1-  5  A5  ---  Name  Name\n"
                           "  12-  7  I2  h    RAh   Hours\n");
              }),
              u"Line 4 of the ReadMe: the bytes '12-  7' of column RAh cannot be read");
}

TEST(ReadMeBlocks, ChosenByTheTablesFileName)
{
    const ReadMe readMe =
        readText("Byte-by-byte Description of file: table5.dat table6.dat\n 1- 5 A5 --- Name N\n"
                 "Byte-by-byte Description of file: *refs.dat\n 1- 3 I3 --- Ref R\n"
                 "Byte-by-byte Description of file: big.dat.gz\n 1- 4 A4 --- ID I\n");
    EXPECT_EQ(blocksNaming(readMe, u"table6.dat"_s), std::vector<std::size_t>{0});
    EXPECT_EQ(blocksNaming(readMe, u"TABLE5.DAT"_s), std::vector<std::size_t>{0});
    EXPECT_EQ(blocksNaming(readMe, u"myrefs.dat"_s), std::vector<std::size_t>{1});
    EXPECT_EQ(blocksNaming(readMe, u"big.dat"_s), std::vector<std::size_t>{2});
    EXPECT_TRUE(blocksNaming(readMe, u"other.dat"_s).empty());
}

// The whole rule on one block: names (cluster and star joined), the J2000
// equatorial set over the galactic one, the sign joined to the degrees, the
// distance and its unit, the float value and its name, the spectral type.
TEST(ReadMeImport, FillsTheLayoutAndReportsEveryColumn)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s), readBytes(dataPath(u"readme/cds-ReadMe"_s)));
    writeBytes(folder.path(u"stars.dat"_s), readBytes(dataPath(u"readme/stars.dat"_s)));
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"stars.dat"_s);
    model.setText(setting("Ed_String1_Start"), u"1"_s);
    model.setText(setting("Ed_String1_End"), u"8"_s);
    const std::optional<QStringList> report =
        readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                              [](const QStringList&) { return std::nullopt; });
    ASSERT_TRUE(report);
    EXPECT_EQ(
        report->join(u'\n'),
        u"block of stars.dat (line 15)\n"
        u"lines to skip: 0\n"
        u"Name <- Cluster + Star (bytes 1-13); cluster and star joined\n"
        u"RA (hours or degrees) <- RAh (bytes 15-16, h)\n"
        u"RA minutes <- RAm (bytes 18-19, min)\n"
        u"RA seconds <- RAs (bytes 21-24, s)\n"
        u"Dec degrees <- DE- + DEd (bytes 26-28, deg); sign and degrees joined\n"
        u"Dec minutes <- DEm (bytes 30-31, arcmin)\n"
        u"Dec seconds <- DEs (bytes 33-34, arcsec)\n"
        u"coordinate system: Equatorial, RA Hours, from RAh, RAm, RAs, DE-, DEd, DEm, DEs (J2000)\n"
        u"Distance <- Dist (bytes 56-61, pc); may be blank (\"?\"), and a blank number stops the run at its "
        u"line\n"
        u"distance unit: parsecs (pc), from Dist\n"
        u"Spectral Type <- SpType (bytes 69-72)\n"
        u"Float Value <- Vmag (bytes 50-54, mag); may be blank (\"?\"), and a blank number stops the run at "
        u"its line\n"
        u"left: GLON (bytes 36-41, deg): another coordinate set was taken\n"
        u"left: GLAT (bytes 43-48, deg): another coordinate set was taken\n"
        u"left: dVmag (bytes 63-65, 0.1mag/yr): no field takes it\n"
        u"left: Flag (byte 67): no field takes it"_s);
    const auto range = [&model](SettingId start, SettingId end) {
        return model.text(start) + u'-' + model.text(end);
    };
    EXPECT_EQ(range(setting("Ed_Name_Start"), setting("Ed_Name_End")), u"1-13");
    EXPECT_EQ(range(setting("Ed_OtherNames_Start"), setting("Ed_OtherNames_End")), u"0-0");
    EXPECT_EQ(range(setting("Ed_DecD_Start"), setting("Ed_DecD_End")), u"26-28");
    EXPECT_EQ(range(setting("Ed_Dist_Start"), setting("Ed_Dist_End")), u"56-61");
    EXPECT_EQ(range(setting("Ed_String1_Start"), setting("Ed_String1_End")), u"1-8")
        << "String 1 keeps its range";
    EXPECT_EQ(model.text(setting("Ed_FloatV_Name")), u"Vmag");
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"0");
    EXPECT_TRUE(model.isChecked(setting("RB_Equ_RAH")));
    EXPECT_TRUE(model.isChecked(setting("RB_DistU_pc")));
}

// A one-file MRT describes itself: the skip count is the description's lines;
// "px" in mas is a parallax; a "z" with a unit is no redshift.
TEST(ReadMeImport, AOneFileMrtDescribesItself)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"masers.txt"_s), readBytes(dataPath(u"readme/mrt-parallaxes.txt"_s)));
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"masers.txt"_s);
    const std::optional<QStringList> report =
        readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"masers.txt"_s),
                              [](const QStringList&) { return std::nullopt; });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->join(u'\n'),
              u"block of apj0001t1_mrt.txt (line 5)\n"
              u"lines to skip: 16\n"
              u"Name <- Name (bytes 1-13)\n"
              u"RA (hours or degrees) <- GLON (bytes 15-20, deg)\n"
              u"Dec degrees <- GLAT (bytes 22-27, deg)\n"
              u"coordinate system: Galactic, from GLON, GLAT\n"
              u"Distance <- px (bytes 29-33, mas)\n"
              u"distance unit: parallax (mas), from px\n"
              u"left: z (bytes 35-38, pc): not a redshift (a redshift has no unit and is "
              u"explained as one)"_s);
    EXPECT_TRUE(model.isChecked(setting("RB_Gal")));
    EXPECT_TRUE(model.isChecked(setting("RB_DistU_mas")));
}

// J2000 wins over B1950; a sign that does not stand right before the degrees
// cannot join them, and the declination is left with the reason.
TEST(ReadMeMapping, PrefersJ2000AndNeedsTheSignBesideTheDegrees)
{
    const ReadMe readMe = readText("Byte-by-byte Description of file: t.dat\n"
                                   "   1-  2  I2   h      RA1h   Right Ascension B1950 (hours)\n"
                                   "       4  A1   ---    DE1-   Declination B1950 (sign)\n"
                                   "   5-  6  I2   deg    DE1d   Declination B1950 (degrees)\n"
                                   "   8-  9  I2   h      RAh    Right Ascension J2000 (hours)\n"
                                   "      11  A1   ---    DE-    Declination J2000 (sign)\n"
                                   "  13- 14  I2   deg    DEd    Declination J2000 (degrees)\n");
    const ColumnLayout layout = mapColumns(readMe.blocks.front(), 0);
    EXPECT_TRUE(layout.report.contains(u"RA (hours or degrees) <- RAh (bytes 8-9, h)"_s))
        << layout.report.join(u'\n').toStdString();
    EXPECT_TRUE(
        layout.report.contains(u"left: DEd (bytes 13-14, deg): the sign DE- (byte 11) does not stand right "
                               u"before the degrees DEd (bytes "
                               u"13-14, deg), so it cannot join them; the declination is not mapped"_s));
    EXPECT_TRUE(layout.report.contains(u"left: RA1h (bytes 1-2, h): another coordinate set was taken"_s));
}

TEST(ReadMeImport, SeveralBlocksNamingNoneAskAndChangeNothingWhenStopped)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s), "Byte-by-byte Description of file: a.dat\n 1- 5 A5 --- Name N\n"
                                         "Byte-by-byte Description of file: b.dat\n 3- 9 A7 --- Name N\n");
    writeBytes(folder.path(u"mine.txt"_s), "x\n");
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"mine.txt"_s);
    QStringList asked;
    EXPECT_FALSE(readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                                       [&asked](const QStringList& files) {
                                           asked = files;
                                           return std::nullopt;
                                       }));
    EXPECT_EQ(asked, (QStringList{u"a.dat"_s, u"b.dat"_s}));
    EXPECT_EQ(model.text(setting("Ed_Name_End")), u"0");
    readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                          [](const QStringList&) { return std::optional<std::size_t>(1); });
    EXPECT_EQ(model.text(setting("Ed_Name_Start")), u"3");

    EXPECT_EQ(failureOf([&model, &folder] {
                  readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"missing"_s),
                                        [](const QStringList&) { return std::nullopt; });
              }),
              u"Cannot open file \""_s + QDir::toNativeSeparators(folder.path(u"missing"_s)) +
                  u"\". No such file or directory"_s);
}

} // namespace
} // namespace astrolathe::test
