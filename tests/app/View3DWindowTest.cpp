// The 3D view's window under the offscreen platform: opened from the main
// window, following its runs, moved with real mouse and key events, and drawn
// where the camera says at any scaling of the screen (ctest runs this program
// at 100 % and at 200 %).

#include "FakePrompts.h"

#include "../support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/View3DCanvas.h"
#include "app/View3DWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using namespace astrolathe;
using namespace astrolathe::test;

// Each private slot is one test, run in declaration order by QTEST_MAIN. m_settings lives as long
// as the test object, so it is in place for every slot.
class View3DWindowTest : public QObject {
    Q_OBJECT

private:
    IsolatedSettings m_settings;

    // Red at l = 0, 10 pc; Blue at l = 90, 5 pc.
    static SkyData twoObjects()
    {
        // The order matters for the drawing test: points()[0] is Up, drawn red, and points()[1] is
        // Left, drawn blue.
        return {{{u"Up"_s, 0, 0, 10, u"Red"_s, {}, {}, u"10.00"_s},
                 {u"Left"_s, 90, 0, 5, u"Blue"_s, {}, {}, u"5.00"_s}},
                CoordinateSystem::Galactic,
                u"pc"_s,
                {}};
    }

    static void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        // Only a move has no triggering button; press and release name the left button. The
        // buttons argument is what is held, so a release passes NoButton.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent delivers at once, so the camera can be checked on the next line without
        // running the event loop.
        QCoreApplication::sendEvent(widget, &event);
    }

private slots:
    // "3D View" and Ctrl+D open the window; it follows the runs as the sky map does.
    void theButtonAndItsKeysOpenTheViewOfTheLastRun()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"cat.txt"_s), "Vega  18 36 +38 47\nRigel 05 14 -08 12\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        window.activateWindow();
        // Ctrl+D below is sent to the main window, so the test first waits for it to become
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The 3D window belongs to the main window and stays hidden until asked for.
        View3DWindow& view = window.view3DWindow();
        QVERIFY(!view.isVisible());
        auto* button = window.findChild<QPushButton*>(u"Bn_View3D"_s);
        QVERIFY(button);
        QCOMPARE(button->text(), u"3D View"_s);
        QCOMPARE(button->toolTip(), u"Show the objects of the last run in space (Ctrl+D)"_s);
        // Ctrl+D opens it as a window of its own; with no run yet, its status says no datafile
        // exists.
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(view.isVisible());
        QVERIFY(view.isWindow());
        QCOMPARE(view.statusText(), u"No datafile written yet."_s);
        view.hide();
        // Hiding it first lets the button be checked apart from the shortcut.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(view.isVisible());

        // With no lines skipped, both catalogue lines are data. The ranges cut "Vega " from
        // columns 1 to 5, "18" from 7 to 8 and "+38" from 13 to 15. No distance range is set, so
        // both objects sit at the Sun.
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        window.openTable(folder.path(u"cat.txt"_s));
        const std::pair<SettingId, const char16_t*> ranges[] = {
            {setting("Ed_Name_End"), u"5"},    {setting("Ed_RAH_Start"), u"7"}, {setting("Ed_RAH_End"), u"8"},
            {setting("Ed_DecD_Start"), u"13"}, {setting("Ed_DecD_End"), u"15"},
        };
        for (const auto& [id, text] : ranges)
            window.model().setText(id, QString::fromUtf16(text));
        auto* start = window.findChild<QPushButton*>(u"Bn_START"_s);
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(prompts.errors, QStringList());
        // A clean run hands the written datafile to the canvas, and the status text clears.
        QVERIFY(view.canvas().view());
        QCOMPARE(view.canvas().view()->summary().objects, 2);
        QCOMPARE(view.canvas().view()->atSunText(), u"2 objects have no distance and sit at the Sun"_s);
        QCOMPARE(view.statusText(), QString());

        // "x" is no column number, so this run fails with one error. The canvas keeps the two
        // objects written before, and the status says so.
        window.model().setText(setting("Ed_RAH_End"), u"x"_s);
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(prompts.errors.size(), 1);
        QCOMPARE(view.canvas().view()->summary().objects, 2);
        QCOMPARE(view.statusText(), u"The last run failed; the view shows the datafile written before it."_s);
    }

    void theKeysTheMouseAndTheWheelMoveTheView()
    {
        View3DWindow window;
        window.showRun(twoObjects());
        window.show();
        View3DCanvas& canvas = window.canvas();
        auto* logarithmic = window.findChild<QCheckBox*>(u"LogarithmicScale"_s);
        QVERIFY(logarithmic);

        // Each arrow key moves 5 degrees: Left turns to 5, and two Ups tilt to 10. Plus takes the
        // zoom from 1 to 1.25, and Minus brings it back to 1.
        QTest::keyClick(&canvas, Qt::Key_Left);
        QCOMPARE(canvas.camera().turn, 5.0);
        QTest::keyClick(&canvas, Qt::Key_Up);
        QTest::keyClick(&canvas, Qt::Key_Up);
        QCOMPARE(canvas.camera().tilt, 10.0);
        QTest::keyClick(&canvas, Qt::Key_Plus);
        QCOMPARE(canvas.camera().zoom, 1.25);
        QTest::keyClick(&canvas, Qt::Key_Minus);
        QCOMPARE(canvas.camera().zoom, 1.0);
        // L and the check box share one scale setting. Home resets turn and tilt but keeps the
        // logarithmic scale; clicking the box returns to linear.
        QTest::keyClick(&canvas, Qt::Key_L);
        QCOMPARE(canvas.camera().scale, RadialScale::Logarithmic);
        QVERIFY(logarithmic->isChecked());
        QTest::keyClick(&canvas, Qt::Key_Home);
        QCOMPARE(canvas.camera().turn, 0.0);
        QCOMPARE(canvas.camera().tilt, 0.0);
        QCOMPARE(canvas.camera().scale, RadialScale::Logarithmic);
        logarithmic->click();
        QCOMPARE(canvas.camera().scale, RadialScale::Linear);

        // A drag 20 pixels right and 10 up turns the scene clockwise by 10 degrees and tips it by 5.
        sendMouse(&canvas, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
        // The drag comes as two moves of 10 pixels right and 5 up, and only the total is checked.
        sendMouse(&canvas, QEvent::MouseMove, {110, 95}, Qt::LeftButton);
        sendMouse(&canvas, QEvent::MouseMove, {120, 90}, Qt::LeftButton);
        sendMouse(&canvas, QEvent::MouseButtonRelease, {120, 90}, Qt::NoButton);
        QCOMPARE(canvas.camera().turn, -10.0);
        QCOMPARE(canvas.camera().tilt, 5.0);
        // Moving without a button pressed only hovers.
        sendMouse(&canvas, QEvent::MouseMove, {300, 200}, Qt::NoButton);
        QCOMPARE(canvas.camera().turn, -10.0);

        // One notch is 120 eighths of a degree upward. From zoom 1 it gives 1.2, a different step
        // from the Plus key's 1.25.
        QWheelEvent notch({100, 100}, canvas.mapToGlobal(QPointF(100, 100)), {}, {0, 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&canvas, &notch);
        QCOMPARE(canvas.camera().zoom, 1.2);
        // A double click resets turn and zoom together.
        QTest::mouseDClick(&canvas, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(canvas.camera().turn, 0.0);
        QCOMPARE(canvas.camera().zoom, 1.0);
        // Right turns the scene away from 0, so the DefaultView button has something to reset.
        QTest::keyClick(&canvas, Qt::Key_Right);
        window.findChild<QPushButton*>(u"DefaultView"_s)->click();
        QCOMPARE(canvas.camera().turn, 0.0);
    }

    // The dots are where the projection puts them, in the screen's own
    // pixels, and hovering over one names it with its distance.
    void theDotsAreDrawnWhereTheCameraSaysAtAnyScaling()
    {
        View3DWindow window;
        window.showRun(twoObjects());
        // A fixed size gives the projection room for both dots, and the grab waits until the
        // window is exposed.
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        View3DCanvas& canvas = window.canvas();
        QTest::keyClick(&canvas, Qt::Key_Left);
        QTest::keyClick(&canvas, Qt::Key_Left);
        // The projection uses the same rectangle and camera the canvas paints with, so pixelOf
        // gives each dot's place in logical pixels.
        const SpaceProjection projection = canvas.view()->projection(canvas.rect(), canvas.camera());
        const QImage picture = canvas.grab().toImage();
        // The grab carries the screen's device pixel ratio: QT_SCALE_FACTOR when ctest sets it,
        // else 1. At 200 % a canvas 400 pixels wide grabs as 800.
        const double ratio = picture.devicePixelRatio();
        QCOMPARE(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0);
        QCOMPARE(picture.width(), qRound(canvas.width() * ratio));
        const QPointF up = projection.pixelOf(canvas.view()->points()[0]);
        const QPointF left = projection.pixelOf(canvas.view()->points()[1]);
        // Turned by 10 degrees, l = 0 is left of straight above the Sun.
        QVERIFY(up.x() < projection.sun().x() - 1);
        // A dot's middle is the screen pixel that holds its centre.
        const auto colorAt = [&picture, ratio](QPointF at) {
            // A logical point times the ratio, cut down to whole pixels, picks the device pixel
            // that holds it: at ratio 2, (120.7, 80.2) reads pixel (241, 160). The mask drops
            // alpha so only colour is compared.
            return picture.pixel(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio)) &
                   0xffffff;
        };
        QCOMPARE(colorAt(up), displayColor(u"Red"_s).rgb() & 0xffffff);
        QCOMPARE(colorAt(left), displayColor(u"Blue"_s).rgb() & 0xffffff);
        // The tooltip gives the name, the stored distance text with its unit, and the position; Up
        // lies along x at 10 pc. A corner far from both dots names nothing.
        QCOMPARE(canvas.tooltipAt(up.toPoint()), u"Up\nDistance 10.00 pc\nx 10.00, y 0.00, z 0.00"_s);
        QCOMPARE(canvas.tooltipAt(QPoint(3, 3)), QString());
    }
};

// QTEST_MAIN makes the application and runs every private slot of the class.
QTEST_MAIN(View3DWindowTest)
#include "View3DWindowTest.moc"
