// The sky map drawn offscreen, checked by its pixels, and the summary's figures.

#include "../support/BatchSupport.h"
#include "DrawnHere.h"

#include "render/SkyMap.h"
#include "render/SkyMapPng.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include <cmath>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// Builds a SkyObject from the five given values; the three trailing fields are left
// value-initialised, since only position, distance and colour matter to the map and its summary.
SkyObject object(const QString& name, double longitude, double latitude, double distance,
                 const QString& color)
{
    return {name, longitude, latitude, distance, color, {}, {}, {}};
}

// Every picture here is drawn at 1600 x 900, and the batch test expects the PNG the program writes
// to have this same size.
const QSize kSize(1600, 900);

QRgb pixelAt(const QImage& image, QPointF point)
{
    // The alpha byte is masked off so a pixel compares on RGB alone, against
    // displayColor(...).rgb() masked the same way; toPoint rounds the fractional position to the
    // nearest pixel.
    return image.pixel(point.toPoint()) & 0xffffff;
}

// The projection worked out here, apart from the code: x for a longitude on
// the equator, as a share of the ellipse's half width.
double equatorShare(double longitudeDegrees)
{
    // Half the longitude in radians: for 90 degrees, half is pi/4, sin and cos are both 0.7071,
    // and the share is 0.7071 / sqrt(1.7071) = 0.5412; for 180 degrees it is 1 / sqrt(1) = 1, the
    // ellipse's edge.
    const double half = longitudeDegrees * M_PI / 360.0;
    return std::sin(half) / std::sqrt(1 + std::cos(half));
}

TEST(SkyMapPicture, EquatorialObjectsLandWhereTheProjectionPutsThem)
{
    SkyData data;
    data.system = CoordinateSystem::Equatorial;
    data.distanceUnit = u"ly"_s;
    data.objects = {object(u"Centre"_s, 0, 0, 1, u"Red"_s), object(u"Six hours"_s, 90, 0, 1, u"Blue"_s),
                    object(u"Pole"_s, 0, 90, 1, u"Green"_s)};
    const QImage image = SkyMap(data).image(kSize);
    const QRectF ellipse = SkyMap::ellipseRect(QRectF(QPointF(), QSizeF(kSize)));

    EXPECT_EQ(pixelAt(image, ellipse.center()), displayColor(u"Red"_s).rgb() & 0xffffff);
    // Subtracting the share from the centre's x puts longitude 90 left of the centre, about 0.54
    // of the half width away.
    const QPointF sixHours(ellipse.center().x() - equatorShare(90) * ellipse.width() / 2,
                           ellipse.center().y());
    EXPECT_LT(sixHours.x(), ellipse.center().x()) << "longitude grows to the left";
    EXPECT_EQ(pixelAt(image, sixHours), displayColor(u"Blue"_s).rgb() & 0xffffff);
    // The pole maps onto the ellipse's top edge, so the check looks one pixel inside it, where the
    // green dot still covers the pixel.
    EXPECT_EQ(pixelAt(image, QPointF(ellipse.center().x(), ellipse.top() + 1)),
              displayColor(u"Green"_s).rgb() & 0xffffff);
    // Ties SkyMap::pixelOf to the independent formula, to 1e-9 of a pixel, on top of the pixel
    // check above.
    EXPECT_NEAR(SkyMap::pixelOf(ellipse, 90, 0).x(), sixHours.x(), 1e-9);
}

TEST(SkyMapPicture, AGalacticTableIsDrawnAtItsGalacticPosition)
{
    SkyData data;
    data.system = CoordinateSystem::Galactic;
    data.objects = {object(u"Object"_s, 300, -30, 1, u"Yellow"_s)};
    const QImage image = SkyMap(data).image(kSize);
    const QRectF ellipse = SkyMap::ellipseRect(QRectF(QPointF(), QSizeF(kSize)));
    const QPointF at = SkyMap::pixelOf(ellipse, 300, -30);
    // Galactic longitude 300 is read as -60, and since longitude grows leftwards the dot lands
    // right of the centre.
    EXPECT_GT(at.x(), ellipse.center().x()) << "300 degrees is -60: right of the centre";
    EXPECT_GT(at.y(), ellipse.center().y()) << "south is down";
    EXPECT_EQ(pixelAt(image, at), displayColor(u"Yellow"_s).rgb() & 0xffffff);
}

TEST(SkyMapSummary, FiguresOfASmallTable)
{
    SkyData data;
    data.legendColors = {u"Purple"_s, u"Blue"_s, u"Red"_s};
    data.objects = {object(u"a"_s, 10, 1, 5, u"Red"_s), object(u"b"_s, 20, 2, 50, u"Purple"_s),
                    object(u"c"_s, 30, 3, 500, u"Red"_s), object(u"d"_s, 40, 4, 0, u"Default"_s)};
    // Sorted distances are 0, 5, 50, 500, so the median is (5 + 50) / 2 = 27.5; the zero counts as
    // not positive, and 5, 50 and 500 fall one each into the decades starting at 10^0, 10^1 and
    // 10^2.
    const SkySummary summary = summarize(data);
    EXPECT_EQ(summary.objects, 4);
    EXPECT_EQ(summary.minimum, 0);
    EXPECT_EQ(summary.median, 27.5);
    EXPECT_EQ(summary.maximum, 500);
    EXPECT_EQ(summary.firstDecade, 0);
    EXPECT_EQ(summary.perDecade, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(summary.notPositive, 1);
    // Colours follow the legend's order, Blue is left out because no object has it, and Default,
    // absent from the legend, comes last.
    EXPECT_EQ(summary.perColor,
              (std::vector<std::pair<QString, int>>{{u"Purple"_s, 1}, {u"Red"_s, 2}, {u"Default"_s, 1}}));
    EXPECT_TRUE(summary.notes.isEmpty());

    // Two distances near the largest double have a finite median.
    data.objects = {object(u"a"_s, 10, 1, 1.7e308, u"Red"_s), object(u"b"_s, 20, 2, 1.7e308, u"Red"_s)};
    // A plain (a + b) / 2 would overflow to infinity here; the test demands exactly 1.7e308.
    EXPECT_EQ(summarize(data).median, 1.7e308);

    data.objects = {object(u"a"_s, 10, 1, 5, u"Red"_s), object(u"b"_s, 10, 1, 5, u"Red"_s)};
    // Two objects at one position and one distance raise both notes, coordinates first, then
    // distance.
    EXPECT_EQ(
        summarize(data).notes,
        (QStringList{
            u"Every object has the same coordinates: does a column range point at the wrong columns?"_s,
            u"Every object has the same distance: does the distance range point at the wrong columns?"_s}));
}

// The README's colour table gives every colour name of the combo boxes the
// RGB that the map draws it in.
TEST(DisplayColor, TheReadmeShowsTheColourOfEveryName)
{
    const QStringList lines = QString::fromUtf8(readBytes(dataPath(u"../../README.md"_s))).split(u'\n');
    const qsizetype header = lines.indexOf(u"| name | RGB | name | RGB | name | RGB | name | RGB |"_s);
    QStringList documented;
    // The row after the header is the table's separator, so rows start two lines on and stop at
    // the first line not beginning with '|'; if the header is missing, header is -1, no row is
    // read and the comparison fails.
    for (qsizetype i = header + 2; header >= 0 && i < lines.size() && lines[i].startsWith(u'|'); ++i) {
        const QStringList cells = lines[i].split(u'|');
        // Splitting on '|' leaves an empty cell before the first and after the last pipe, so name
        // and RGB cells sit at odd and even indices from 1; one name cell may list several names
        // joined by ", ".
        for (qsizetype c = 1; c + 2 < cells.size(); c += 2) {
            for (const QString& name : cells[c].trimmed().split(u", "_s, Qt::SkipEmptyParts))
                documented.append(name + u' ' + cells[c + 1].trimmed());
        }
    }
    QStringList drawn;
    for (const std::string_view name : kColorNames)
        drawn.append(toQString(name) + u' ' + displayColor(toQString(name)).name());
    documented.sort();
    drawn.sort();
    EXPECT_EQ(documented, drawn);
}

// The histogram's axis in the datafile's unit: plain numbers near 1, powers of
// ten beyond.
TEST(SkyMapSummary, DecadesAreLabelledInTheUnit)
{
    // Decades 0 to 3 and -1, -2 are written as plain numbers; from 4 up and from -3 down the
    // exponent is written in superscript digits, with a superscript minus when negative.
    const std::pair<int, const char16_t*> cases[] = {
        {0, u"1 pc"},    {1, u"10 pc"},       {2, u"100 pc"},
        {3, u"1000 pc"}, {4, u"10\u2074 pc"}, {12, u"10\u00b9\u00b2 pc"},
        {-1, u"0.1 pc"}, {-2, u"0.01 pc"},    {-3, u"10\u207b\u00b3 pc"},
    };
    for (const auto& [decade, label] : cases)
        EXPECT_EQ(SkyMap::decadeLabel(decade, u"pc"_s), QString::fromUtf16(label)) << decade;
    EXPECT_EQ(SkyMap::decadeLabel(2, u"Mly"_s), u"100 Mly");
}

// A narrow picture has its summary under the map, which then spans the width.
TEST(SkyMapPicture, ANarrowPictureHasItsSummaryUnderTheMap)
{
    const QRectF wide(0, 0, 1600, 900);
    EXPECT_LT(SkyMap::ellipseRect(wide).right(), 0.7 * wide.width()) << "beside the summary";
    const QRectF narrow(0, 0, 400, 500);
    const QRectF ellipse = SkyMap::ellipseRect(narrow);
    EXPECT_GT(ellipse.width(), 0.8 * narrow.width());
    EXPECT_DOUBLE_EQ(ellipse.width(), 2 * ellipse.height());
    // With the ellipse kept at twice as wide as high and most of the width, it ends in the upper
    // half of the 400 x 500 picture.
    EXPECT_LT(ellipse.bottom(), 0.5 * narrow.height()) << "the summary has the rest of the height";

    SkyData data;
    data.system = CoordinateSystem::Equatorial;
    data.distanceUnit = u"pc"_s;
    data.objects = {object(u"a"_s, 10, 1, 5, u"Red"_s), object(u"b"_s, 20, 2, 50, u"Blue"_s)};
    const QImage image = SkyMap(data).image(narrow.size().toSize());
    int textPixels = 0;
    // Scanning starts 30 pixels below the ellipse, and a pixel counts only if all three channels
    // exceed 0x80, so the summary's light text is what gets counted.
    for (int y = static_cast<int>(ellipse.bottom()) + 30; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            textPixels += qRed(image.pixel(x, y)) > 0x80 && qGreen(image.pixel(x, y)) > 0x80 &&
                          qBlue(image.pixel(x, y)) > 0x80; // the light text, not the dark ground or a dot
    EXPECT_GT(textPixels, 200) << "the summary's text is drawn under the map";
}

// Column positions are 1-based and inclusive: in "Vega  18 36 +38 47", columns 7-8 hold "18" and
// 13-15 hold "+38".
const QStringList kTwoStarLayout{u"--set"_s, u"Ed_LinesToSkip=0"_s, u"--set"_s, u"Ed_RAH_Start=7"_s,
                                 u"--set"_s, u"Ed_RAH_End=8"_s,     u"--set"_s, u"Ed_DecD_Start=13"_s,
                                 u"--set"_s, u"Ed_DecD_End=15"_s};
const QByteArray kTwoStars = "Vega  18 36 +38 47\nRigel 05 14 -08 12\n";

TEST(BatchSkyMap, APngOfTheRunOrNothing)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), kTwoStars);
    DrawnHere pictures;
    BatchResult result = runBatchCapturing(
        kTwoStarLayout + QStringList{u"--sky-map"_s, folder.path(u"sky.png"_s), folder.path(u"cat.txt"_s)},
        pictures);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, u"");
    const QImage written(folder.path(u"sky.png"_s));
    EXPECT_EQ(written.size(), kSize);

    // A non-numeric column end makes the run fail with code 1, and the requested PNG must not
    // appear at all.
    result = runBatchCapturing(kTwoStarLayout + QStringList{u"--set"_s, u"Ed_RAH_End=x"_s, u"--sky-map"_s,
                                                            folder.path(u"failed.png"_s),
                                                            folder.path(u"cat.txt"_s)},
                               pictures);
    EXPECT_EQ(result.code, 1);
    EXPECT_FALSE(QFile::exists(folder.path(u"failed.png"_s)));
}

// A picture the encoder refuses is a failure, never an empty file.
TEST(SkyMapPng, AnImageThatCannotBeEncodedFails)
{
    // An empty QImage cannot be encoded; the message joins the program's prefix with the encoder's
    // own reason.
    EXPECT_EQ(failureOf([] { encodePng(QImage()); }), u"Cannot encode the picture as PNG: Image is empty"_s);
}

// The batch program itself, in a process of its own.
struct ProgramRun {
    int code;
    QString err;
};

ProgramRun runProgram(const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    // Standard output is discarded and only standard error is kept, which the tests read for
    // errors and the loader's listing.
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(QStringLiteral(ASTROLATHE_BATCH_PROGRAM), args);
    EXPECT_TRUE(program.waitForFinished(30'000)) << program.errorString().toStdString();
    // A crash maps to -1, so it can never pass as exit code 0.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

// The program draws through its picture module the pictures the renderer
// draws in-process (the sky map and the 3D view, one after the other in one
// process), on the offscreen platform even where the environment names a
// display platform and there is no display.
TEST(BatchProgram, DrawsThePicturesThroughItsModule)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), kTwoStars);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment asks for a display platform with no display to reach; the run must still
    // exit 0 with nothing on standard error.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    const ProgramRun run =
        runProgram(kTwoStarLayout + QStringList{u"--sky-map"_s, folder.path(u"module.png"_s), u"--view-3d"_s,
                                                folder.path(u"module-3d.png"_s), folder.path(u"cat.txt"_s)},
                   environment);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, u"");

    DrawnHere pictures;
    const BatchResult here = runBatchCapturing(
        kTwoStarLayout + QStringList{u"--sky-map"_s, folder.path(u"here.png"_s), u"--view-3d"_s,
                                     folder.path(u"here-3d.png"_s), folder.path(u"cat.txt"_s)},
        pictures);
    ASSERT_EQ(here.code, 0) << here.err.toStdString();
    EXPECT_EQ(QImage(folder.path(u"module.png"_s)), QImage(folder.path(u"here.png"_s)));
    EXPECT_EQ(QImage(folder.path(u"module-3d.png"_s)), QImage(folder.path(u"here-3d.png"_s)));
    // The two pictures must differ, so the 3D file is not a copy of the sky map.
    EXPECT_NE(QImage(folder.path(u"here.png"_s)), QImage(folder.path(u"here-3d.png"_s)));
}

#ifdef __GLIBC__
// The point of the module: a run without a picture never loads QtGui (the
// dynamic loader lists every library it loads under LD_DEBUG=files).
TEST(BatchProgram, LoadsQtGuiOnlyForAPicture)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), kTwoStars);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With LD_DEBUG=files the dynamic loader writes each library it loads to standard error, where
    // runProgram collects it.
    environment.insert(u"LD_DEBUG"_s, u"files"_s);
    const auto loaded = [&](const QStringList& more) {
        const ProgramRun run =
            runProgram(kTwoStarLayout + more + QStringList{folder.path(u"cat.txt"_s)}, environment);
        EXPECT_EQ(run.code, 0);
        // Checking that QtCore shows up proves the listing was produced, so a missing QtGui line
        // means QtGui was not loaded rather than that nothing was listed.
        EXPECT_TRUE(run.err.contains(u"file=libQt6Core.so")) << "the loader's list is there";
        return run.err.contains(u"file=libQt6Gui.so");
    };
    EXPECT_FALSE(loaded({}));
    EXPECT_TRUE(loaded({u"--sky-map"_s, folder.path(u"sky.png"_s)}));
    EXPECT_TRUE(loaded({u"--view-3d"_s, folder.path(u"view.png"_s)}));
}
#endif

} // namespace
} // namespace astrolathe::test

// Drawing text needs a QGuiApplication; it runs on the offscreen platform.
int main(int argc, char* argv[])
{
    // The platform has to be set before QGuiApplication is constructed, which is where it is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The settings object lives until main returns, spanning every test that runs.
    const astrolathe::test::IsolatedSettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
