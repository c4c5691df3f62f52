// Reading a catalogue's ReadMe and filling the column layout from it.

#include "../support/TestSupport.h"
#include "ReadMeText.h"

#include "readme/ColumnMapping.h"
#include "readme/LabelRules.h"
#include "readme/ReadMe.h"
#include "run/ReadMeImport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// Formats each column of a block as "first-last format unit label", one per line, so a whole block
// is compared as one string and a wrong row shows up in the diff. For example, a column over bytes
// 15 to 16 with format I2, unit h and label RAh gives "15-16 I2 h RAh".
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
    // The sample ReadMe is a separate file from its table, so it is read on its own and both of
    // its byte-by-byte headings must be found.
    const ReadMe readMe = readText(readBytes(dataPath(u"readme/cds-ReadMe"_s)));
    ASSERT_EQ(readMe.blocks.size(), 2u);
    EXPECT_EQ(readMe.blocks[0].files, QStringList{u"stars.dat"_s});
    EXPECT_EQ(readMe.blocks[0].line(), 15);
    EXPECT_EQ(rowsOf(readMe.blocks[0]),
              u"1-8 A8 --- Cluster\n10-13 I4 --- Star\n15-16 I2 h RAh\n18-19 I2 min RAm\n"
              u"21-24 F4.1 s RAs\n26-26 A1 --- DE-\n27-28 I2 deg DEd\n30-31 I2 arcmin DEm\n"
              u"33-34 I2 arcsec DEs\n36-41 F6.2 deg GLON\n43-48 F6.2 deg GLAT\n"
              u"50-54 F5.2 mag Vmag\n56-61 F6.1 pc Dist\n63-65 F3.1 0.1mag/yr dVmag\n"
              u"67-67 A1 --- Flag\n69-72 A4 --- SpType"_s);
    // Index 12 counts from 0 over Cluster, Star, RAh, RAm, RAs, DE-, DEd, DEm, DEs, GLON, GLAT and
    // Vmag, so it is Dist. The expected text stops at the end of its first line, so the lines that
    // continue the explanation are not added to this field.
    EXPECT_EQ(readMe.blocks[0].columns[12].explanation, u"? Distance from the Sun, from the"_s);
    // The wildcard heading is kept as written, with its asterisk, so blocksNaming can match it
    // against a table's name later.
    EXPECT_EQ(readMe.blocks[1].files, QStringList{u"*refs.dat"_s});
    // A ReadMe kept apart from its data has nothing to skip before the data; only a one-file MRT
    // gets a nonzero count here.
    EXPECT_EQ(readMe.linesBeforeData, 0);
}

TEST(ReadMeReader, FailsWithoutABlockOrOnBytesItCannotRead)
{
    // Text with no byte-by-byte heading at all is an error, not an empty ReadMe.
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
    // The first heading names two files, the second a wildcard pattern, and the third a compressed
    // file name.
    const ReadMe readMe =
        readText("Byte-by-byte Description of file: table5.dat table6.dat\n 1- 5 A5 --- Name N\n"
                 "Byte-by-byte Description of file: *refs.dat\n 1- 3 I3 --- Ref R\n"
                 "Byte-by-byte Description of file: big.dat.gz\n 1- 4 A4 --- ID I\n");
    // blocksNaming returns the indexes of matching blocks. The cases show a name matched in any
    // letter case, "*refs.dat" matching "myrefs.dat", "big.dat" matching the heading "big.dat.gz",
    // and an unknown name giving an empty list.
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
    // Both files go into one scratch folder, so the table named in the settings sits beside the
    // ReadMe.
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s), readBytes(dataPath(u"readme/cds-ReadMe"_s)));
    writeBytes(folder.path(u"stars.dat"_s), readBytes(dataPath(u"readme/stars.dat"_s)));
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"stars.dat"_s);
    // String 1 is set to 1-8 beforehand so the test can check that the import does not overwrite a
    // field the rule never maps.
    model.setText(setting("Ed_String1_Start"), u"1"_s);
    model.setText(setting("Ed_String1_End"), u"8"_s);
    // A chooser that returns nullopt stops the import, as the test with several blocks shows. A
    // report here therefore means the block was found by the table's name without asking.
    const std::optional<QStringList> report =
        readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                              [](const QStringList&) { return std::nullopt; });
    ASSERT_TRUE(report);
    EXPECT_EQ(
        report->join(u'\n'),
        u"block of stars.dat (line 15)\n"
        u"title: Stars of two clusters (Example+ 2026), from line 1 of the ReadMe\n"
        u"lines to skip: 0\n"
        u"Name <- Cluster + Star (bytes 1-13); cluster and star joined\n"
        u"RA (hours or degrees) <- RAh (bytes 15-16, h)\n"
        u"RA minutes <- RAm (bytes 18-19, min)\n"
        u"RA seconds <- RAs (bytes 21-24, s)\n"
        u"Dec degrees <- DE- + DEd (bytes 26-28, deg); sign and degrees joined\n"
        u"sign apart: 'Sign may stand apart from the declination degrees' checked, as DE- is a byte of its "
        u"own before DEd\n"
        u"Dec minutes <- DEm (bytes 30-31, arcmin)\n"
        u"Dec seconds <- DEs (bytes 33-34, arcsec)\n"
        u"coordinate system: Equatorial, RA Hours, from RAh, RAm, RAs, DE-, DEd, DEm, DEs\n"
        u"equinox: J2000, from the explanation of RAh\n"
        u"Distance <- Dist (bytes 56-61, pc); may be blank (\"?\"): an object with it blank is left out, or "
        u"placed at the default distance when one is set\n"
        u"distance unit: parsecs (pc), from Dist\n"
        u"Spectral Type <- SpType (bytes 69-72)\n"
        u"Float Value <- Vmag (bytes 50-54, mag); may be blank (\"?\"): an object with it blank is kept "
        u"without a float value\n"
        u"blank values: 'Leave out objects with a blank value' checked, as Dist, Vmag may be blank\n"
        u"left: GLON (bytes 36-41, deg): another coordinate set was taken\n"
        u"left: GLAT (bytes 43-48, deg): another coordinate set was taken\n"
        u"left: dVmag (bytes 63-65, 0.1mag/yr): no field takes it\n"
        u"left: Flag (byte 67): no field takes it"_s);
    // Joins a start and end setting as "start-end", so each range check is a single string
    // comparison.
    const auto range = [&model](SettingId start, SettingId end) {
        return model.text(start) + u'-' + model.text(end);
    };
    EXPECT_EQ(range(setting("Ed_Name_Start"), setting("Ed_Name_End")), u"1-13");
    // No column maps to Other Names, and its range reads 0-0 after the import.
    EXPECT_EQ(range(setting("Ed_OtherNames_Start"), setting("Ed_OtherNames_End")), u"0-0");
    EXPECT_EQ(range(setting("Ed_DecD_Start"), setting("Ed_DecD_End")), u"26-28");
    EXPECT_EQ(range(setting("Ed_Dist_Start"), setting("Ed_Dist_End")), u"56-61");
    EXPECT_EQ(range(setting("Ed_String1_Start"), setting("Ed_String1_End")), u"1-8")
        << "String 1 keeps its range";
    EXPECT_EQ(model.text(setting("Ed_FloatV_Name")), u"Vmag");
    // A ReadMe kept apart from its table gives a skip count of 0, matching "lines to skip: 0" in
    // the report.
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"0");
    EXPECT_TRUE(model.isChecked(setting("RB_Equ_RAH")));
    EXPECT_TRUE(model.isChecked(setting("RB_DistU_pc")));
    EXPECT_TRUE(model.isChecked(setting("ChBx_SkipBlankNumbers")));
    EXPECT_TRUE(model.isChecked(setting("ChBx_DecSignApart")));
    EXPECT_EQ(model.text(setting("Ed_Equinox")), u"J2000");
    EXPECT_EQ(model.text(setting("Ed_Astrolathe_Title")), u"Stars of two clusters (Example+ 2026)");
}

// A one-file MRT describes itself: the skip count is the description's lines;
// "px" in mas is a parallax; a "z" with a unit is no redshift.
TEST(ReadMeImport, AOneFileMrtDescribesItself)
{
    // Here the table file itself holds the description, and it is passed both as the table and as
    // the ReadMe.
    ScratchFolder folder;
    writeBytes(folder.path(u"masers.txt"_s), readBytes(dataPath(u"readme/mrt-parallaxes.txt"_s)));
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"masers.txt"_s);
    const std::optional<QStringList> report =
        readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"masers.txt"_s),
                              [](const QStringList&) { return std::nullopt; });
    ASSERT_TRUE(report);
    // The block is headed with a different file name than masers.txt and is still used, because
    // the description comes from the table file itself. The 16 lines to skip are the description
    // that comes before the data.
    EXPECT_EQ(report->join(u'\n'),
              u"block of apj0001t1_mrt.txt (line 5)\n"
              u"title: Parallaxes of three masers, from line 1 of the ReadMe\n"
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
    // The B1950 set comes first, then the J2000 set. In the J2000 set the sign is at byte 11 and
    // the degrees start at 13, so byte 12 lies between them.
    const ReadMe readMe = readText("Byte-by-byte Description of file: t.dat\n"
                                   "   1-  2  I2   h      RA1h   Right Ascension B1950 (hours)\n"
                                   "       4  A1   ---    DE1-   Declination B1950 (sign)\n"
                                   "   5-  6  I2   deg    DE1d   Declination B1950 (degrees)\n"
                                   "   8-  9  I2   h      RAh    Right Ascension J2000 (hours)\n"
                                   "      11  A1   ---    DE-    Declination J2000 (sign)\n"
                                   "  13- 14  I2   deg    DEd    Declination J2000 (degrees)\n");
    // mapColumns works on a parsed block without touching settings; its report lists each decision
    // as one line.
    const ColumnLayout layout = mapColumns(readMe, readMe.blocks.front());
    EXPECT_TRUE(layout.report.contains(u"RA (hours or degrees) <- RAh (bytes 8-9, h)"_s))
        << layout.report.join(u'\n').toStdString();
    // The declination degrees are not mapped without their sign. The reason names both byte
    // ranges, so a reader can see the gap.
    EXPECT_TRUE(
        layout.report.contains(u"left: DEd (bytes 13-14, deg): the sign DE- (byte 11) does not stand right "
                               u"before the degrees DEd (bytes "
                               u"13-14, deg), so it cannot join them; the declination is not mapped"_s));
    // The B1950 right ascension is dropped as part of the losing set, not for its own sake.
    EXPECT_TRUE(layout.report.contains(u"left: RA1h (bytes 1-2, h): another coordinate set was taken"_s));
}

TEST(ReadMeImport, SeveralBlocksNamingNoneAskAndChangeNothingWhenStopped)
{
    ScratchFolder folder;
    // The ReadMe's two blocks name a.dat and b.dat, and neither names mine.txt, so the import has
    // to ask which block to use.
    writeBytes(folder.path(u"ReadMe"_s), "Byte-by-byte Description of file: a.dat\n 1- 5 A5 --- Name N\n"
                                         "Byte-by-byte Description of file: b.dat\n 3- 9 A7 --- Name N\n");
    writeBytes(folder.path(u"mine.txt"_s), "x\n");
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"mine.txt"_s);
    QStringList asked;
    // The chooser gets the file lists of the candidate blocks. Returning nullopt makes the call
    // return nullopt, and the settings are left as they were, so Name End still reads 0.
    EXPECT_FALSE(readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                                       [&asked](const QStringList& files) {
                                           asked = files;
                                           return std::nullopt;
                                       }));
    EXPECT_EQ(asked, (QStringList{u"a.dat"_s, u"b.dat"_s}));
    EXPECT_EQ(model.text(setting("Ed_Name_End")), u"0");
    // Returning 1 picks the second block, b.dat's, whose Name column starts at byte 3.
    readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                          [](const QStringList&) { return std::optional<std::size_t>(1); });
    EXPECT_EQ(model.text(setting("Ed_Name_Start")), u"3");

    // A ReadMe path that cannot be opened fails with the path in native separators, followed by
    // the system's text for ENOENT.
    EXPECT_EQ(failureOf([&model, &folder] {
                  readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"missing"_s),
                                        [](const QStringList&) { return std::nullopt; });
              }),
              u"Cannot open file \""_s + QDir::toNativeSeparators(folder.path(u"missing"_s)) + u"\". "_s +
                  qt_error_string(ENOENT));
}

// The equinox of the chosen equatorial set, and where it was found; galactic
// sets have none.
struct EquinoxMapping {
    // Becomes the test's name suffix through the generator at INSTANTIATE_TEST_SUITE_P, so it may
    // hold only letters, digits and underscores.
    const char* name;
    // A whole ReadMe text, with a heading and one right ascension and one declination row.
    const char* readMe;
    const char16_t* equinox; // the box's text after the mapping
    const char16_t* line;    // the report's equinox line
};

// The cases find the equinox in the label digits (RA1900h), in a label with its letter (RAB1950h),
// in the right ascension's explanation, in the declination's explanation, and in an "Equinox:"
// line before the block. The last case gives none. A bare year such as 1875 or 1950.0 comes out
// with a B, as B1875 and B1950.
const EquinoxMapping kEquinoxMappings[] = {
    {"TheLabel",
     "Byte-by-byte Description of file: t.dat\n 1- 2 I2 h RA1900h Hours\n 4- 5 I2 deg DE1900d Degrees\n",
     u"B1900", u"equinox: B1900, from the label RA1900h"},
    {"TheLabelWithItsLetter",
     "Byte-by-byte Description of file: t.dat\n 1- 2 I2 h RAB1950h Hours\n 4- 5 I2 deg DEB1950d Degrees\n",
     u"B1950", u"equinox: B1950, from the label RAB1950h"},
    {"TheExplanation",
     "Byte-by-byte Description of file: t.dat\n 1- 2 I2 h RAh Right ascension (B1950)\n"
     " 4- 5 I2 deg DEd Declination\n",
     u"B1950", u"equinox: B1950, from the explanation of RAh"},
    {"TheDeclinationsExplanation",
     "Byte-by-byte Description of file: t.dat\n 1- 2 I2 h RAh Right ascension\n"
     " 4- 5 I2 deg DEd Declination, equinox 1875\n",
     u"B1875", u"equinox: B1875, from the explanation of DEd"},
    {"AnEquinoxLine",
     "Equinox: 1950.0\nByte-by-byte Description of file: t.dat\n 1- 2 I2 h RAh Right ascension\n"
     " 4- 5 I2 deg DEd Declination\n",
     u"B1950", u"equinox: B1950, from line 1 of the ReadMe"},
    {"NoneNamed",
     "Byte-by-byte Description of file: t.dat\n 1- 2 I2 h RAh Right ascension\n 4- 5 I2 deg DEd "
     "Declination\n",
     u"B1875", u"equinox: the ReadMe names none for RAh; the equinox box keeps its text"},
};

// The fixture has no state of its own; each case comes from GetParam.
class ReadMeEquinox : public testing::TestWithParam<EquinoxMapping> {};

TEST_P(ReadMeEquinox, FillsTheEquinoxBoxAndSaysWhereItWasFound)
{
    const ReadMe readMe = readText(GetParam().readMe);
    SettingsModel model;
    // The box starts as B1875, so the NoneNamed case can tell a kept text from one the mapping
    // filled in.
    model.setText(setting("Ed_Equinox"), u"B1875"_s);
    const ColumnLayout layout = mapColumns(readMe, readMe.blocks.front());
    // Applies the layout's texts to the model as an import would, so the box is read after the
    // mapping.
    for (const auto& [id, text] : layout.texts)
        model.setText(id, text);
    EXPECT_EQ(model.text(setting("Ed_Equinox")), QString::fromUtf16(GetParam().equinox));
    // Exactly one report line may start with "equinox: ", and it must say where the equinox came
    // from.
    const QStringList equinoxLines = layout.report.filter(QRegularExpression(u"^equinox: "_s));
    EXPECT_EQ(equinoxLines, QStringList{QString::fromUtf16(GetParam().line)});
}

INSTANTIATE_TEST_SUITE_P(From, ReadMeEquinox, testing::ValuesIn(kEquinoxMappings),
                         [](const testing::TestParamInfo<EquinoxMapping>& info) {
                             return std::string(info.param.name);
                         });

// "?" checks 'Leave out objects with a blank value'; a declared text for no
// value ("?=X") is named with what becomes of it; no name and no distance
// column are said.
TEST(ReadMeMapping, BlankColumnsAndMissingFields)
{
    // RAm is marked "?" with no marker text. Dist declares "-" and Vmag declares "99.99" as the
    // text meaning no value.
    const ReadMe readMe = readText("Byte-by-byte Description of file: t.dat\n"
                                   "   1-  2  I2   h     RAh   Right ascension J2000 (hours)\n"
                                   "   4-  5  I2   min   RAm   ? Right ascension (minutes)\n"
                                   "   7-  8  I2   deg   DEd   Declination\n"
                                   "  10- 13  F4.1 kpc   Dist  ?=- Distance\n"
                                   "  15- 19  F5.2 mag   Vmag  ?=99.99 V magnitude\n");
    const ColumnLayout layout = mapColumns(readMe, readMe.blocks.front());
    // RAm being blank only reads as 0, while a blank Dist leaves the object out. The report's last
    // lines say that no name column was found and why the blank-value box is checked.
    EXPECT_EQ(
        layout.report.join(u'\n'),
        u"lines to skip: 0\n"
        u"RA (hours or degrees) <- RAh (bytes 1-2, h)\n"
        u"RA minutes <- RAm (bytes 4-5, min); may be blank (\"?\"): a blank one reads as 0\n"
        u"Dec degrees <- DEd (bytes 7-8, deg)\n"
        u"coordinate system: Equatorial, RA Hours, from RAh, RAm, DEd\n"
        u"equinox: J2000, from the explanation of RAh\n"
        u"Distance <- Dist (bytes 10-13, kpc); \"-\" means no value (\"?=-\"): an object with it blank is "
        u"left out, or placed at the default distance when one is set\n"
        u"distance unit: kiloparsecs (kpc), from Dist\n"
        u"Float Value <- Vmag (bytes 15-19, mag); \"99.99\" means no value (\"?=99.99\"): an object with it "
        u"blank is kept without a float value\n"
        u"No name column: objects are written without a name\n"
        u"blank values: 'Leave out objects with a blank value' checked, as RAm, Dist, Vmag may be blank"_s);
    // The box to leave out blank values appears once in the checked list, even though three
    // columns may be blank.
    EXPECT_EQ(std::count(layout.checked.begin(), layout.checked.end(), setting("ChBx_SkipBlankNumbers")), 1);
    // There is no sign byte before DEd, so the box for a sign standing apart is not checked.
    EXPECT_EQ(std::count(layout.checked.begin(), layout.checked.end(), setting("ChBx_DecSignApart")), 0)
        << "no sign byte";
}

// Headings in a row share a block; the report names the heading of the table.
TEST(ReadMeImport, TheReportNamesTheHeadingOfTheTable)
{
    ScratchFolder folder;
    // The first heading has no rows before the second heading, so both headings share one block of
    // three files. The block's line depends on which heading named the table: 1 for lhs2065.dat
    // and 3 for lp944-20.dat.
    writeBytes(folder.path(u"ReadMe"_s), "Byte-by-byte Description of file: vb8.dat, lhs2065.dat\n"
                                         "\n"
                                         "Byte-by-byte Description of file: lp944-20.dat\n"
                                         "   1-  8  A8    ---     Name      Name\n");
    for (const auto& [table, heading] :
         {std::pair{u"lhs2065.dat"_s, u"block of vb8.dat lhs2065.dat lp944-20.dat (line 1)"_s},
          std::pair{u"lp944-20.dat"_s, u"block of vb8.dat lhs2065.dat lp944-20.dat (line 3)"_s}}) {
        // Each pass writes its own table and uses a fresh model, so the two cases do not share
        // settings.
        writeBytes(folder.path(table), "Alpha\n");
        SettingsModel model;
        model.setText(setting("Ed_EnterInputFile"), table);
        model.setText(setting("Ed_Astrolathe_Title"), u"Mine"_s);
        const std::optional<QStringList> report =
            readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"ReadMe"_s),
                                  [](const QStringList&) { return std::nullopt; });
        ASSERT_TRUE(report);
        EXPECT_EQ(report->value(0), heading);
        // In FillsTheLayoutAndReportsEveryColumn the title came from the ReadMe because the box
        // was empty. Here the typed text "Mine" must survive.
        EXPECT_EQ(model.text(setting("Ed_Astrolathe_Title")), u"Mine") << "a title typed is kept";
    }
}

// An MRT whose notes run straight into the data.
TEST(ReadMeImport, AnMrtWithoutALineAfterItsNotesSaysTheStartWasInferred)
{
    ScratchFolder folder;
    // Seven lines come before the data: the heading, the dashes, two column rows, the closing
    // dashes, and the note over two lines. No dashed line follows the note, so the start must be
    // found from the first line that fits the layout.
    writeBytes(folder.path(u"t.txt"_s), "Byte-by-byte Description of file: t.txt\n"
                                        "----------------------------------------\n"
                                        "   1-  4  A4    ---     Name      Name\n"
                                        "   6-  9  F4.1  kpc     Dist      Distance\n"
                                        "----------------------------------------\n"
                                        "Note (1): the distances are\n"
                                        "     kinematic.\n"
                                        "A     1.0\nB     2.0\nC     3.0\nD     4.0\n");
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"t.txt"_s);
    const std::optional<QStringList> report =
        readColumnsFromReadMe(model, TableFolder(folder.path()), folder.path(u"t.txt"_s),
                              [](const QStringList&) { return std::nullopt; });
    ASSERT_TRUE(report);
    // report->value(1) is the second line, after the block heading; value returns an empty string
    // when there is none.
    EXPECT_EQ(report->value(1),
              u"lines to skip: 7 (no dashed line after the notes; line 8 is the first that fits the layout)");
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"7");
}

// One case per row of the README's table "The rule, in this order", in its
// order: what the row says, shown on a block that only that row decides.
struct RuleCase {
    // Used as the test's name suffix, so it must be a valid test name; the leading step number
    // keeps the cases in the README's order.
    const char* name;
    const char* columns; // the rows of a byte-by-byte description
    const char16_t* report;
};

// Each case is checked against the full report. Step 1 takes "hd" in any case as Name over ID.
// Step 3 prefers the equatorial set even though the galactic one comes first. Step 4 rejects a
// distance in mag, and among parallax and distance takes the column that comes first. Step 5 takes
// only a lowercase z. Step 6 rejects an I2 coded type. Step 7 takes V but not vmag. Step 8 skips
// the text column Bmag.
const RuleCase kRuleCases[] = {
    {"Step1_NameTheFirstOfItsLabelsInAnyCase", " 1- 5 A5 --- ID Running number\n 7-12 I6 --- hd HD number\n",
     u"lines to skip: 0\n"
     u"Name <- hd (bytes 7-12)\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"No distance column: objects are placed at distance 0 (the Sun) unless you set a distance for them\n"
     u"left: ID (bytes 1-5): no field takes it"},
    {"Step2_OtherNamesTakeNameWhenItIsNotTheName",
     " 1- 6 I6 --- HD HD number\n 8-20 A13 --- Name Common name\n22-30 A9 --- Alias Alias\n",
     u"lines to skip: 0\n"
     u"Name <- HD (bytes 1-6)\n"
     u"Other Names <- Name (bytes 8-20)\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"No distance column: objects are placed at distance 0 (the Sun) unless you set a distance for them\n"
     u"left: Alias (bytes 22-30): no field takes it"},
    {"Step3_CoordinatesEquatorialOverGalactic",
     " 1- 6 F6.2 deg GLON Galactic longitude\n 8-13 F6.2 deg GLAT Galactic latitude\n"
     "15-22 F8.4 deg RAdeg Right ascension\n24-31 F8.4 deg DEdeg Declination\n",
     u"lines to skip: 0\n"
     u"RA (hours or degrees) <- RAdeg (bytes 15-22, deg)\n"
     u"Dec degrees <- DEdeg (bytes 24-31, deg)\n"
     u"coordinate system: Equatorial, RA Degrees, from RAdeg, DEdeg\n"
     u"equinox: the ReadMe names none for RAdeg; the equinox box keeps its text\n"
     u"No name column: objects are written without a name\n"
     u"No distance column: objects are placed at distance 0 (the Sun) unless you set a distance for them\n"
     u"left: GLON (bytes 1-6, deg): another coordinate set was taken\n"
     u"left: GLAT (bytes 8-13, deg): another coordinate set was taken"},
    {"Step4_DistanceInALengthUnitNotAModulus",
     " 1- 5 F5.2 mag Dist Distance modulus\n 7-12 F6.1 kpc d Distance\n",
     u"lines to skip: 0\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"Distance <- d (bytes 7-12, kpc)\n"
     u"distance unit: kiloparsecs (kpc), from d\n"
     u"No name column: objects are written without a name\n"
     u"left: Dist (bytes 1-5, mag): another column gives the distance, or its unit mag is no distance "
     u"unit the window knows"},
    {"Step4_ParallaxTriedTogetherWithDistanceFirstColumnWins",
     " 1- 6 F6.2 mas plx Parallax\n 8-13 F6.1 pc Dist Distance\n",
     u"lines to skip: 0\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"Distance <- plx (bytes 1-6, mas)\n"
     u"distance unit: parallax (mas), from plx\n"
     u"No name column: objects are written without a name\n"
     u"left: Dist (bytes 8-13, pc): another column gives the distance, or its unit pc is no distance "
     u"unit the window knows"},
    {"Step5_RedshiftLabelledExactlyZ", " 1- 6 F6.4 --- Z Redshift\n 8-13 F6.4 --- z Redshift\n",
     u"lines to skip: 0\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"Distance <- z (bytes 8-13)\n"
     u"distance unit: redshift (z), from z\n"
     u"No name column: objects are written without a name\n"
     u"left: Z (bytes 1-6): no field takes it"},
    {"Step6_SpectralTypeATextNotACodedNumber",
     " 1- 2 I2 --- SpType Coded spectral type\n 4- 8 A5 --- MK MK type\n",
     u"lines to skip: 0\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"Spectral Type <- MK (bytes 4-8)\n"
     u"No name column: objects are written without a name\n"
     u"No distance column: objects are placed at distance 0 (the Sun) unless you set a distance for them\n"
     u"left: SpType (bytes 1-2): a coded number, not a spectral type text"},
    {"Step7_FloatValueTheFirstOfItsLabelsInExactCase",
     " 1- 5 F5.2 mag vmag Visual magnitude\n 7-11 F5.2 mag V Visual magnitude\n",
     u"lines to skip: 0\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"Float Value <- V (bytes 7-11, mag)\n"
     u"No name column: objects are written without a name\n"
     u"No distance column: objects are placed at distance 0 (the Sun) unless you set a distance for them\n"
     u"left: vmag (bytes 1-5, mag): no field takes it"},
    {"Step8_FloatValueTheFirstNumericColumnEndingInMag",
     " 1- 4 A4 --- Bmag Flag\n 6-10 F5.2 mag Jmag J magnitude\n12-16 F5.2 mag Kmag K magnitude\n",
     u"lines to skip: 0\n"
     u"coordinate system: no coordinate set the fields can read; left as it was\n"
     u"Float Value <- Jmag (bytes 6-10, mag)\n"
     u"No name column: objects are written without a name\n"
     u"No distance column: objects are placed at distance 0 (the Sun) unless you set a distance for them\n"
     u"left: Bmag (bytes 1-4): no field takes it\n"
     u"left: Kmag (bytes 12-16, mag): no field takes it"},
};

// The fixture has no state of its own; each case comes from GetParam.
class ReadMeRule : public testing::TestWithParam<RuleCase> {};

TEST_P(ReadMeRule, MapsTheBlockAsTheReadmeRowSays)
{
    // Puts one heading before the rows, so each case gives only its column rows and gets exactly
    // one block.
    const ReadMe readMe =
        readText(QByteArray("Byte-by-byte Description of file: t.dat\n") + GetParam().columns);
    EXPECT_EQ(mapColumns(readMe, readMe.blocks.front()).report.join(u'\n'),
              QString::fromUtf16(GetParam().report));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadMeRule, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name);
                         });

// A rule as the README's table shows it: step, field, how the labels are
// chosen and which, letter case.
QString shown(const QString& step, const QString& field, const QString& choice, const QStringList& labels,
              const QString& letterCase)
{
    // A rule with no labels shows only its step and field, with no choice or letter-case cells.
    if (labels.isEmpty())
        return step + u" | "_s + field;
    // For example, step 7, field "Float Value", "the first of", labels V and Vmag, and exact case
    // give "7 | Float Value | the first of V Vmag | exact".
    return step + u" | "_s + field + u" | "_s + choice + u' ' + labels.join(u' ') + u" | "_s + letterCase;
}

QStringList rulesInTheReadme()
{
    // The README is found relative to the test data folder, two levels up.
    const QStringList lines = QString::fromUtf8(readBytes(dataPath(u"../../README.md"_s))).split(u'\n');
    // indexOf gives -1 when the heading row is not found; the loop's test then stops at once and
    // the list comes back empty.
    const qsizetype header =
        lines.indexOf(u"| step | field | labels | letter case | a column qualifies when |"_s);
    // Captures each label written between backticks in the labels cell.
    static const QRegularExpression quoted(u"`([^`]*)`"_s);
    QStringList rules;
    // Starts two lines after the header to pass the markdown separator row, and stops at the first
    // line that is not a table row.
    for (qsizetype i = header + 2; header >= 0 && i < lines.size() && lines[i].startsWith(u'|'); ++i) {
        // The leading pipe makes cells[0] empty, so the step is cells[1]. The fifth column, which
        // says when a column qualifies, is never compared.
        const QStringList cells = lines[i].split(u'|');
        // A note in parentheses after the labels explains them.
        const QString labelsCell = cells[3].trimmed().section(u" ("_s, 0, 0);
        QStringList labels;
        for (const QRegularExpressionMatch& match : quoted.globalMatch(labelsCell))
            labels.append(match.captured(1));
        // The words before the first backtick, such as "the first of", say how a label is picked.
        const QString choice = labelsCell.section(u'`', 0, 0).trimmed();
        rules.append(shown(cells[1].trimmed(), cells[2].trimmed(), choice, labels, cells[4].trimmed()));
    }
    return rules;
}

QStringList rulesInTheCode()
{
    QStringList rules;
    for (const LabelRule& rule : kLabelRules) {
        // The rule for the main right ascension field is shown as "coordinates", the name used in
        // the README row. Other fields take their name from kMappedFieldNames, indexed by the
        // enum's value.
        const QString field = rule.field == MappedField::RaMain
                                  ? u"coordinates"_s
                                  : toQString(kMappedFieldNames[static_cast<std::size_t>(rule.field)]);
        // The rule's labels are one space-separated string; empty parts are dropped so that double
        // spaces add no empty label.
        const QStringList labels = QStringView(rule.labels).toString().split(u' ', Qt::SkipEmptyParts);
        // The pick and the letter case are turned into the same words the README uses, so only a
        // real difference in the rules shows up as a mismatch.
        rules.append(shown(QString::number(rule.step), field,
                           rule.pick == Pick::FirstLabel ? u"the first of"_s : u"the first column labelled"_s,
                           labels, rule.letterCase == Qt::CaseSensitive ? u"exact"_s : u"any"_s));
    }
    return rules;
}

TEST(ReadMeRuleTable, TheReadmeShowsTheRulesOfTheCodeInTheirOrder)
{
    // The lists must match in content and order, so reordering the rules in code without changing
    // the README fails here.
    EXPECT_EQ(rulesInTheReadme(), rulesInTheCode());
}

// The "?=X" of each mapped numeric column becomes its field's blank marker;
// the markers of the fields left unmapped are emptied.
TEST(ReadMeMapping, FillsTheBlankMarkersOfTheMappedColumns)
{
    // Dist declares "-" and Vmag declares "99.99" as no value. The Name column has no blank
    // marker.
    const ReadMe readMe = readText("Byte-by-byte Description of file: t.dat\n"
                                   "   1-  8  A8    ---   Name   Name\n"
                                   "  10- 14  F5.1  pc    Dist   ?=-  Distance\n"
                                   "  16- 20  F5.2  mag   Vmag   ?=99.99 V magnitude\n");
    const ColumnLayout layout = mapColumns(readMe, readMe.blocks.front());
    QStringList markers;
    // Keeps only the settings whose names end in "_Blank", in the order the layout lists them,
    // since the comparison below depends on that order.
    for (const auto& [id, text] : layout.texts) {
        if (definition(id).name.ends_with("_Blank"))
            markers.append(toQString(definition(id).name) + u'=' + text);
    }
    // No coordinate column is mapped, so all six coordinate markers are emptied. Dist and Float
    // Value get the text each column declared.
    EXPECT_EQ(markers, (QStringList{u"Ed_RAH_Blank="_s, u"Ed_RAM_Blank="_s, u"Ed_RAS_Blank="_s,
                                    u"Ed_DecD_Blank="_s, u"Ed_DecM_Blank="_s, u"Ed_DecS_Blank="_s,
                                    u"Ed_Dist_Blank=-"_s, u"Ed_FloatV_Blank=99.99"_s}));
}

} // namespace
} // namespace astrolathe::test
