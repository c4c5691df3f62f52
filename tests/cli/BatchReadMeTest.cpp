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
    // --readme comes before --set, and --set wins: the ReadMe gives the name as bytes 1-13, while
    // the description holds the 8 from --set.
    const BatchResult result =
        runBatchCapturing({u"--readme"_s, folder.path(u"ReadMe"_s), u"--set"_s, u"Ed_Name_End=8"_s,
                           u"--save-des"_s, folder.path(u"stars.dat"_s)});
    EXPECT_EQ(result.code, 0);
    // SkipEmptyParts drops the empty piece after the final newline, so only real report lines are
    // counted.
    const QStringList errLines = result.err.split(u'\n', Qt::SkipEmptyParts);
    // The count of 22 is tied to the cds-ReadMe fixture, so editing that file or adding a report
    // line changes it.
    EXPECT_EQ(errLines.size(), 22);
    // Every line on stderr must carry the "ReadMe: " prefix, so report text can be told apart from
    // other messages.
    for (const QString& line : errLines)
        EXPECT_TRUE(line.startsWith(u"ReadMe: "_s)) << line.toStdString();
    // value(3) is the fourth line. It returns an empty string rather than failing if the report is
    // shorter.
    EXPECT_EQ(errLines.value(3), u"ReadMe: Name <- Cluster + Star (bytes 1-13); cluster and star joined");
    const QByteArray description = readBytes(folder.path(u"stars.des"_s));
    // Description lines pad the value to a fixed column and end in CRLF, so the expected strings
    // include both.
    EXPECT_TRUE(description.contains("Ed_Name_End                  8\r\n")) << "--set corrects the ReadMe";
    // The distance start and the parsec unit come from the ReadMe unchanged, because no --set
    // touches them.
    EXPECT_TRUE(description.contains("Ed_Dist_Start                56\r\n"));
    EXPECT_TRUE(description.contains("RB_DistU_pc                  true\r\n"));
    // stdout begins with the status labels, and stars.dat holds two data lines.
    EXPECT_TRUE(result.out.startsWith(u"Number of Data Lines Read = 2\n"));
}

// Neither block names mine.txt, so the run cannot choose one and fails with exit code 1. The
// listing keeps each block's file text as written, so "b.dat c.dat" is a single entry.
TEST(BatchReadMe, SeveralBlocksNamingNoneFailListingTheFiles)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s),
               "Byte-by-byte Description of file: a.dat\n 1- 5 A5 --- Name N\n"
               "Byte-by-byte Description of file: b.dat c.dat\n 3- 9 A7 --- Name N\n");
    writeBytes(folder.path(u"mine.txt"_s), "x\n");
    // A datafile already in place shows that this failure leaves it unchanged.
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), "old\r\n");
    const BatchResult result =
        runBatchCapturing({u"--readme"_s, folder.path(u"ReadMe"_s), folder.path(u"mine.txt"_s)});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"The ReadMe describes several files and names none like the table; it describes: "
                          u"a.dat, b.dat c.dat.\n");
    EXPECT_EQ(result.out, u"");
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), "old\r\n");
}

// Text from the ReadMe is the user's: a "%" in it is never substituted again,
// and an escape sequence reaches the terminal escaped.
TEST(BatchReadMe, LabelsAndNamesAreReportedAsTheyStandWithControlsEscaped)
{
    ScratchFolder folder;
    // The "%2" in the file name and the "%1" in the labels would be replaced if any report line
    // were passed through arg() a second time. The escape before Vmag checks control characters.
    writeBytes(folder.path(u"ReadMe"_s), "Byte-by-byte Description of file: x%2.dat\n"
                                         "   1-  2  I2  h    RA%1h      Right ascension B1950 (hours)\n"
                                         "   4-  5  I2  deg  DE%1d      Declination\n"
                                         "   7- 10  A4  ---  Name       Name\n"
                                         "  12- 15  F4.1 mag \x1b[31mVmag  V magnitude\n");
    writeBytes(folder.path(u"x%2.dat"_s), "12 34 Alfa  5.0\n");
    // The --set equinox J2000 does not alter the report's "B1950": the report tells what was read
    // from the ReadMe, and --set is applied after it.
    const BatchResult result = runBatchCapturing({u"--readme"_s, folder.path(u"ReadMe"_s), u"--set"_s,
                                                  u"Ed_Equinox=J2000"_s, folder.path(u"x%2.dat"_s)});
    EXPECT_EQ(result.code, 0);
    // Only the escape character changes, shown as the four characters \x1b. Every "%" survives as
    // written.
    EXPECT_EQ(result.err,
              u"ReadMe: block of x%2.dat (line 1)\n"
              u"ReadMe: lines to skip: 0\n"
              u"ReadMe: Name <- Name (bytes 7-10)\n"
              u"ReadMe: RA (hours or degrees) <- RA%1h (bytes 1-2, h)\n"
              u"ReadMe: Dec degrees <- DE%1d (bytes 4-5, deg)\n"
              u"ReadMe: coordinate system: Equatorial, RA Hours, from RA%1h, DE%1d\n"
              u"ReadMe: equinox: B1950, from the explanation of RA%1h\n"
              u"ReadMe: Float Value <- \\x1b[31mVmag (bytes 12-15, mag)\n"
              u"ReadMe: No distance column: objects are placed at distance 0 (the Sun) unless you "
              u"set a distance for them\n"_s);
}

} // namespace
} // namespace astrolathe::test
