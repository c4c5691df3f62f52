#pragma once

#include "render/SkyData.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <optional>

namespace astrolathe {

// Hammer-Aitoff: the whole sky in an ellipse twice as wide as high, longitude
// 0 in the middle and increasing to the left as on the sky, north up. The
// result is in units where the ellipse spans x in [-2 sqrt 2, 2 sqrt 2] and
// y in [-sqrt 2, sqrt 2], x to the right and y up.
QPointF hammerAitoff(double longitudeDegrees, double latitudeDegrees);

// The picture of a run: the map on the left, the summary on the right.
class SkyMap {
public:
    explicit SkyMap(SkyData data);

    const SkyData& data() const { return m_data; }
    const SkySummary& summary() const { return m_summary; }

    // Paints the picture into `area`; `status`, when not empty, is written
    // under the map (that the last run failed, for example).
    void paint(QPainter& painter, const QRectF& area, const QString& status = {}) const;
    QImage image(QSize size, const QString& status = {}) const;

    // The rectangle of the map's ellipse when the picture fills `area`, and
    // where a position lands in it.
    static QRectF ellipseRect(const QRectF& area);
    static QPointF pixelOf(const QRectF& ellipse, double longitude, double latitude);

    // The object drawn at `point` of a picture filling `area`, if any, and
    // what a tooltip says of it.
    std::optional<std::size_t> objectAt(const QRectF& area, QPointF point) const;
    QString describe(std::size_t index) const;

    // The label of a decade on the histogram's axis: "1 pc", "10 pc",
    // "0.1 pc", "10⁴ pc".
    static QString decadeLabel(int decade, const QString& unit);

private:
    void paintMap(QPainter& painter, const QRectF& ellipse, double textSize) const;
    void paintSummary(QPainter& painter, const QRectF& area, double textSize, const QString& status) const;

    SkyData m_data;
    SkySummary m_summary;
};

} // namespace astrolathe
