/*
 * Runs the import on tables written into a scratch folder and checks its failures, the datafile
 * OUT_Galaxy.txt it writes, the returned result and the status labels. Each run reads table.txt
 * with no lines skipped, and failureOfRun returns the message of a failing run. The tests show
 * that a failed run leaves the labels as they were and that a run over the 5800-object limit
 * writes no datafile. They also show how 'Objects to keep' chooses among too many objects.
 */
#include "../support/TestSupport.h"

#include "base/Error.h"
#include "run/ImportRun.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// Collects the status label texts in the order of kStatusLabels, so whole label sets can be
// compared between runs.
QStringList labels(const SettingsModel& model)
{
    QStringList texts;
    for (const LabelId id : kStatusLabels)
        texts.append(model.labelText(id));
    return texts;
}

class ImportRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setText(setting("Ed_EnterInputFile"), u"table.txt"_s);
        model.setText(setting("Ed_LinesToSkip"), u"0"_s);
    }

    QString failureOfRun()
    {
        return failureOf([this] { runImport(model, tableFolder, format); });
    }

    ScratchFolder folder;
    TableFolder tableFolder{folder.path()};
    SettingsModel model;
    NumberFormat format{u'.'};
};

TEST_F(ImportRunTest, AFailedOpenKeepsThePreviousRunsLabels)
{
    writeBytes(folder.path(u"table.txt"_s), "one\ntwo\n");
    // A successful first run sets the labels to the line count, the first and last data lines and
    // the last item's read status.
    runImport(model, tableFolder, format);
    const QStringList afterFirstRun = labels(model);
    EXPECT_EQ(afterFirstRun,
              (QStringList{u"Number of Data Lines Read = 2"_s, u"First Data Line = one"_s,
                           u"Last Data Line = two"_s, u"Read Status Last Input Item: Name OK"_s}));

    model.setText(setting("Ed_EnterInputFile"), u"gone.txt"_s);
    EXPECT_EQ(failureOfRun(), u"Cannot open file \""_s +
                                  QDir::toNativeSeparators(folder.path(u"gone.txt"_s)) + u"\". "_s +
                                  qt_error_string(ENOENT));
    // The failed open leaves the first run's labels in place.
    EXPECT_EQ(labels(model), afterFirstRun);

    model.setText(setting("Ed_EnterInputFile"), QString());
    // An empty file name resolves to the folder path with a trailing slash, which also fails as
    // not found.
    EXPECT_EQ(failureOfRun(), u"Cannot open file \""_s + QDir::toNativeSeparators(folder.path() + u'/') +
                                  u"\". "_s + qt_error_string(ENOENT));
}

TEST_F(ImportRunTest, MoreThanTheCapacityWritesNothingAndKeepsTheLabels)
{
    QByteArray lines;
    // With nothing skipped, 5801 lines are one over the 5800-object limit.
    for (int i = 0; i < 5801; ++i)
        lines += "x\n";
    writeBytes(folder.path(u"table.txt"_s), lines);
    EXPECT_EQ(
        failureOfRun(),
        u"The table has 5801 data lines after the skipped lines; at most 5800 objects fit in a datafile. "
        u"Choose which to keep under 'Objects to keep' (Import Options), or narrow the ranges");
    // The first label keeps its text without a count, so the failed run set no labels.
    EXPECT_EQ(labels(model).front(), u"Number of Data Lines Read");
    EXPECT_FALSE(QFile::exists(folder.path(u"OUT_Galaxy.txt"_s)));
}

TEST_F(ImportRunTest, ExactlyTheCapacityIsWrittenCompletely)
{
    QByteArray lines;
    for (int i = 1; i <= 5800; ++i)
        lines += "N" + QByteArray::number(i) + "\n";
    writeBytes(folder.path(u"table.txt"_s), lines);
    // Columns 1 to 5 hold the name, which is wide enough for N5800.
    model.setText(setting("Ed_Name_Start"), u"1"_s);
    model.setText(setting("Ed_Name_End"), u"5"_s);
    runImport(model, tableFolder, format);
    const QByteArray datafile = readBytes(folder.path(u"OUT_Galaxy.txt"_s));
    // There is one more record line than table lines because ChBx_AddSun is on by default.
    EXPECT_EQ(datafile.count("G################################################\r\n"), 5801)
        << "5800 and the Sun";
    EXPECT_TRUE(datafile.contains("Name                         N5800\r\n"));
    EXPECT_EQ(labels(model).front(), u"Number of Data Lines Read = 5800");
}

TEST_F(ImportRunTest, AFolderNamedLikeTheDatafileCannotBeReplaced)
{
    writeBytes(folder.path(u"table.txt"_s), "one\n");
    // A folder holds the datafile's name, so creating the file fails with EISDIR and the folder
    // survives.
    ASSERT_TRUE(QDir().mkdir(folder.path(u"OUT_Galaxy.txt"_s)));
    EXPECT_EQ(failureOfRun(), u"Cannot create file \""_s +
                                  QDir::toNativeSeparators(folder.path(u"OUT_Galaxy.txt"_s)) + u"\". "_s +
                                  qt_error_string(EISDIR));
    EXPECT_TRUE(QFileInfo(folder.path(u"OUT_Galaxy.txt"_s)).isDir());
}

// 6003 stars "S00001  12.3  4.5": distances with many ties, magnitudes.
QByteArray manyStars()
{
    // Worked row i = 27: name S00027, distance 27 * 37 % 1000 / 10 = 99.9, magnitude 27 % 50 / 10
    // = 2.7; the name fills columns 1 to 6, the distance 8 to 12 and the magnitude 14 to 17.
    QByteArray table;
    for (int i = 1; i <= 6003; ++i)
        table += QStringLiteral("S%1 %2 %3\n")
                     .arg(i, 5, 10, QChar(u'0'))
                     .arg((i * 37 % 1000) / 10.0, 5, 'f', 1)
                     .arg((i % 50) / 10.0, 4, 'f', 1)
                     .toUtf8();
    return table;
}

// "Objects to keep": the ranges leave objects out and say so; of those that
// remain, the chosen 5800 are kept and the choice is reported. The figures
// come from sorting the whole table: 24 distances above 99.5, and the 5800th
// smallest of the other 5979 is 96.6.
TEST_F(ImportRunTest, ObjectsToKeepLeaveOutByRangeThenChooseTheNearest)
{
    writeBytes(folder.path(u"table.txt"_s), manyStars());
    // The column settings match the manyStars layout, and Ed_KeepDist_High keeps distances up to
    // 99.5.
    for (const auto& [name, text] : {std::pair{"Ed_Name_End", "6"}, std::pair{"Ed_Dist_Start", "8"},
                                     std::pair{"Ed_Dist_End", "12"}, std::pair{"Ed_FloatV_Start", "14"},
                                     std::pair{"Ed_FloatV_End", "17"}, std::pair{"Ed_KeepDist_High", "99.5"}})
        model.setText(*SettingsModel::findSetting(QString::fromLatin1(name)), QString::fromLatin1(text));
    model.setText(setting("Ed_Name_Start"), u"1"_s);
    model.setChecked(setting("RB_DistU_pc"), true);
    // With no keep choice set, the 5979 objects left in range are over the limit, so the run
    // fails.
    EXPECT_EQ(failureOfRun(),
              u"5979 objects remain after the skipped lines, the blank values and the ranges; at "
              u"most 5800 objects fit in a datafile. Choose which to keep under 'Objects to keep' "
              u"(Import Options), or narrow the ranges");

    // Index 2 of CBx_KeepWhenMore keeps the nearest objects, as the kept text shows.
    model.setIndex(setting("CBx_KeepWhenMore"), 2);
    const ImportResult result = runImport(model, tableFolder, format);
    // Distances above 99.5 come from i * 37 % 1000 being 996 to 999; each of those values occurs
    // six times in 6003 rows, giving 24, the first at rows 27 (99.9), 54 (99.8) and 81 (99.7).
    EXPECT_EQ(result.leftOut, QStringList{u"24 objects outside Distance up to 99.5 (first: data lines 27, "
                                          u"54, 81, ...)"_s});
    EXPECT_EQ(result.kept, u"the 5800 nearest of 5979 objects (farthest kept: 96.6 pc)");
    ASSERT_EQ(result.objects.size(), 5800u);
    EXPECT_EQ(result.objects.front().Name, u"S00001") << "in table order";
    // The label counts every data line read, 6003, not the 5800 kept.
    EXPECT_EQ(labels(model).front(), u"Number of Data Lines Read = 6003");

    // Choosing by a float value needs its column.
    model.setIndex(setting("CBx_KeepWhenMore"), 3);
    model.setText(setting("Ed_FloatV_Start"), u"0"_s);
    EXPECT_EQ(failureOfRun(), u"Objects are kept by their float value, but the table gives none: set the "
                              u"columns of the float value, or keep them another way");
}

} // namespace
} // namespace astrolathe::test
