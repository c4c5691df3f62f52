// The 3D view: where objects are placed in space, where the picture draws
// them (checked by its pixels), how the camera moves, and the summary.

#include "../support/BatchSupport.h"
#include "DrawnHere.h"

#include "render/RoundDistance.h"
#include "render/View3D.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

SkyObject object(const QString& name, double longitude, double latitude, double distance,
                 const QString& color)
{
    return {name, longitude, latitude, distance, color, {}, {}, QString::number(distance, 'f', 2)};
}

SkyData skyData(CoordinateSystem system, std::vector<SkyObject> objects)
{
    return {std::move(objects), system, u"pc"_s, {}};
}

void expectNear(const SpacePoint& actual, const SpacePoint& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(SpacePoints, EachSystemIsPlacedInItsOutputPlane)
{
    const struct {
        const char* what;
        CoordinateSystem system;
        double longitude, latitude, distance;
        SpacePoint expected;
    } cases[] = {
        {"galactic l = 0", CoordinateSystem::Galactic, 0, 0, 10, {10, 0, 0}},
        {"galactic l = 90", CoordinateSystem::Galactic, 90, 0, 10, {0, 10, 0}},
        {"galactic l = 180", CoordinateSystem::Galactic, 180, 0, 2, {-2, 0, 0}},
        {"galactic b = +90", CoordinateSystem::Galactic, 123, 90, 7, {0, 0, 7}},
        {"galactic l = 45, b = -30",
         CoordinateSystem::Galactic,
         45,
         -30,
         4,
         {4 * std::sqrt(0.75) * std::sqrt(0.5), 4 * std::sqrt(0.75) * std::sqrt(0.5), -2}},
        {"supergalactic SGL = 0", CoordinateSystem::Supergalactic, 0, 0, 30, {30, 0, 0}},
        {"supergalactic SGL = 90", CoordinateSystem::Supergalactic, 90, 0, 30, {0, 30, 0}},
        {"supergalactic SGB = -90", CoordinateSystem::Supergalactic, 10, -90, 30, {0, 0, -30}},
        // The direction of the Galactic centre and of the north Galactic pole
        // in J2000 (the Hipparcos frame's defining directions, RA in degrees).
        {"equatorial, the Galactic centre",
         CoordinateSystem::Equatorial,
         266.40499,
         -28.93617,
         8000,
         {8000, 0, 0}},
        {"equatorial, the north Galactic pole",
         CoordinateSystem::Equatorial,
         192.85948,
         27.12825,
         100,
         {0, 0, 100}},
        {"no distance", CoordinateSystem::Equatorial, 83.6, 22.0, 0, {0, 0, 0}},
    };
    for (const auto& c : cases)
        expectNear(spacePointOf(c.system, c.longitude, c.latitude, c.distance), c.expected,
                   1e-9 + 3e-6 * c.distance, c.what);
}

TEST(SpacePoints, TheSummaryCountsTheObjectsAtTheSunAndGivesTheExtent)
{
    std::vector<SpacePoint> points{{0, 0, 0}, {0, 0, 0}};
    for (int d = 1; d <= 10; ++d)
        points.push_back({d % 2 ? double(d) : -double(d), 0, d == 10 ? -0.5 : 0});
    const SpaceSummary summary = summarizeSpace(points);
    EXPECT_EQ(summary.objects, 12);
    EXPECT_EQ(summary.atSun, 2);
    EXPECT_EQ(summary.x, (SpaceExtent{-10, 9}));
    EXPECT_EQ(summary.y, (SpaceExtent{0, 0}));
    EXPECT_EQ(summary.z, (SpaceExtent{-0.5, 0}));
    EXPECT_EQ(summary.nearest, 1);
    // Nine of the ten away from the Sun lie within 9.
    EXPECT_EQ(summary.nineTenths, 9);

    points.push_back({0, 11, 0});
    // Of eleven, ten (9.9 rounded up) must fit: within 10.
    EXPECT_NEAR(*summarizeSpace(points).nineTenths, std::hypot(10, 0.5), 1e-12);

    const SpaceSummary allAtSun = summarizeSpace({{0, 0, 0}});
    EXPECT_EQ(allAtSun.atSun, 1);
    EXPECT_FALSE(allAtSun.nineTenths);
    EXPECT_FALSE(summarizeSpace({}).x);
}

// The pictures below are 1600 x 900: the view takes the left 1120 pixels,
// so the Sun sits at (560, 450), and the default zoom puts the nine-tenths
// distance 0.46 x 900 = 414 pixels from it.
const QSize kSize(1600, 900);
const QRectF kArea(0, 0, 1600, 900);
const QPointF kSun(560, 450);
constexpr double kFit = 414;

QRgb colorAt(const QImage& image, QPointF point)
{
    return image.pixel(point.toPoint()) & 0xffffff;
}

QRgb rgbOf(const QString& name)
{
    return displayColor(name).rgb() & 0xffffff;
}

// Red at l = 0, Blue at l = 90 (half as far), Green at b = +90.
SkyData threeDirections(CoordinateSystem system)
{
    return skyData(system, {object(u"Up"_s, 0, 0, 10, u"Red"_s), object(u"Left"_s, 90, 0, 5, u"Blue"_s),
                            object(u"Pole"_s, 0, 90, 10, u"Green"_s)});
}

TEST(View3DPicture, TheDefaultViewLooksDownFromTheNorthPole)
{
    for (const CoordinateSystem system : {CoordinateSystem::Galactic, CoordinateSystem::Supergalactic}) {
        const View3D view(threeDirections(system));
        const QImage image = view.image(kSize);
        EXPECT_EQ(colorAt(image, kSun + QPointF(0, -kFit)), rgbOf(u"Red"_s))
            << "l = 0 straight above the Sun";
        EXPECT_EQ(colorAt(image, kSun + QPointF(-kFit / 2, 0)), rgbOf(u"Blue"_s)) << "l = 90 to its left";
        EXPECT_EQ(colorAt(image, kSun), rgbOf(u"Green"_s)) << "b = +90 on the Sun's place";
    }
}

// Equatorial positions are turned into galactic ones; supergalactic ones are not.
TEST(View3DPicture, OnlyEquatorialPositionsAreTurnedIntoGalacticOnes)
{
    const SkyData equatorial = threeDirections(CoordinateSystem::Equatorial);
    const QImage image = View3D(equatorial).image(kSize);
    EXPECT_NE(colorAt(image, kSun + QPointF(0, -kFit)), rgbOf(u"Red"_s));
    const View3D galacticCentre(
        skyData(CoordinateSystem::Equatorial, {object(u"Sgr A*"_s, 266.40499, -28.93617, 10, u"Red"_s)}));
    EXPECT_EQ(colorAt(galacticCentre.image(kSize), kSun + QPointF(0, -kFit)), rgbOf(u"Red"_s));
}

TEST(View3DPicture, TurningAndTiltingMoveTheDotsAsTheRotationSays)
{
    const View3D view(threeDirections(CoordinateSystem::Galactic));
    const struct {
        const char* what;
        double turn, tilt;
        QPointF up, left, pole; // the expected offsets from the Sun of the three dots
    } cases[] = {
        // Turning by 30 degrees carries l = 0 anticlockwise, from the top towards the left.
        {"turned by 30",
         30,
         0,
         {-kFit / 2, -kFit * std::sqrt(0.75)},
         {-kFit / 2 * std::sqrt(0.75), kFit / 4},
         {0, 0}},
        {"turned by -90", -90, 0, {kFit, 0}, {0, -kFit / 2}, {0, 0}},
        // Tipping the view towards the plane raises the north pole and
        // carries l = 0 away from the viewer, towards the Sun's place.
        {"tilted by 30", 0, 30, {0, -kFit * std::sqrt(0.75)}, {-kFit / 2, 0}, {0, -kFit / 2}},
        {"tilted by 90", 0, 90, {0, 0}, {-kFit / 2, 0}, {0, -kFit}},
        {"turned by 90, tilted by 90", 90, 90, {-kFit, 0}, {0, 0}, {0, -kFit}},
    };
    for (const auto& c : cases) {
        ViewCamera camera;
        camera.turnBy(c.turn);
        camera.tiltBy(c.tilt);
        const QImage image = view.image(kSize, camera);
        const SpaceProjection projection = view.projection(kArea, camera);
        const std::pair<QPointF, const char*> dots[] = {{c.up, "Red"}, {c.left, "Blue"}, {c.pole, "Green"}};
        for (std::size_t i = 0; i < 3; ++i) {
            const QPointF at = projection.pixelOf(view.points()[i]);
            EXPECT_NEAR(at.x(), kSun.x() + dots[i].first.x(), 1e-9) << c.what << " " << dots[i].second;
            EXPECT_NEAR(at.y(), kSun.y() + dots[i].first.y(), 1e-9) << c.what << " " << dots[i].second;
            EXPECT_EQ(colorAt(image, kSun + dots[i].first), rgbOf(QString::fromLatin1(dots[i].second)))
                << c.what << " " << dots[i].second;
        }
    }
}

// Where two dots land on one place, the one nearer the viewer is drawn on top.
TEST(View3DPicture, TheNearerOfTwoDotsIsDrawnOnTop)
{
    // Tipped by 45 degrees, l = 0 and b = +90 at the same distance meet
    // above the Sun; the pole is on the viewer's side.
    const View3D view(threeDirections(CoordinateSystem::Galactic));
    ViewCamera camera;
    camera.tiltBy(45);
    const QPointF meeting = kSun + QPointF(0, -kFit * std::sqrt(0.5));
    EXPECT_EQ(colorAt(view.image(kSize, camera), meeting), rgbOf(u"Green"_s));
    EXPECT_EQ(view.objectAt(kArea, camera, meeting), 2u);
    // Tipped the other way round (-135), they meet below the Sun with l = 0 on the viewer's side.
    camera.tiltBy(-180);
    EXPECT_EQ(colorAt(view.image(kSize, camera), kSun + QPointF(0, kFit * std::sqrt(0.5))), rgbOf(u"Red"_s));
    EXPECT_EQ(view.objectAt(kArea, camera, kSun + QPointF(0, kFit * std::sqrt(0.5))), 0u);
}

TEST(View3DPicture, TheLogarithmicScalePutsTenAndAHundredAtEqualSteps)
{
    const View3D view(skyData(CoordinateSystem::Galactic, {object(u"ten"_s, 0, 0, 10, u"Red"_s),
                                                           object(u"hundred"_s, 0, 0, 100, u"Blue"_s),
                                                           object(u"thousand"_s, 0, 0, 1000, u"Green"_s)}));
    ViewCamera camera;
    camera.scale = RadialScale::Logarithmic;
    const QImage image = view.image(kSize, camera);
    // The innermost ring is 10 (the nearest object's decade), 1000 the
    // nine-tenths distance: three equal steps of a third of 414 pixels.
    EXPECT_EQ(colorAt(image, kSun + QPointF(0, -kFit / 3)), rgbOf(u"Red"_s));
    EXPECT_EQ(colorAt(image, kSun + QPointF(0, -kFit * 2 / 3)), rgbOf(u"Blue"_s));
    EXPECT_EQ(colorAt(image, kSun + QPointF(0, -kFit)), rgbOf(u"Green"_s));

    const RadialMap radial(RadialScale::Logarithmic, view.summary());
    EXPECT_EQ(radial.innermost(), 10);
    EXPECT_EQ(radial.shown(5), 0.5) << "linear inside the innermost ring";
    EXPECT_NEAR(radial.shown(100) - radial.shown(10), radial.shown(1000) - radial.shown(100), 1e-12);
    // An object far nearer than the bulk does not stretch the scale over empty decades.
    const SpaceSummary outlier{2, 0, {}, {}, {}, 0.001, 5000.0};
    EXPECT_EQ(RadialMap(RadialScale::Logarithmic, outlier).innermost(), 0.1);
}

// Nine tenths of the objects fit the default view, seen from any side.
TEST(View3DPicture, TheDefaultZoomFitsNineTenthsOfTheObjects)
{
    std::vector<SkyObject> objects;
    for (int i = 1; i <= 50; ++i)
        objects.push_back(object(u"o"_s, i * 37.0, i * 13 % 180 - 90.0, i * i, u"Red"_s));
    const View3D view(skyData(CoordinateSystem::Galactic, std::move(objects)));
    EXPECT_EQ(*view.summary().nineTenths, 45 * 45);
    const QRectF area = kArea;
    for (const double angle : {0.0, 30.0, 90.0, 135.0}) {
        ViewCamera camera;
        camera.turnBy(angle);
        camera.tiltBy(angle / 2);
        const SpaceProjection projection = view.projection(area, camera);
        int inside = 0;
        for (const SpacePoint& point : view.points())
            inside += View3D::viewRect(area).contains(projection.pixelOf(point));
        EXPECT_GE(inside, 45) << angle;
    }
}

TEST(View3DPicture, HoveringNamesTheObjectOnTopWithItsDistance)
{
    const View3D view(skyData(CoordinateSystem::Galactic, {object(u"  NGC 2682 "_s, 0, 0, 10, u"Red"_s),
                                                           object(u"Below"_s, 0, -90, 3, u"Blue"_s),
                                                           object(u"Above"_s, 0, 90, 3, u"Green"_s)}));
    const QRectF area = kArea;
    EXPECT_EQ(view.objectAt(area, {}, kSun + QPointF(1, -kFit - 2)), 0u);
    EXPECT_EQ(view.describe(0), u"NGC 2682\nDistance 10.00 pc\nx 10.00, y 0.00, z 0.00"_s);
    EXPECT_EQ(view.objectAt(area, {}, kSun), 2u)
        << "seen from the north, the object above the plane is on top";
    ViewCamera fromTheSouth;
    fromTheSouth.tiltBy(180);
    EXPECT_EQ(view.objectAt(area, fromTheSouth, kSun), 1u);
    EXPECT_FALSE(view.objectAt(area, {}, kSun + QPointF(100, 100)));
    const View3D supergalactic(
        skyData(CoordinateSystem::Supergalactic, {object(u"Virgo"_s, 90, 0, 16, u""_s)}));
    EXPECT_EQ(supergalactic.describe(0), u"Virgo\nDistance 16.00 pc\nSGX 0.00, SGY 16.00, SGZ 0.00"_s);
}

// Distances at the ends of what a double holds, no objects, or all at the
// Sun: the picture is drawn from every side and zoom without harm.
TEST(View3DPicture, ExtremeRunsAreDrawnWithoutHarm)
{
    const std::vector<SkyObject> extreme{
        object(u"far"_s, 10, 20, 1.7e308, u"Red"_s), object(u"far too"_s, 190, -20, 1.7e308, u"Blue"_s),
        object(u"near"_s, 0, 0, 1, u"Green"_s), object(u"tiny"_s, 90, 0, 5e-324, u"Red"_s),
        object(u"none"_s, 0, 0, 0, u"Red"_s)};
    const std::vector<SkyObject> atSun{object(u"none"_s, 0, 0, 0, u"Red"_s)};
    for (const std::vector<SkyObject>& objects : {extreme, atSun, std::vector<SkyObject>{}}) {
        const View3D view(skyData(CoordinateSystem::Galactic, objects));
        for (const RadialScale scale : {RadialScale::Linear, RadialScale::Logarithmic}) {
            for (const double zoom : {1.0, 1e9, 1e-9}) {
                ViewCamera camera;
                camera.scale = scale;
                camera.tiltBy(60);
                camera.zoomBy(zoom);
                EXPECT_EQ(view.image(kSize, camera).size(), kSize);
            }
        }
    }
    const View3D view(skyData(CoordinateSystem::Galactic, extreme));
    EXPECT_EQ(view.summary().nineTenths, 1.7e308);
    EXPECT_EQ(view.summary().nearest, 5e-324);
    // The innermost ring stays four decades inside the bulk's: 1e304, not 1e-324.
    EXPECT_EQ(RadialMap(RadialScale::Logarithmic, view.summary()).innermost(), 1e304);
}

TEST(RoundDistance, RingsAndTheScaleBarTakeOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double most;
        std::optional<double> round;
        const char16_t* text;
    } cases[] = {
        {1000, 1000, u"1000"},
        {999.9, 500, u"500"},
        {0.3, 0.2, u"0.2"},
        {1.99, 1, u"1"},
        {7e-6, 5e-6, u"5e-6"},
        {2.5e7, 2e7, u"2e7"},
        {123456, 1e5, u"100000"},
        {0, std::nullopt, u""},
        {-3, std::nullopt, u""},
        {std::numeric_limits<double>::infinity(), std::nullopt, u""},
        {std::nan(""), std::nullopt, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundDistanceBelow(c.most), c.round) << c.most;
        if (c.round) {
            EXPECT_EQ(roundDistanceText(*c.round), QString::fromUtf16(c.text)) << c.most;
        }
    }
}

TEST(View3DSummary, SaysHowManyObjectsSitAtTheSun)
{
    EXPECT_EQ(View3D(threeDirections(CoordinateSystem::Galactic)).atSunText(), u""_s);
    EXPECT_EQ(View3D(skyData(CoordinateSystem::Galactic, {object(u"a"_s, 0, 0, 0, u"Red"_s)})).atSunText(),
              u"1 object has no distance and sits at the Sun"_s);
    std::vector<SkyObject> objects(2167, object(u"a"_s, 10, 20, 0, u"Red"_s));
    objects.push_back(object(u"b"_s, 0, 0, 10, u"Red"_s));
    EXPECT_EQ(View3D(skyData(CoordinateSystem::Equatorial, std::move(objects))).atSunText(),
              u"2167 objects have no distance and sit at the Sun"_s);
}

TEST(ViewCamera, MovesWithinItsLimitsAndResetsToTheDefaultView)
{
    ViewCamera camera;
    camera.scale = RadialScale::Logarithmic;
    camera.turnBy(200);
    EXPECT_EQ(camera.turn, -160);
    camera.tiltBy(-190);
    EXPECT_EQ(camera.tilt, 170);
    camera.zoomBy(1e9);
    EXPECT_EQ(camera.zoom, 1000);
    camera.zoomBy(1e-12);
    EXPECT_EQ(camera.zoom, 0.05);
    // Dragging right turns the scene clockwise, dragging up tips the view towards the plane.
    camera.reset();
    EXPECT_EQ(camera.turn, 0);
    EXPECT_EQ(camera.tilt, 0);
    EXPECT_EQ(camera.zoom, 1);
    EXPECT_EQ(camera.scale, RadialScale::Logarithmic) << "the scale is a choice apart from the view";
    camera.drag({20, -10});
    EXPECT_EQ(camera.turn, -10);
    EXPECT_EQ(camera.tilt, 5);
}

TEST(ViewCamera, SaysWhereTheViewerLooksFrom)
{
    const SpaceSummary summary = summarizeSpace({{1, 0, 0}});
    const QRectF view(0, 0, 100, 100);
    ViewCamera camera;
    EXPECT_NEAR(SpaceProjection(camera, summary, view).viewpoint().y(), 90, 1e-12);
    camera.tiltBy(60);
    // Tipped by 60, l = 0 lies away from the viewer: seen from l = 180, b = +30.
    EXPECT_NEAR(SpaceProjection(camera, summary, view).viewpoint().x(), 180, 1e-9);
    EXPECT_NEAR(SpaceProjection(camera, summary, view).viewpoint().y(), 30, 1e-9);
    camera.turnBy(90);
    // Turned by 90, l = 270 is up, and the viewer is on the side of l = 90.
    EXPECT_NEAR(SpaceProjection(camera, summary, view).viewpoint().x(), 90, 1e-9);
}

// The batch program writes the default view of the objects it placed: we
// place three ourselves in a galactic table and find their dots.
TEST(BatchView3D, WritesTheDefaultViewOfTheRun)
{
    ScratchFolder folder;
    //                                 1         2
    //                        123456789012345678901
    writeBytes(folder.path(u"gal.txt"_s), "Up    000 +00 10 up\n"
                                          "Left  090 +00  5 left\n"
                                          "Pole  000 +90 10 pole\n");
    const QStringList settings{u"Ed_LinesToSkip=0"_s,
                               u"RB_Gal=true"_s,
                               u"Ed_Name_Start=1"_s,
                               u"Ed_Name_End=5"_s,
                               u"Ed_RAH_Start=7"_s,
                               u"Ed_RAH_End=9"_s,
                               u"Ed_DecD_Start=11"_s,
                               u"Ed_DecD_End=13"_s,
                               u"Ed_Dist_Start=15"_s,
                               u"Ed_Dist_End=16"_s,
                               u"Ed_String1_Start=18"_s,
                               u"Ed_String1_End=21"_s,
                               u"RB_CSph_CustomRange_String1=true"_s,
                               u"CBx_CustomColor01=Red"_s,
                               u"Ed_CustomColor01_Low=up"_s,
                               u"CBx_CustomColor02=Blue"_s,
                               u"Ed_CustomColor02_Low=left"_s,
                               u"CBx_CustomColor03=Green"_s,
                               u"Ed_CustomColor03_Low=pole"_s};
    QStringList args;
    for (const QString& setting : settings)
        args << u"--set"_s << setting;
    DrawnHere pictures;
    const BatchResult result = runBatchCapturing(
        args + QStringList{u"--view-3d"_s, folder.path(u"view.png"_s), folder.path(u"gal.txt"_s)}, pictures);
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, u"");
    const QImage written(folder.path(u"view.png"_s));
    EXPECT_EQ(written.size(), kSize);
    EXPECT_EQ(colorAt(written, kSun + QPointF(0, -kFit)), rgbOf(u"Red"_s));
    EXPECT_EQ(colorAt(written, kSun + QPointF(-kFit / 2, 0)), rgbOf(u"Blue"_s));
    EXPECT_EQ(colorAt(written, kSun), rgbOf(u"Green"_s));
}

} // namespace
} // namespace astrolathe::test
