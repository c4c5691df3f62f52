#include "../support/TestSupport.h"

#include "base/Error.h"
#include "run/ImportRun.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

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
        return failureOf([this] { RunImport(model, tableFolder, format); });
    }

    ScratchFolder folder;
    TableFolder tableFolder{folder.path()};
    SettingsModel model;
    NumberFormat format{u'.'};
};

TEST_F(ImportRunTest, AFailedOpenKeepsThePreviousRunsLabels)
{
    writeBytes(folder.path(u"table.txt"_s), "one\ntwo\n");
    RunImport(model, tableFolder, format);
    const QStringList afterFirstRun = labels(model);
    EXPECT_EQ(afterFirstRun,
              (QStringList{u"Number of Data Lines Read = 2"_s, u"First Data Line = one"_s,
                           u"Last Data Line = two"_s, u"Read Status Last Input Item: Name OK"_s}));

    model.setText(setting("Ed_EnterInputFile"), u"gone.txt"_s);
    EXPECT_EQ(failureOfRun(), u"Cannot open file \""_s +
                                  QDir::toNativeSeparators(folder.path(u"gone.txt"_s)) + u"\". "_s +
                                  qt_error_string(ENOENT));
    EXPECT_EQ(labels(model), afterFirstRun);

    model.setText(setting("Ed_EnterInputFile"), QString());
    EXPECT_EQ(failureOfRun(), u"Cannot open file \""_s + QDir::toNativeSeparators(folder.path() + u'/') +
                                  u"\". "_s + qt_error_string(ENOENT));
}

TEST_F(ImportRunTest, MoreThanTheCapacityWritesNothingAndKeepsTheLabels)
{
    QByteArray lines;
    for (int i = 0; i < 5801; ++i)
        lines += "x\n";
    writeBytes(folder.path(u"table.txt"_s), lines);
    EXPECT_EQ(failureOfRun(),
              u"The table has more than 5800 data lines after the skipped lines; at most 5800 "
              u"objects fit in one datafile.");
    EXPECT_EQ(labels(model).front(), u"Number of Data Lines Read");
    EXPECT_FALSE(QFile::exists(folder.path(u"OUT_Galaxy.txt"_s)));
}

TEST_F(ImportRunTest, ExactlyTheCapacityIsWrittenCompletely)
{
    QByteArray lines;
    for (int i = 1; i <= 5800; ++i)
        lines += "N" + QByteArray::number(i) + "\n";
    writeBytes(folder.path(u"table.txt"_s), lines);
    model.setText(setting("Ed_Name_Start"), u"1"_s);
    model.setText(setting("Ed_Name_End"), u"5"_s);
    RunImport(model, tableFolder, format);
    const QByteArray datafile = readBytes(folder.path(u"OUT_Galaxy.txt"_s));
    EXPECT_EQ(datafile.count("G################################################\r\n"), 5801)
        << "5800 and the Sun";
    EXPECT_TRUE(datafile.contains("Name                         N5800\r\n"));
    EXPECT_EQ(labels(model).front(), u"Number of Data Lines Read = 5800");
}

TEST_F(ImportRunTest, AFolderNamedLikeTheDatafileCannotBeReplaced)
{
    writeBytes(folder.path(u"table.txt"_s), "one\n");
    ASSERT_TRUE(QDir().mkdir(folder.path(u"OUT_Galaxy.txt"_s)));
    EXPECT_EQ(failureOfRun(), u"Cannot create file \""_s +
                                  QDir::toNativeSeparators(folder.path(u"OUT_Galaxy.txt"_s)) + u"\". "_s +
                                  qt_error_string(EISDIR));
    EXPECT_TRUE(QFileInfo(folder.path(u"OUT_Galaxy.txt"_s)).isDir());
}

} // namespace
} // namespace astrolathe::test
