// The batch program's description steps: TABLE's own description, --des FILE
// (relative to where the program started) after it, --set after both, and
// --save-des before the import.

#include "../support/BatchSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tables"_s));
    writeBytes(folder.path(u"tables/cat.txt"_s), "1\n2\n3\n4\n");
    writeBytes(folder.path(u"tables/cat.des"_s), descriptionWith(u"Ed_LinesToSkip               1"_s));
    writeBytes(folder.path(u"other.des"_s), descriptionWith(u"Ed_LinesToSkip               2"_s));
    QDir::setCurrent(folder.path());

    EXPECT_EQ(runBatchCapturing({u"tables/cat.txt"_s}).out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 3");
    QDir::setCurrent(folder.path());
    EXPECT_EQ(runBatchCapturing({u"--des"_s, u"other.des"_s, u"tables/cat.txt"_s}).out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 2");
    QDir::setCurrent(folder.path());
    EXPECT_EQ(runBatchCapturing(
                  {u"--des"_s, u"other.des"_s, u"--set"_s, u"Ed_LinesToSkip=0"_s, u"tables/cat.txt"_s})
                  .out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 4");
    EXPECT_EQ(readBytes(folder.path(u"tables/cat.des"_s)),
              descriptionWith(u"Ed_LinesToSkip               1"_s))
        << "nothing saved without --save-des";
}

TEST(BatchDescription, SaveDesWritesTheDescriptionBesideTheTable)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), "1\n");
    const BatchResult result =
        runBatchCapturing({u"--save-des"_s, u"--set"_s, u"Ed_LinesToSkip=0"_s, folder.path(u"cat.txt"_s)});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(readBytes(folder.path(u"cat.des"_s)), descriptionWith(u"Ed_LinesToSkip               0"_s));
}

TEST(BatchDescription, AMissingGivenDescriptionFailsBeforeTheImport)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), "1\n");
    QDir::setCurrent(folder.path());
    const BatchResult result = runBatchCapturing({u"--des"_s, u"nope.des"_s, u"cat.txt"_s});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"Cannot open file \""_s + QDir::toNativeSeparators(folder.path(u"nope.des"_s)) +
                              u"\". No such file or directory.\n"_s);
    EXPECT_EQ(result.out, u"");
    EXPECT_FALSE(QFile::exists(folder.path(u"OUT_Galaxy.txt"_s)));
}

} // namespace
} // namespace astrolathe::test
