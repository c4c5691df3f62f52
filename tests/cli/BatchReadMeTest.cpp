// --readme: the layout from a catalogue's ReadMe, before --set, with its
// report on stderr.

#include "../support/BatchSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

TEST(BatchReadMe, FillsTheLayoutBeforeSetAndReportsOnStderr)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s), readBytes(dataPath(u"readme/cds-ReadMe"_s)));
    writeBytes(folder.path(u"stars.dat"_s), readBytes(dataPath(u"readme/stars.dat"_s)));
    const BatchResult result =
        runBatchCapturing({u"--readme"_s, folder.path(u"ReadMe"_s), u"--set"_s, u"Ed_Name_End=8"_s,
                           u"--save-des"_s, folder.path(u"stars.dat"_s)});
    EXPECT_EQ(result.code, 0);
    const QStringList errLines = result.err.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(errLines.size(), 18);
    for (const QString& line : errLines)
        EXPECT_TRUE(line.startsWith(u"ReadMe: "_s)) << line.toStdString();
    EXPECT_EQ(errLines.value(2), u"ReadMe: Name <- Cluster + Star (bytes 1-13); cluster and star joined");
    const QByteArray description = readBytes(folder.path(u"stars.des"_s));
    EXPECT_TRUE(description.contains("Ed_Name_End                  8\r\n")) << "--set corrects the ReadMe";
    EXPECT_TRUE(description.contains("Ed_Dist_Start                56\r\n"));
    EXPECT_TRUE(description.contains("RB_DistU_pc                  true\r\n"));
    EXPECT_TRUE(result.out.startsWith(u"Number of Data Lines Read = 2\n"));
}

TEST(BatchReadMe, SeveralBlocksNamingNoneFailListingTheFiles)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s),
               "Byte-by-byte Description of file: a.dat\n 1- 5 A5 --- Name N\n"
               "Byte-by-byte Description of file: b.dat c.dat\n 3- 9 A7 --- Name N\n");
    writeBytes(folder.path(u"mine.txt"_s), "x\n");
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), "old\r\n");
    const BatchResult result =
        runBatchCapturing({u"--readme"_s, folder.path(u"ReadMe"_s), folder.path(u"mine.txt"_s)});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"The ReadMe describes several files and names none like the table; it describes: "
                          u"a.dat, b.dat c.dat.\n");
    EXPECT_EQ(result.out, u"");
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), "old\r\n");
}

} // namespace
} // namespace astrolathe::test
