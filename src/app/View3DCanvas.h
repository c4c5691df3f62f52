#pragma once

#include "render/View3D.h"

#include <QWidget>

#include <optional>

namespace astrolathe {

// The 3D view of a run, moved with the mouse and the keyboard: a drag turns
// the scene around the Sun (sideways) and tips it (up and down), the wheel
// zooms; the arrow keys turn and tip by 5 degrees, + and - zoom, Home or a
// double-click returns to the default view, L switches the radial scale.
// Hovering over a dot names the object with its distance.
class View3DCanvas : public QWidget {
    Q_OBJECT
public:
    explicit View3DCanvas(QWidget* parent = nullptr);

    // The run shown, and what is said under its summary (or alone, before the first run).
    void showView(View3D view);
    void setStatus(const QString& status);
    const std::optional<View3D>& view() const { return m_view; }
    const ViewCamera& camera() const { return m_camera; }
    void setScale(RadialScale scale);
    void resetCamera();
    QString tooltipAt(QPoint point) const;

signals:
    void scaleChanged(RadialScale scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveCamera(void (ViewCamera::*move)(double), double amount);

    std::optional<View3D> m_view;
    QString m_status;
    ViewCamera m_camera;
    QPointF m_dragFrom;
};

} // namespace astrolathe
