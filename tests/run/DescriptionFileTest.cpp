/*
 * Checks that a settings model is written to and read back from the description file named after
 * the chosen input table, here cat.des beside cat.txt in a scratch folder. Writing must reproduce
 * a stored reference file byte for byte. Reading takes each value by its line position, from a
 * fixed column after the padded name, with trailing blanks dropped; the name on the line is not
 * checked. The tests build files from freshDescriptionLines, whose zero-based index is one less
 * than the file line number, and alter single lines. They then check the model's values, the order
 * in which change handlers run and the failure messages returned by failureOf.
 */
#include "../support/TestSupport.h"

#include "base/Error.h"
#include "description/DataFileDescription.h"
#include "run/DescriptionFile.h"
#include "run/Relabelling.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// Each test gets a new scratch folder, a table folder rooted in it, and a model holding defaults
// except for the input file name.
class DescriptionTest : public ::testing::Test {
protected:
    // The description's path follows from this input file name, so cat.txt sends every read and
    // write to cat.des in the scratch folder.
    void SetUp() override { model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s); }

    ScratchFolder folder;
    TableFolder tableFolder{folder.path()};
    SettingsModel model;
};

TEST_F(DescriptionTest, AFreshWindowSavesTheDocumentedLines)
{
    WriteDataFileDescription(model, tableFolder);
    // A fresh model must match the reference file exactly, so any change of spacing, order, case
    // or line break in the writer fails here.
    EXPECT_EQ(readBytes(folder.path(u"cat.des"_s)), readBytes(dataPath(u"description/fresh-cat.des"_s)));
}

// Every setting gets a value that differs from its default and from the others.
void setDistinctValues(SettingsModel& model)
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const SettingId id{static_cast<int>(i)};
        switch (kSettings[i].kind) {
        case SettingKind::Edit:
            // Each edit value carries its index so that it is distinct, leading blanks to show
            // they survive, and a non-ASCII letter to test the encoding.
            model.setText(id, QStringLiteral("  value %1 \u00e9").arg(i));
            break;
        case SettingKind::Check:
            model.setChecked(id, !kSettings[i].defaultChecked);
            break;
        case SettingKind::Combo:
            // i % 19 + 1 gives an index from 1 to 19 and never 0, the index the colour lists use
            // for none.
            model.setIndex(id, static_cast<int>(i % 19) + 1);
            break;
        case SettingKind::Radio:
            // Radio buttons are skipped in the loop because checking each one would uncheck the
            // others in its group; instead, one non-default member of each of three groups is
            // checked below.
            break;
        }
    }
    model.setChecked(setting("RB_SuperGal"), true);
    model.setChecked(setting("RB_DistU_AU"), true);
    model.setChecked(setting("RB_CSph_CustomRange_String1"), true);
}

TEST_F(DescriptionTest, SavingThenLoadingRestoresEveryValue)
{
    setDistinctValues(model);
    model.setText(setting("Ed_Astrolathe_Title"), u" Title with two trailing blanks  "_s);
    // setDistinctValues overwrote the input file name too, so it is set back, since the
    // description path follows from it.
    model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    WriteDataFileDescription(model, tableFolder);

    SettingsModel loaded;
    // The loading model starts from defaults, so every value that matches must have come from the
    // file.
    loaded.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    ReadDataFileDescription(loaded, tableFolder);
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const SettingId id{static_cast<int>(i)};
        switch (kSettings[i].kind) {
        // Only trailing blanks are dropped on reading: the title keeps its leading blank but loses
        // both trailing ones, while the other edits end in a letter and come back unchanged.
        case SettingKind::Edit: {
            const QString expected =
                id == setting("Ed_Astrolathe_Title") ? u" Title with two trailing blanks"_s : model.text(id);
            EXPECT_EQ(loaded.text(id), expected) << kSettings[i].name;
            break;
        }
        // Radio buttons are compared one by one, which also checks that each group ends on the
        // member the file marks.
        case SettingKind::Radio:
        case SettingKind::Check:
            EXPECT_EQ(loaded.isChecked(id), model.isChecked(id)) << kSettings[i].name;
            break;
        case SettingKind::Combo:
            EXPECT_EQ(loaded.index(id), model.index(id)) << kSettings[i].name;
            break;
        }
    }
}

TEST_F(DescriptionTest, LoadingSetsButtonsOneByOneThroughTheGroupRule)
{
    QStringList lines = freshDescriptionLines();
    lines[10] = u"RB_Equ_RAH                   True"_s; // capitals do not count
    lines[12] = u"RB_Gal                       true"_s;
    lines[13] = u"RB_SuperGal                  true"_s;
    lines[32] = u"ChBx_NamesToLowerCase        TRUE"_s;
    for (int line = 80; line <= 85; ++line) // the colour methods: none "true"
        lines[line - 1] = lines[line - 1].replace(u"true"_s, u"false"_s);
    writeBytes(folder.path(u"cat.des"_s), joinedLines(lines));

    // Each handler logs its button's state at the moment it runs, showing that reading sets one
    // button at a time through the group rule.
    QStringList log;
    for (const char* name : {"RB_Equ_RAH", "RB_Gal", "RB_SuperGal", "RB_CSph_Default"}) {
        const SettingId id = *SettingsModel::findSetting(QString::fromLatin1(name));
        model.setChangeHandler(id, [&log, &model = model, id, name] {
            log.append(QString::fromLatin1(name) + QChar(model.isChecked(id) ? u'+' : u'-'));
        });
    }
    ReadDataFileDescription(model, tableFolder);

    EXPECT_FALSE(model.isChecked(setting("RB_Equ_RAH")));
    EXPECT_FALSE(model.isChecked(setting("RB_Gal")));
    EXPECT_TRUE(model.isChecked(setting("RB_SuperGal")));
    EXPECT_FALSE(model.isChecked(setting("ChBx_NamesToLowerCase")));
    for (const char* name :
         {"RB_CSph_Default", "RB_CSph_SpectraType", "RB_CSph_FloatV_PurpleHigh", "RB_CSph_FloatV_PurpleLow",
          "RB_CSph_CustomRange_FloatV", "RB_CSph_CustomRange_String1"})
        EXPECT_FALSE(model.isChecked(*SettingsModel::findSetting(QString::fromLatin1(name)))) << name;
    // Worked order: RB_Equ_RAH goes from checked to false; RB_Gal is checked; checking RB_SuperGal
    // then unchecks RB_Gal, whose handler runs before RB_SuperGal's; RB_CSph_Default is set false.
    EXPECT_EQ(log, (QStringList{u"RB_Equ_RAH-"_s, u"RB_Gal+"_s, u"RB_Gal-"_s, u"RB_SuperGal+"_s,
                                u"RB_CSph_Default-"_s}));
}

TEST_F(DescriptionTest, AByteOrderMarkAndOtherLineBreaksLoadTheSame)
{
    QStringList lines = freshDescriptionLines();
    lines[7] = u"Ed_LinesToSkip               12"_s;
    // Lines are joined by a lone carriage return, and the text is then encoded as UTF-16
    // big-endian after its byte order mark, high byte first for each character.
    const QString text = lines.join(u'\r');
    QByteArray utf16 = "\xFE\xFF";
    for (QChar c : text)
        utf16 += static_cast<char>(c.unicode() >> 8), utf16 += static_cast<char>(c.unicode() & 0xFF);
    writeBytes(folder.path(u"cat.des"_s), utf16);
    ReadDataFileDescription(model, tableFolder);
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"12");
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"cat.txt");
}

TEST_F(DescriptionTest, AFileCutAfterLine60EmptiesTheRestAndStopsAtTheFirstIndexLine)
{
    setDistinctValues(model);
    model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    // A copy taken before loading shows which values the failed read leaves alone.
    const SettingsModel before = model;
    QStringList lines = freshDescriptionLines().mid(0, 60);
    lines[56] = u"Ed_Dist_Start                3"_s;
    writeBytes(folder.path(u"cat.des"_s), joinedLines(lines) + "\r\n");

    // Missing lines read as empty text: edits become empty and buttons and boxes false until the
    // first index line, where the empty text is not an integer and the read stops with this error.
    EXPECT_EQ(failureOf([this] { ReadDataFileDescription(model, tableFolder); }),
              u"'' is not a valid integer value");
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"5") << "lines before 60 loaded";
    EXPECT_EQ(model.text(setting("Ed_Dist_Start")), u"3");
    for (const char* name : {"Ed_SpectraType_Start", "Ed_SpectraType_End", "Ed_FloatV_Start",
                             "Ed_FloatV_Name", "Ed_String1_Name", "Ed_String2_End", "Ed_String2_Name"})
        EXPECT_EQ(model.text(*SettingsModel::findSetting(QString::fromLatin1(name))), u"") << name;
    EXPECT_FALSE(model.isChecked(setting("RB_CSph_CustomRange_String1")));
    EXPECT_FALSE(model.isChecked(setting("ChBx_AddSun")));
    // The custom colour rows lie at or after that index line, so they keep what the model held
    // before the read.
    for (int r = 1; r <= kCustomColorRows; ++r) {
        const CustomColorRow row = customColorRow(r);
        EXPECT_EQ(model.index(row.color), before.index(row.color));
        EXPECT_EQ(model.text(row.low), before.text(row.low));
        EXPECT_EQ(model.text(row.high), before.text(row.high));
    }
}

TEST_F(DescriptionTest, AShiftedFileLoadsEachValueByItsPosition)
{
    QStringList lines = freshDescriptionLines();
    // Inserting at index 8 pushes every later line down by one, and because values go by position,
    // each setting reads the line meant for the setting before it.
    lines.insert(8, u"Ed_Comment                   a line added by hand"_s);
    writeBytes(folder.path(u"cat.des"_s), joinedLines(lines));
    // The read stops once an index setting receives a title line, whose value is the title's text
    // after the name column.
    EXPECT_EQ(failureOf([this] { ReadDataFileDescription(model, tableFolder); }),
              u"'alues ###############' is not a valid integer value");
    // The coordinate flags each took the line above theirs: RB_Equ_RAD read "RB_Equ_RAH ... true".
    EXPECT_FALSE(model.isChecked(setting("RB_Equ_RAH")));
    EXPECT_TRUE(model.isChecked(setting("RB_Equ_RAD")));
    EXPECT_EQ(model.text(setting("Ed_RAH_End")), u"0");
    EXPECT_EQ(model.text(setting("Ed_FloatV_Name")), u"0") << "it read the line of Ed_FloatV_End";
    EXPECT_EQ(model.text(setting("Ed_CustomColor17_High")), u"0");
}

TEST_F(DescriptionTest, IndexLinesOutsideTheListSelectNone)
{
    QStringList lines = freshDescriptionLines();
    lines[90] = u"CBx_CustomColor01            20"_s;
    lines[93] = u"CBx_CustomColor02            -1"_s;
    lines[96] = u"CBx_CustomColor03            $7"_s;
    // Rows 1 and 2 start at 5, so a result of 0 shows that an out-of-list value replaces the old
    // index with none instead of keeping it.
    model.setIndex(setting("CBx_CustomColor01"), 5);
    model.setIndex(setting("CBx_CustomColor02"), 5);
    writeBytes(folder.path(u"cat.des"_s), joinedLines(lines));
    ReadDataFileDescription(model, tableFolder);
    EXPECT_EQ(model.index(setting("CBx_CustomColor01")), 0);
    EXPECT_EQ(model.index(setting("CBx_CustomColor02")), 0);
    // The text "$7" is accepted as index 7.
    EXPECT_EQ(model.index(setting("CBx_CustomColor03")), 7);
}

TEST_F(DescriptionTest, TheStoredFileNameReplacesTheChosenOne)
{
    QStringList lines = freshDescriptionLines();
    // The stored name, with its trailing blanks dropped, replaces the cat.txt chosen by the
    // fixture, even though cat.txt is what led the read to this file.
    lines[5] = u"Ed_EnterInputFile            dog.txt  "_s;
    writeBytes(folder.path(u"cat.des"_s), joinedLines(lines));
    ReadDataFileDescription(model, tableFolder);
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"dog.txt");
}

TEST_F(DescriptionTest, NoFileChangesNothing)
{
    model.setText(setting("Ed_LinesToSkip"), u"9"_s);
    // No cat.des exists, so the read returns without a failure and the model keeps 9.
    ReadDataFileDescription(model, tableFolder);
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"9");
}

TEST_F(DescriptionTest, AFolderOfThatNameCannotBeOpenedOrReplaced)
{
    // A folder holds the description's name, so opening it for reading and creating it for writing
    // both fail with the system's is-a-directory text.
    ASSERT_TRUE(QDir().mkdir(folder.path(u"cat.des"_s)));
    const QString path = QDir::toNativeSeparators(folder.path(u"cat.des"_s));
    model.setText(setting("Ed_LinesToSkip"), u"9"_s);
    EXPECT_EQ(failureOf([this] { ReadDataFileDescription(model, tableFolder); }),
              u"Cannot open file \""_s + path + u"\". "_s + qt_error_string(EISDIR));
    // The failed read leaves the model as it was.
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"9");
    EXPECT_EQ(failureOf([this] { WriteDataFileDescription(model, tableFolder); }),
              u"Cannot create file \""_s + path + u"\". "_s + qt_error_string(EISDIR));
}

TEST_F(DescriptionTest, LinesAfterTheLastKnownOneAreNeverRead)
{
    QStringList lines = freshDescriptionLines();
    // Dropping the last entry leaves exactly kDescriptionLineCount lines, and the garbage starts
    // right after them.
    lines.removeLast();
    ASSERT_EQ(lines.size(), kDescriptionLineCount);
    for (int i = 0; i < 1000; ++i)
        lines.append(u"\xFF garbage"_s);
    // A thousand extra lines and bytes that are not valid UTF-8 follow; the read succeeds because
    // it stops after the last known line.
    QByteArray bytes = joinedLines(lines) + "\r\n\xFF\xFE invalid UTF-8";
    writeBytes(folder.path(u"cat.des"_s), bytes);
    ReadDataFileDescription(model, tableFolder);
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"5");
}

// The parallax units live after line 142: a parallax unit leaves the ten
// documented unit lines all "false", and a 142-line file leaves both parallax
// units unchecked.
TEST_F(DescriptionTest, ParallaxUnitsAreStoredAfterLine142)
{
    model.setChecked(setting("RB_DistU_arcsec"), true);
    WriteDataFileDescription(model, tableFolder);
    const QStringList written = QString::fromUtf8(readBytes(folder.path(u"cat.des"_s))).split(u"\r\n"_s);
    QStringList expected = freshDescriptionLines();
    expected[37] = u"RB_DistU_ly                  false"_s;
    expected[144] = u"RB_DistU_arcsec              true"_s;
    EXPECT_EQ(written, expected);

    SettingsModel loaded;
    loaded.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    // installRelabelling makes label texts follow the loaded settings, which shows in the distance
    // label naming the parallax unit.
    installRelabelling(loaded);
    ReadDataFileDescription(loaded, tableFolder);
    EXPECT_TRUE(loaded.isChecked(setting("RB_DistU_arcsec")));
    EXPECT_FALSE(loaded.isChecked(setting("RB_DistU_ly")));
    EXPECT_EQ(loaded.labelText(label("Lb_Dist")), u"Parallax (arcsec)");

    // Written before the parallax units: lines 38 to 47 decide alone.
    writeBytes(folder.path(u"cat.des"_s), joinedLines(expected.mid(0, 142) << QString()));
    ReadDataFileDescription(loaded, tableFolder);
    EXPECT_FALSE(loaded.isChecked(setting("RB_DistU_arcsec")));
    EXPECT_FALSE(loaded.isChecked(setting("RB_DistU_mas")));
    // A fresh 142-line file marks RB_DistU_ly, which the read checks again.
    writeBytes(folder.path(u"cat.des"_s), joinedLines(freshDescriptionLines().mid(0, 142) << QString()));
    ReadDataFileDescription(loaded, tableFolder);
    EXPECT_TRUE(loaded.isChecked(setting("RB_DistU_ly")));

    // Both "true": the last wins, by the group rule.
    expected[143] = u"RB_DistU_mas                 true"_s;
    writeBytes(folder.path(u"cat.des"_s), joinedLines(expected));
    ReadDataFileDescription(loaded, tableFolder);
    EXPECT_TRUE(loaded.isChecked(setting("RB_DistU_arcsec")));
    EXPECT_FALSE(loaded.isChecked(setting("RB_DistU_mas")));
}

// An extension group is read only when the file holds all of it and its title
// stands where it belongs; else it and every later group take their defaults,
// whatever the window held before.
TEST_F(DescriptionTest, AnExtensionGroupIsReadWholeAndInItsPlaceOrTakesItsDefaults)
{
    QStringList stored = freshDescriptionLines();
    stored[145] = u"################ Catalogue Values ################   "_s; // trailing blanks do not count
    stored[146] = u"ChBx_SkipBlankNumbers        true"_s;
    stored[148] = u"Ed_Equinox                   B1950"_s;
    stored[149] = u"Ed_DefaultDistance           100"_s;
    // Before each read the lambda moves two values away from their defaults, so a result equal to
    // the defaults shows that the read replaced them.
    const auto load = [&](const QStringList& lines) {
        writeBytes(folder.path(u"cat.des"_s), joinedLines(lines));
        model.setChecked(setting("ChBx_DecSignApart"), true);
        model.setText(setting("Ed_Equinox"), u"B1875"_s);
        ReadDataFileDescription(model, tableFolder);
        return QStringList{model.isChecked(setting("ChBx_SkipBlankNumbers")) ? u"skip"_s : u"-"_s,
                           model.isChecked(setting("ChBx_DecSignApart")) ? u"apart"_s : u"-"_s,
                           model.text(setting("Ed_Equinox")), model.text(setting("Ed_DefaultDistance"))};
    };
    // Read in its place, the group gives its stored values, and ChBx_DecSignApart takes the file's
    // unchecked state.
    EXPECT_EQ(load(stored), (QStringList{u"skip"_s, u"-"_s, u"B1950"_s, u"100"_s}));

    const QStringList defaults{u"-"_s, u"-"_s, u"J2000"_s, u""_s};
    EXPECT_EQ(load(stored.mid(0, 149) << QString()), defaults) << "a group cut short";
    EXPECT_EQ(load(stored.mid(0, 145) << QString()), defaults) << "written before the group";
    QStringList moved = stored;
    moved.insert(143, u"an extra line"_s);
    EXPECT_EQ(load(moved), defaults) << "a title out of its place";
    QStringList renamed = stored;
    renamed[145] = u"################ Something Else ##################"_s;
    EXPECT_EQ(load(renamed), defaults);
}

} // namespace
} // namespace astrolathe::test
