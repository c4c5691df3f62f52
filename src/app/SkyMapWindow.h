#pragma once

#include "render/SkyMap.h"

#include <QWidget>

#include <optional>

namespace astrolathe {

// The sky map of the last successful import run with its summary, in a
// window of its own: non-modal and resizable. Hovering over an object shows
// its name, coordinates as written, distance and colour.
class SkyMapWindow : public QWidget {
    Q_OBJECT
public:
    explicit SkyMapWindow(QWidget* parent = nullptr);

    // Sizes the window to the picture's 16:9 within the screen's `available`
    // area (at most 1200 x 675) and centres it on `center`, inside that area.
    void placeOn(const QRect& available, QPoint center);

    // A successful run: its picture replaces the last one.
    void showRun(const SkyData& data);
    // A failed run leaves the last picture and says so.
    void showFailedRun();
    // Another table was chosen: no picture, as before the first run.
    void clear();

    // What the window says besides the picture ("no datafile written yet", ...).
    QString statusText() const;
    const std::optional<SkyMap>& picture() const { return m_picture; }
    // The tooltip at a point of the window, or nothing.
    QString tooltipAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What a screen reader says of the picture.
    void describe();

    std::optional<SkyMap> m_picture;
    bool m_lastRunFailed = false;
};

} // namespace astrolathe
