#pragma once

#include "render/SkyData.h"
#include "render/SpacePoints.h"
#include "render/ViewCamera.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <optional>
#include <vector>

namespace astrolathe {

// The 3D view of a run: the objects written, placed in the datafile's output
// plane around the Sun, on the left; the summary on the right.
class View3D {
public:
    explicit View3D(SkyData data);

    const SkyData& data() const { return m_data; }
    const std::vector<SpacePoint>& points() const { return m_points; }
    const SpaceSummary& summary() const { return m_summary; }

    // Paints the picture into `area` as `camera` sees it; `status`, when not
    // empty, is written under the summary (that the last run failed, for example).
    void paint(QPainter& painter, const QRectF& area, const ViewCamera& camera,
               const QString& status = {}) const;
    QImage image(QSize size, const ViewCamera& camera = {}, const QString& status = {}) const;

    // The part of a picture filling `area` that shows space, and how.
    static QRectF viewRect(const QRectF& area);
    SpaceProjection projection(const QRectF& area, const ViewCamera& camera) const;

    // The object drawn at `point` of a picture filling `area`, if any (the
    // one on top where dots overlap), and what a tooltip says of it.
    std::optional<std::size_t> objectAt(const QRectF& area, const ViewCamera& camera, QPointF point) const;
    QString describe(std::size_t index) const;

    // What the summary says of the objects at the Sun ("2167 objects have no
    // distance and sit at the Sun"); empty when there are none.
    QString atSunText() const;

private:
    struct Ring {
        double shown;    // its radius in shown units
        double distance; // the distance it marks
    };
    static std::vector<Ring> ringsOf(const QRectF& view, const SpaceProjection& projection);

    void paintSpace(QPainter& painter, const QRectF& view, const SpaceProjection& projection,
                    double textSize) const;
    void paintRings(QPainter& painter, const std::vector<Ring>& rings,
                    const SpaceProjection& projection) const;
    void paintRingLabels(QPainter& painter, const QRectF& view, const std::vector<Ring>& rings,
                         const SpaceProjection& projection, double textSize) const;
    void paintAxes(QPainter& painter, const QRectF& view, const SpaceProjection& projection,
                   double textSize) const;
    void paintSummary(QPainter& painter, const QRectF& area, const SpaceProjection& projection,
                      double textSize, const QString& status) const;

    SkyData m_data;
    std::vector<SpacePoint> m_points;
    // The display colours of the objects, each once, and each object's among them.
    std::vector<QColor> m_palette;
    std::vector<std::size_t> m_paletteIndex;
    SpaceSummary m_summary;
};

} // namespace astrolathe
