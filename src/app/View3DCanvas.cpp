/*
 * Paints the run's 3D view through m_view with the camera m_camera. Drags, the wheel and keys turn
 * into camera moves, and every change calls update. With no view, it shows only the status text.
 * Hover tooltips ask the view which object lies under the pointer for the current camera.
 */
#include "app/View3DCanvas.h"

#include "app/HoverTooltip.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace astrolathe {

namespace {

// One arrow key turns or tilts by 5 degrees. Minus zooms by the inverse of plus, so plus then
// minus gives back the same zoom.
constexpr double kDegreesPerKey = 5;
constexpr double kZoomPerKey = 1.25;
// One notch of a wheel (120 eighths of a degree) zooms by a fifth.
constexpr double kZoomPerNotch = 1.2;
constexpr double kWheelNotch = 120;

} // namespace

View3DCanvas::View3DCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("View3DCanvas"));
    // StrongFocus lets the keys reach the canvas after a click or a tab.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("3D view"));
}

void View3DCanvas::showView(View3D view)
{
    m_view = std::move(view);
    update();
}

void View3DCanvas::setStatus(const QString& status)
{
    m_status = status;
    update();
}

void View3DCanvas::setScale(RadialScale scale)
{
    // scaleChanged is emitted only when the scale actually changes.
    if (m_camera.scale == scale)
        return;
    m_camera.scale = scale;
    update();
    emit scaleChanged(scale);
}

void View3DCanvas::resetCamera()
{
    m_camera.reset();
    update();
}

// A pointer to a camera member lets one helper serve turning, tilting and zooming.
void View3DCanvas::moveCamera(void (ViewCamera::*move)(double), double amount)
{
    (m_camera.*move)(amount);
    update();
}

void View3DCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_view) {
        m_view->paint(painter, rect(), m_camera, m_status);
        return;
    }
    painter.fillRect(rect(), QColor(0x0d, 0x15, 0x26));
    painter.setPen(QColor(0xdd, 0xe3, 0xee));
    painter.drawText(rect(), Qt::AlignCenter, m_status);
}

QString View3DCanvas::tooltipAt(QPoint point) const
{
    if (!m_view)
        return {};
    const std::optional<std::size_t> object = m_view->objectAt(rect(), m_camera, point);
    return object ? m_view->describe(*object) : QString();
}

bool View3DCanvas::event(QEvent* event)
{
    if (showHoverTooltip(this, event, [this](QPoint at) { return tooltipAt(at); }))
        return true;
    return QWidget::event(event);
}

void View3DCanvas::mousePressEvent(QMouseEvent* event)
{
    // Marks where a drag starts.
    m_dragFrom = event->position();
    QWidget::mousePressEvent(event);
}

void View3DCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves with the left button held move the camera; other moves are left to the hover
    // tooltips.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    QToolTip::hideText();
    // The camera gets the step since the last move, and then the start point moves along, so each
    // step counts once.
    m_camera.drag(event->position() - m_dragFrom);
    m_dragFrom = event->position();
    update();
}

void View3DCanvas::mouseDoubleClickEvent(QMouseEvent*)
{
    resetCamera();
}

void View3DCanvas::wheelEvent(QWheelEvent* event)
{
    // One notch up (120) zooms by 1.2, and two notches down (-240) by 1.2 to the power -2, about
    // 0.69. A wheel with no vertical delta gives a factor of 1.
    moveCamera(&ViewCamera::zoomBy, std::pow(kZoomPerNotch, event->angleDelta().y() / kWheelNotch));
    event->accept();
}

void View3DCanvas::keyPressEvent(QKeyEvent* event)
{
    // The keys do what a drag in their direction does.
    switch (event->key()) {
    case Qt::Key_Left:
        return moveCamera(&ViewCamera::turnBy, kDegreesPerKey);
    case Qt::Key_Right:
        return moveCamera(&ViewCamera::turnBy, -kDegreesPerKey);
    case Qt::Key_Up:
        return moveCamera(&ViewCamera::tiltBy, kDegreesPerKey);
    case Qt::Key_Down:
        return moveCamera(&ViewCamera::tiltBy, -kDegreesPerKey);
    case Qt::Key_Plus:
    // Equal also zooms in, as it is the unshifted plus key on many keyboards.
    case Qt::Key_Equal:
        return moveCamera(&ViewCamera::zoomBy, kZoomPerKey);
    case Qt::Key_Minus:
        return moveCamera(&ViewCamera::zoomBy, 1 / kZoomPerKey);
    case Qt::Key_Home:
        return resetCamera();
    case Qt::Key_L:
        // L switches between a linear and a logarithmic radial scale.
        return setScale(m_camera.scale == RadialScale::Linear ? RadialScale::Logarithmic
                                                              : RadialScale::Linear);
    default:
        // Any other key goes to QWidget.
        QWidget::keyPressEvent(event);
    }
}

} // namespace astrolathe
