// Runs that fail: the exact message, the labels printed, the exit code, and an
// existing datafile left byte for byte as it was.

#include "../support/BatchSupport.h"

#include "base/Error.h"
#include "cli/ModulePictures.h"
#include "render/PictureModuleApi.h"

#include <gtest/gtest.h>

#include <QLibrary>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// What stdout holds when the run fails before any data line is read: the four labels with no
// values. This happens for a skip box that does not parse or a table that does not decode.
const QString kStartLabels =
    u"Number of Data Lines Read\nFirst Data Line Read\nLast Data Line Read\nRead Status\n"_s;

// One failing run. The table is written as table.txt, and each setting becomes a --set option. The
// error and the labels are compared whole with stderr and stdout, and the name also names the test
// instance.
struct FailureCase {
    const char* name;
    QByteArray table;
    QStringList settings;
    QString error;
    QString labels; // what stdout holds
};

// Three lines, the third of which has a declination that does not convert.
const QByteArray kThreeLines = "A 10 +41 1.5\nB 11 +42 2.5\nC 12 +4x 3.5\n";
// Columns are 1-based and inclusive. In "C 12 +4x 3.5", the name is column 1, right ascension
// columns 3 to 4 ("12"), declination columns 6 to 8 ("+4x") and distance columns 10 to 12 ("3.5").
const QStringList kThreeLineRanges{u"Ed_LinesToSkip=0"_s, u"Ed_Name_Start=1"_s,  u"Ed_Name_End=1"_s,
                                   u"Ed_RAH_Start=3"_s,   u"Ed_RAH_End=4"_s,     u"Ed_DecD_Start=6"_s,
                                   u"Ed_DecD_End=8"_s,    u"Ed_Dist_Start=10"_s, u"Ed_Dist_End=12"_s};
const QString kThreeLineCounts =
    u"Number of Data Lines Read = 3\nFirst Data Line = A 10 +41 1.5\nLast Data Line = C 12 +4x 3.5\n"_s;

// Takes the list by value, so the shared kThreeLineRanges stays unchanged; the added settings come
// later on the command line.
QStringList with(QStringList settings, const QStringList& more)
{
    return settings + more;
}

// In each message, the quoted value keeps its raw text, while the echoed line shows a tab as an
// arrow. The carets start under the field's first column: columns 6 to 8 give five blanks, then
// three carets. Read Status names the last item converted before the stop: a bad declination
// leaves RAH OK, and a bad Hubble constant leaves DecD OK, the item before the distance it serves.
// Blank values add the hint about leaving objects out, and the Latin-1 table adds an iconv
// example.
const FailureCase kCases[] = {
    {"NumberInTheThirdLine", kThreeLines, kThreeLineRanges,
     u"'+4x' is not a valid floating point value.\n"
     u"Data line 3 (line 3 of the file), field \"Decl (Deg):\", columns 6 to 8:\nC 12 +4x 3.5\n     ^^^\n"_s,
     kThreeLineCounts + u"Read Status Last Input Item: RAH OK\n"_s},
    {"BlankDistance", "A 10 +41    \n", kThreeLineRanges,
     u"'' is not a valid floating point value.\n"
     u"Data line 1 (line 1 of the file), field \"Distance:\", columns 10 to 12:\nA 10 +41    \n         ^^^\n"
     u"To import the other objects, check 'Leave out objects with a blank value'.\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 10 +41    \nLast Data Line = A 10 +41    \n"
     u"Read Status Last Input Item: DecD OK\n"_s},
    {"EndBoxOfAnOffField", kThreeLines, with(kThreeLineRanges, {u"Ed_String2_End=nine"_s}),
     u"'nine' is not a valid integer value.\n"
     u"Data line 1 (line 1 of the file): the End box of the row \"String 2\" holds 'nine'\n"_s,
     kThreeLineCounts + u"Read Status Last Input Item: Distance OK\n"_s},
    {"HubbleConstant", kThreeLines, with(kThreeLineRanges, {u"RB_DistU_z=true"_s, u"Ed_HubbleConstant=7O"_s}),
     u"'7O' is not a valid floating point value for Double type.\n"
     u"Data line 1 (line 1 of the file): the box \"Hubble Constant (km/s/Mpc):\" holds '7O'\n"_s,
     kThreeLineCounts + u"Read Status Last Input Item: DecD OK\n"_s},
    {"HParameter", kThreeLines,
     with(kThreeLineRanges, {u"ChBx_DimensionlessHParameter=true"_s, u"Ed_DimensionlessHParameter=0,7"_s}),
     u"'0,7' is not a valid floating point value.\n"
     u"Data line 1 (line 1 of the file): the box \"h value =\" holds '0,7'\n"_s,
     kThreeLineCounts + u"Read Status Last Input Item: DecD OK\n"_s},
    {"CustomHighParsedEvenBelowLow",
     "A 1\n",
     {u"Ed_LinesToSkip=0"_s, u"Ed_FloatV_Start=3"_s, u"Ed_FloatV_End=4"_s,
      u"RB_CSph_CustomRange_FloatV=true"_s, u"CBx_CustomColor03=Red"_s, u"Ed_CustomColor03_Low=5"_s,
      u"Ed_CustomColor03_High=high"_s},
     u"'high' is not a valid floating point value.\n"
     u"Data line 1 (line 1 of the file): the High box of custom colour row 3 holds 'high'\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 1\nLast Data Line = A 1\nRead Status Last Input Item: Name OK\n"_s},
    {"PlaceCountsSkippedLinesAndShowsTabs",
     "head\nhead\nA\t12\n",
     {u"Ed_LinesToSkip=2"_s, u"Ed_RAH_Start=2"_s, u"Ed_RAH_End=4"_s},
     u"'\t12' is not a valid floating point value.\n"
     u"Data line 1 (line 3 of the file), field \"RA (Hours/Deg):\", columns 2 to 4:\nA\u219212\n ^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A\t12\nLast Data Line = A\t12\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    {"SkipCountWithATrailingBlank",
     kThreeLines,
     {u"Ed_LinesToSkip=3 "_s},
     u"'3 ' is not a valid integer value.\nThe box \"Number of First Lines To Skip:\" holds '3 '\n"_s,
     kStartLabels},
    {"Latin1Table",
     "caf\xE9 1\n",
     {u"Ed_LinesToSkip=0"_s},
     u"No mapping for the Unicode character exists in the target multi-byte code page.\n"
     u"Line 1 of \"table.txt\", byte 4 of that line (byte 4 of the file): the byte 0xE9 is not valid UTF-8.\n"
     u"The file must be saved as UTF-8 or UTF-16, for example with\n"
     u"  iconv -f LATIN1 -t UTF-8 old-file > new-file\n"
     u"when it is in Latin-1 (ISO 8859-1).\n"_s,
     kStartLabels},
    // Catalogue values: the boxes fail like any other, and a sign apart from
    // its degrees says how to read it.
    {"BadEquinox", kThreeLines, with(kThreeLineRanges, {u"Ed_Equinox=FK4"_s}),
     u"'FK4' is not an equinox: write J2000, B1950, J2015.5, B1875 or a year.\n"
     u"Data line 1 (line 1 of the file): the box \"Equinox\" holds 'FK4'\n"_s,
     kThreeLineCounts + u"Read Status Last Input Item: DecD OK\n"_s},
    {"DefaultDistanceNotPositive", "A 10 +41\n",
     with(kThreeLineRanges, {u"Ed_Dist_Start=0"_s, u"Ed_DefaultDistance=-5"_s}),
     u"The distance when the table gives none '-5' is not a positive number.\n"
     u"Data line 1 (line 1 of the file): the box \"Distance when the table gives none\" holds '-5'\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 10 +41\nLast Data Line = A 10 +41\n"
     u"Read Status Last Input Item: DecD OK\n"_s},
    {"SignApartFromTheDegrees", "A 10 - 6 1.5\n", kThreeLineRanges,
     u"'- 6' is not a valid floating point value.\n"
     u"Data line 1 (line 1 of the file), field \"Decl (Deg):\", columns 6 to 8:\nA 10 - 6 1.5\n     ^^^\n"
     u"To read a sign that stands apart from the degrees, check 'Sign may stand apart from the degrees'.\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 10 - 6 1.5\nLast Data Line = A 10 - 6 1.5\n"
     u"Read Status Last Input Item: RAH OK\n"_s},
    {"WrongTextBesideABlankStillStops", "A    +4x 1.5\n",
     with(kThreeLineRanges, {u"ChBx_SkipBlankNumbers=true"_s}),
     u"'+4x' is not a valid floating point value.\n"
     u"Data line 1 (line 1 of the file), field \"Decl (Deg):\", columns 6 to 8:\nA    +4x 1.5\n     ^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A    +4x 1.5\nLast Data Line = A    +4x 1.5\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    // A declared "no value" text stops the run like a blank while blanks are not left out.
    {"BlankMarkerWithoutLeavingOut", "A 10 +41   -\n", with(kThreeLineRanges, {u"Ed_Dist_Blank=-"_s}),
     u"'  -' is the text that the description declares for \"no value\" in this field.\n"
     u"Data line 1 (line 1 of the file), field \"Distance:\", columns 10 to 12:\nA 10 +41   -\n         ^^^\n"
     u"To import the other objects, check 'Leave out objects with a blank value'.\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 10 +41   -\nLast Data Line = A 10 +41   -\n"
     u"Read Status Last Input Item: DecD OK\n"_s},
    {"EmptyTableWithANumberField",
     "",
     {u"Ed_LinesToSkip=0"_s, u"Ed_RAH_Start=1"_s, u"Ed_RAH_End=2"_s},
     u"'' is not a valid floating point value.\nData line 1 (line 1 of the file), field \"RA (Hours/Deg):\", "
     u"columns 1 to 2:\n\n(the line ends before column 1)\n"
     u"To import the other objects, check 'Leave out objects with a blank value'.\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = \nLast Data Line = \nRead Status Last Input Item: Name OK\n"_s},
    // No infinite or not-a-number value is ever written into a datafile.
    {"InfiniteRightAscension",
     "A INF\n",
     {u"Ed_LinesToSkip=0"_s, u"Ed_RAH_Start=3"_s, u"Ed_RAH_End=5"_s},
     u"'INF' is not a finite number; the datafile holds only finite numbers.\n"
     u"Data line 1 (line 1 of the file), field \"RA (Hours/Deg):\", columns 3 to 5:\nA INF\n  ^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A INF\nLast Data Line = A INF\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    {"LatitudeThatOverflows",
     "A 1.797e308 1e308\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_Gal=true"_s, u"Ed_DecD_Start=3"_s, u"Ed_DecD_End=11"_s,
      u"Ed_DecM_Start=13"_s, u"Ed_DecM_End=17"_s},
     u"The latitude of this object overflows: its parts add up to more than the largest number the datafile "
     u"can hold.\nData line 1 (line 1 of the file), field \"GLat (Deg):\", columns 3 to 11:\n"
     u"A 1.797e308 1e308\n  ^^^^^^^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 1.797e308 1e308\nLast Data Line = A 1.797e308 "
     u"1e308\n"
     u"Read Status Last Input Item: DecD OK\n"_s},
    {"RedshiftThatOverflows",
     "A 1e308\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_DistU_z=true"_s, u"Ed_Dist_Start=3"_s, u"Ed_Dist_End=7"_s},
     u"The distance of this object overflows: its parts add up to more than the largest number the datafile "
     u"can hold.\nData line 1 (line 1 of the file), field \"Distance (Mpc)\", columns 3 to 7:\nA 1e308\n"
     u"  ^^^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 1e308\nLast Data Line = A 1e308\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    {"NotANumberUnderAGradient",
     "A 1.5\nB NaN\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_CSph_FloatV_PurpleLow=true"_s, u"Ed_FloatV_Start=3"_s,
      u"Ed_FloatV_End=5"_s},
     u"The float value 'NaN' is not a finite number: the limits of the gradient in the legend must be "
     u"finite.\n"
     u"Data line 2 (line 2 of the file), field \"Float Value\", columns 3 to 5:\nB NaN\n  ^^^\n"_s,
     u"Number of Data Lines Read = 2\nFirst Data Line = A 1.5\nLast Data Line = B NaN\n"
     u"Read Status Last Input Item: FloatV OK\n"_s},
    {"NegativeH",
     "A 10\n",
     {u"Ed_LinesToSkip=0"_s, u"ChBx_DimensionlessHParameter=true"_s, u"Ed_DimensionlessHParameter=-1"_s,
      u"Ed_Dist_Start=3"_s, u"Ed_Dist_End=4"_s},
     u"The h value '-1' is negative: the distances cannot be divided by it.\n"
     u"Data line 1 (line 1 of the file): the box \"h value =\" holds '-1'\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 10\nLast Data Line = A 10\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    // The custom limits are written into the legend: they must be finite.
    {"InfiniteCustomLimit",
     "A 1.5\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_CSph_CustomRange_FloatV=true"_s, u"CBx_CustomColor01=Red"_s,
      u"Ed_CustomColor01_High=INF"_s, u"Ed_FloatV_Start=3"_s, u"Ed_FloatV_End=5"_s},
     u"'INF' is not a finite number; a limit must be one.\n"
     u"Data line 1 (line 1 of the file): the High box of custom colour row 1 holds 'INF'\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 1.5\nLast Data Line = A 1.5\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    {"ZeroHubbleConstant",
     "A 0.01\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_DistU_z=true"_s, u"Ed_HubbleConstant=0"_s, u"Ed_Dist_Start=3"_s,
      u"Ed_Dist_End=6"_s},
     u"The Hubble Constant '0' is zero: a redshift cannot be turned into a distance with it.\n"
     u"Data line 1 (line 1 of the file): the box \"Hubble Constant (km/s/Mpc):\" holds '0'\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 0.01\nLast Data Line = A 0.01\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    // Unknown parallaxes are 0 or blank in catalogues: never an infinite distance.
    {"ZeroParallax",
     "A 0.00\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_DistU_mas=true"_s, u"Ed_Dist_Start=3"_s, u"Ed_Dist_End=6"_s},
     u"'0.00' is not a usable parallax: a parallax must be a positive number.\n"
     u"Data line 1 (line 1 of the file), field \"Parallax (mas)\", columns 3 to 6:\nA 0.00\n  ^^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A 0.00\nLast Data Line = A 0.00\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    {"NegativeParallax",
     "A -1.0\n",
     {u"Ed_LinesToSkip=0"_s, u"RB_DistU_mas=true"_s, u"Ed_Dist_Start=3"_s, u"Ed_Dist_End=6"_s},
     u"'-1.0' is not a usable parallax: a parallax must be a positive number.\n"
     u"Data line 1 (line 1 of the file), field \"Parallax (mas)\", columns 3 to 6:\nA -1.0\n  ^^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A -1.0\nLast Data Line = A -1.0\n"
     u"Read Status Last Input Item: Name OK\n"_s},
    {"NotANumberParallax",
     "A NaN \n",
     {u"Ed_LinesToSkip=0"_s, u"RB_DistU_mas=true"_s, u"Ed_Dist_Start=3"_s, u"Ed_Dist_End=6"_s},
     u"'NaN' is not a usable parallax: a parallax must be a positive number.\n"
     u"Data line 1 (line 1 of the file), field \"Parallax (mas)\", columns 3 to 6:\nA NaN \n  ^^^^\n"_s,
     u"Number of Data Lines Read = 1\nFirst Data Line = A NaN \nLast Data Line = A NaN \n"
     u"Read Status Last Input Item: Name OK\n"_s},
};

// gtest prints a parameter with this overload, found by argument-dependent lookup, so a failure
// shows the case name instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs ReportsAndKeepsTheOldDatafile once for each entry of kCases.
class BatchFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BatchFailure, ReportsAndKeepsTheOldDatafile)
{
    const FailureCase& c = GetParam();
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), c.table);
    // OUT_Galaxy.txt in the table's folder is where the run's datafile goes. A known earlier file
    // here shows whether the failed run touched it.
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), "the previous datafile\r\n");

    QStringList args;
    // Each setting becomes its own --set option, in list order, and the table comes last as the
    // one positional argument.
    for (const QString& setting : c.settings)
        args << u"--set"_s << setting;
    const BatchResult result = runBatchCapturing(args << folder.path(u"table.txt"_s));

    // Code 1 marks a run that failed on its data or settings; usage errors give 2 (see
    // UsageErrorsRunNothing).
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, c.error);
    EXPECT_EQ(result.out, c.labels);
    // The earlier datafile is kept byte for byte, CR LF included, so the failure comes before the
    // datafile is replaced.
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), QByteArray("the previous datafile\r\n"));
}

// The lambda names each instance after its case, so case names must stay distinct and use only
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, BatchFailure, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A missing table fails before anything is read, so stdout stays empty, unlike the data failures,
// which print labels.
TEST(Batch, MissingTableFailsBeforeTheImport)
{
    ScratchFolder folder;
    const BatchResult result = runBatchCapturing({folder.path(u"nothing.txt"_s)});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"File does not exist.\n");
    EXPECT_EQ(result.out, u"");
}

TEST(Batch, UsageErrorsRunNothing)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), "A\n");
    const QString table = folder.path(u"table.txt"_s);
    // Nine usages: an unknown box, a setting with no value, a colour that is not a known name, a
    // number given as a colour, an unknown option, no arguments, two tables, and values that hold
    // an LF or a CR.
    const QStringList usages[] = {
        {u"--set"_s, u"Ed_NoSuchBox=1"_s, table},
        {u"--set"_s, u"Ed_LinesToSkip"_s, table},
        {u"--set"_s, u"CBx_CustomColor01=Mauve"_s, table},
        {u"--set"_s, u"CBx_CustomColor01=20"_s, table},
        {u"--frobnicate"_s, table},
        {},
        {table, table},
        {u"--set"_s, u"Ed_Astrolathe_Title=two\nlines"_s, table},
        {u"--set"_s, u"Ed_FloatV_Name=a\rb"_s, table},
    };
    for (const QStringList& args : usages) {
        const BatchResult result = runBatchCapturing(args);
        EXPECT_EQ(result.code, 2) << args.join(u' ').toStdString();
        // Each usage message begins with the program name, and nothing goes to stdout.
        EXPECT_TRUE(result.err.startsWith(u"astrolathe-import: ")) << result.err.toStdString();
        EXPECT_EQ(result.out, u"");
    }
    // Checked once after the loop. table.txt would import, so any of the nine runs that imported
    // would have left this datafile.
    EXPECT_FALSE(QFile::exists(folder.path(u"OUT_Galaxy.txt"_s)));
    // The full text for one case: the option, the setting and the reason, then a pointer to
    // --help.
    EXPECT_EQ(runBatchCapturing({u"--set"_s, u"Ed_Astrolathe_Title=A\nB"_s, table}).err,
              u"astrolathe-import: --set Ed_Astrolathe_Title: the value contains a line break\n"
              u"Try 'astrolathe-import --help'.\n"_s);
}

// The parser describes every option once; the text names the program as installed.
TEST(Batch, HelpListsTheOptionsSettingsAndColours)
{
    // Help exits with code 0 and prints only to stdout.
    const BatchResult result = runBatchCapturing({u"--help"_s});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out.section(u'\n', 0, 0), u"Usage: astrolathe-import [options] TABLE");
    // Each pattern starts with a newline and two blanks and ends with two blanks. Only the
    // option's entry in the option list is counted, not a mention in running text, and a count of
    // 1 also rules out an option described twice.
    for (const QString& option :
         {u"\n  --des <FILE>  "_s, u"\n  --readme <FILE>  "_s, u"\n  --set <NAME=VALUE>  "_s,
          u"\n  --save-des  "_s, u"\n  --sky-map <FILE.png>  "_s, u"\n  --view-3d <FILE.png>  "_s,
          u"\n  -h, --help  "_s, u"\n  --version  "_s, u"\n  TABLE  "_s})
        EXPECT_EQ(result.out.count(option), 1) << option.toStdString();
    // The help also lists the setting names, up to the High box of custom colour row 17, and the
    // colour names in quotes.
    EXPECT_TRUE(result.out.contains(u"Ed_CustomColor17_High"));
    EXPECT_TRUE(result.out.contains(u"\"Dark Gray\""));
    EXPECT_EQ(result.err, u"");
}

// A picture that cannot be drawn fails the run; the file it was to replace
// stays as it was, and so does the datafile: pictures are drawn before it is replaced.
TEST(Batch, APictureThatCannotBeDrawnFails)
{
    // A picture drawer whose sky map always fails with an encoding error. view3DPng is not
    // reached, because only --sky-map is asked for.
    class Unencodable final : public Pictures {
    public:
        QByteArray skyMapPng(const ImportResult&) override
        {
            throw Error(u"Cannot encode the picture as PNG: Image is empty"_s);
        }
        QByteArray view3DPng(const ImportResult&) override { return "unused"; }
    };
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), "A\n");
    writeBytes(folder.path(u"sky.png"_s), "the previous picture");
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), "the previous datafile");
    Unencodable pictures;
    // The drawer is passed to the run in place of the real one.
    const BatchResult result = runBatchCapturing({u"--set"_s, u"Ed_LinesToSkip=0"_s, u"--sky-map"_s,
                                                  folder.path(u"sky.png"_s), folder.path(u"table.txt"_s)},
                                                 pictures);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"Cannot encode the picture as PNG: Image is empty.\n");
    // The import itself ran, so the count labels are printed before the picture fails.
    EXPECT_EQ(result.out, u"Number of Data Lines Read = 1\nFirst Data Line = A\nLast Data Line = A\n"
                          u"Read Status Last Input Item: Name OK\n");
    // Both files keep their earlier bytes, so the pictures are drawn before either file is
    // replaced.
    EXPECT_EQ(readBytes(folder.path(u"sky.png"_s)), QByteArray("the previous picture"));
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), QByteArray("the previous datafile"));
}

// A program whose picture module is missing says so when a picture is asked
// for, with the reason the system gives for the module where it belongs (the
// reason names the file).
TEST(Batch, WithoutItsModuleNoPictureIsDrawn)
{
    // The bin folder is never created, so ModulePictures finds no module there.
    ScratchFolder folder;
    ModulePictures pictures(folder.path(u"bin"_s));
    // Loading the same path with QLibrary gives the system's reason for this missing file, which
    // is the text the expected message must end with.
    QLibrary module(
        QDir::cleanPath(folder.path(u"bin"_s) + u'/' + QString::fromUtf16(kPictureModuleFromProgram)));
    // If a module were found here, the comparison below would not test the missing case.
    ASSERT_FALSE(module.load());
    // The result is empty, so the failure must come from loading alone.
    EXPECT_EQ(failureOf([&] { pictures.skyMapPng(ImportResult{}); }),
              u"Cannot load the picture module: "_s + module.errorString());
}

// The count labels for tables of every kind of line break and encoding.
struct CountCase {
    // skip is the text given for Ed_LinesToSkip; labels is the part of stdout between "Number of
    // Data Lines Read = " and the Read Status line.
    const char* name;
    QByteArray table;
    QString skip;
    QString labels;
};

// The length is given because the bytes hold zeros, which would end a C string. This is UTF-16
// little-endian after its mark, and skipping one line leaves three data lines.
const QByteArray kUtf16Le("\xFF\xFE"
                          "h\0e\0a\0d\0\r\0\n\0"
                          "1\0\r\0\n\0"
                          "2\0\r\0\n\0"
                          "3\0",
                          28);

// An empty table counts one empty data line, and so does a skip of 7 on two lines. A skip of -2
// reads both lines, like 0. The leading blank in " 1" is accepted, unlike the trailing blank in "3
// " among the failures. A final empty line after b is counted, so the last data line is empty.
const CountCase kCountCases[] = {
    {"Lf", "head\nhead\none\ntwo\nthree\n", u"2"_s, u"3\nFirst Data Line = one\nLast Data Line = three"_s},
    {"CrLf", "head\r\nhead\r\none\r\ntwo\r\nthree", u"2"_s,
     u"3\nFirst Data Line = one\nLast Data Line = three"_s},
    {"LoneCr", "head\rhead\rone\rtwo\rthree\r", u"2"_s,
     u"3\nFirst Data Line = one\nLast Data Line = three"_s},
    {"Utf8Mark", "\xEF\xBB\xBFone\n", u"0"_s, u"1\nFirst Data Line = one\nLast Data Line = one"_s},
    {"Utf16LeMark", kUtf16Le, u"1"_s, u"3\nFirst Data Line = 1\nLast Data Line = 3"_s},
    {"Empty", "", u"0"_s, u"1\nFirst Data Line = \nLast Data Line = "_s},
    {"SkipBeyondTheEnd", "a\nb\n", u"7"_s, u"1\nFirst Data Line = \nLast Data Line = "_s},
    {"NegativeSkip", "a\nb\n", u"-2"_s, u"2\nFirst Data Line = a\nLast Data Line = b"_s},
    {"LeadingBlankInSkip", "a\nb\n", u" 1"_s, u"1\nFirst Data Line = b\nLast Data Line = b"_s},
    {"FinalBlankLine", "a\nb\n\n", u"0"_s, u"3\nFirst Data Line = a\nLast Data Line = "_s},
};

// Prints the case by its name in gtest failure output.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs SetsTheCountLabels once for each entry of kCountCases.
class BatchCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(BatchCounts, SetsTheCountLabels)
{
    const CountCase& c = GetParam();
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), c.table);
    const BatchResult result =
        runBatchCapturing({u"--set"_s, u"Ed_LinesToSkip="_s + c.skip, folder.path(u"table.txt"_s)});
    EXPECT_EQ(result.err, u"");
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
              u"Number of Data Lines Read = "_s + c.labels + u"\nRead Status Last Input Item: Name OK\n"_s);
}

// Names each instance after its case, as for BatchFailure.
INSTANTIATE_TEST_SUITE_P(Cases, BatchCounts, ::testing::ValuesIn(kCountCases),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

} // namespace
} // namespace astrolathe::test
