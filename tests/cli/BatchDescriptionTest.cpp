// The batch program's description steps: TABLE's own description, --des FILE
// (relative to where the program started) after it, --set after both, and
// --save-des before the import.

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace astrolathe::test {
namespace {

QByteArray descriptionWith(const QString& line8)
{
    QStringList lines = freshDescriptionLines();
    lines[7] = line8;
    return joinedLines(lines);
}

TEST(BatchDescription, LoadsTheTablesOwnThenTheGivenOneThenTheSettings)
{
    ScratchFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tables"_qs));
    writeBytes(folder.path(u"tables/cat.txt"_qs), "1\n2\n3\n4\n");
    writeBytes(folder.path(u"tables/cat.des"_qs), descriptionWith(u"Ed_LinesToSkip               1"_qs));
    writeBytes(folder.path(u"other.des"_qs), descriptionWith(u"Ed_LinesToSkip               2"_qs));
    QDir::setCurrent(folder.path());

    EXPECT_EQ(runBatchCapturing({u"tables/cat.txt"_qs}).out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 3");
    QDir::setCurrent(folder.path());
    EXPECT_EQ(
        runBatchCapturing({u"--des"_qs, u"other.des"_qs, u"tables/cat.txt"_qs}).out.section(u'\n', 0, 0),
        u"Number of Data Lines Read = 2");
    QDir::setCurrent(folder.path());
    EXPECT_EQ(runBatchCapturing(
                  {u"--des"_qs, u"other.des"_qs, u"--set"_qs, u"Ed_LinesToSkip=0"_qs, u"tables/cat.txt"_qs})
                  .out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 4");
    EXPECT_EQ(readBytes(folder.path(u"tables/cat.des"_qs)),
              descriptionWith(u"Ed_LinesToSkip               1"_qs))
        << "nothing saved without --save-des";
}

TEST(BatchDescription, SaveDesWritesTheDescriptionBesideTheTable)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_qs), "1\n");
    const BatchResult result = runBatchCapturing(
        {u"--save-des"_qs, u"--set"_qs, u"Ed_LinesToSkip=0"_qs, folder.path(u"cat.txt"_qs)});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(readBytes(folder.path(u"cat.des"_qs)), descriptionWith(u"Ed_LinesToSkip               0"_qs));
}

TEST(BatchDescription, AMissingGivenDescriptionFailsBeforeTheImport)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_qs), "1\n");
    QDir::setCurrent(folder.path());
    const BatchResult result = runBatchCapturing({u"--des"_qs, u"nope.des"_qs, u"cat.txt"_qs});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"Cannot open file \""_qs + QDir::toNativeSeparators(folder.path(u"nope.des"_qs)) +
                              u"\". No such file or directory.\n"_qs);
    EXPECT_EQ(result.out, u"");
    EXPECT_FALSE(QFile::exists(folder.path(u"OUT_Galaxy.txt"_qs)));
}

} // namespace
} // namespace astrolathe::test
