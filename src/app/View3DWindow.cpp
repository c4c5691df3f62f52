/*
 * Builds the top-level window that holds the 3D canvas above a row of controls, and keeps the
 * canvas's status message in step with the runs it is told about. The logarithmic check box and
 * the canvas are wired both ways: a toggle sets the canvas's scale, and a scale change the canvas
 * signals sets the box. showRun and showFailedRun only update two flags and the view, and
 * statusText derives the message from those flags each time.
 */
#include "app/View3DWindow.h"

#include "app/View3DCanvas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace astrolathe {

// Qt::Window makes this a window of its own even though it has a parent.
View3DWindow::View3DWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("View3DWindow"));
    setWindowTitle(QStringLiteral("3D View"));
    // Closing this window does not count towards quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(480, 300);
    resize(1200, 700);

    m_canvas = new View3DCanvas(this);
    m_logarithmic = new QCheckBox(QStringLiteral("&Logarithmic radial scale"), this);
    m_logarithmic->setObjectName(QStringLiteral("LogarithmicScale"));
    auto* reset = new QPushButton(QStringLiteral("&Default View"), this);
    reset->setObjectName(QStringLiteral("DefaultView"));
    // With TabFocus only, a click on the button does not take focus from the canvas.
    reset->setFocusPolicy(Qt::TabFocus);
    auto* hint =
        new QLabel(QStringLiteral("Drag to turn and tip \u00b7 wheel, + and \u2212 to zoom \u00b7 arrow keys "
                                  "turn and tip \u00b7 Home or double-click: default view"),
                   this);
    hint->setObjectName(QStringLiteral("View3DHint"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_logarithmic);
    controls->addWidget(reset);
    controls->addSpacing(12);
    // The stretch of 1 gives the hint all the width the other controls leave.
    controls->addWidget(hint, 1);
    auto* layout = new QVBoxLayout(this);
    // Only a bottom margin, so the canvas reaches the window's edges.
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_canvas, 1);
    auto* controlsMargin = new QHBoxLayout;
    controlsMargin->setContentsMargins(8, 0, 8, 0);
    controlsMargin->addLayout(controls);
    layout->addLayout(controlsMargin);

    connect(m_logarithmic, &QCheckBox::toggled, m_canvas, [this](bool checked) {
        m_canvas->setScale(checked ? RadialScale::Logarithmic : RadialScale::Linear);
    });
    connect(m_canvas, &View3DCanvas::scaleChanged, m_logarithmic,
            [this](RadialScale scale) { m_logarithmic->setChecked(scale == RadialScale::Logarithmic); });
    connect(reset, &QPushButton::clicked, m_canvas, [this] {
        m_canvas->resetCamera();
        // Focus goes back to the canvas so that the arrow keys work at once.
        m_canvas->setFocus();
    });
    // Focusing the window focuses the canvas.
    setFocusProxy(m_canvas);
    // Before any run, m_hasRun is false, which gives "No datafile written yet."
    m_canvas->setStatus(statusText());
}

void View3DWindow::showRun(const SkyData& data)
{
    m_hasRun = true;
    // A success clears an earlier failure; the camera and scale are left as they were.
    m_lastRunFailed = false;
    m_canvas->showView(View3D(data));
    m_canvas->setStatus(statusText());
}

void View3DWindow::showFailedRun()
{
    // m_hasRun and the canvas's view are left alone, so a view from an earlier run stays shown.
    m_lastRunFailed = true;
    m_canvas->setStatus(statusText());
}

QString View3DWindow::statusText() const
{
    // Four cases: no run yet (failed or not), a success (empty text), or a failure after a
    // success.
    if (!m_hasRun)
        return m_lastRunFailed ? QStringLiteral("No datafile written yet: the last run failed.")
                               : QStringLiteral("No datafile written yet.");
    return m_lastRunFailed
               ? QStringLiteral("The last run failed; the view shows the datafile written before it.")
               : QString();
}

} // namespace astrolathe
