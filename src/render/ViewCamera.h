#pragma once

// How the 3D view is seen: the camera a person moves, and the projection of
// space onto a picture that follows from it. The view is orthographic, so a
// distance in the plane reads the same everywhere on the picture.

#include "render/SpacePoints.h"

#include <QPointF>
#include <QRectF>

namespace astrolathe {

enum class RadialScale {
    Linear,
    // Distances by their decades: 10 and 100 lie as far apart as 100 and
    // 1000, linear inside the innermost decade ring so nothing is lost at the Sun.
    Logarithmic,
};

// The default camera looks down from the plane's north pole with l = 0 (SGX)
// up and l = 90 (SGY) to the left, zoomed so that nine tenths of the objects
// away from the Sun fit.
struct ViewCamera {
    // Degrees about the plane's pole; positive turns the scene anticlockwise as seen from the north.
    double turn = 0;
    // Degrees the view is tipped from the north pole towards the plane, about
    // the picture's horizontal axis: at 90 it looks along the plane with the
    // north pole up and l = 0 (at no turn) away from the viewer.
    double tilt = 0;
    double zoom = 1; // times the default zoom
    RadialScale scale = RadialScale::Linear;

    // Each keeps the angles in (-180, 180] and the zoom between its limits.
    void turnBy(double degrees);
    void tiltBy(double degrees);
    void zoomBy(double factor);
    // The default view; the radial scale stays as chosen.
    void reset();
    // A drag of the mouse by `pixels` turns the scene as if it were held at the pointer.
    void drag(QPointF pixels);
};

// The shown radius of a distance: the distance itself under the linear
// scale; under the logarithmic one, 1 at `innermost` and one more for each
// factor of ten beyond it (distance / innermost inside it).
class RadialMap {
public:
    RadialMap(RadialScale scale, const SpaceSummary& summary);

    RadialScale scale() const { return m_scale; }
    double shown(double distance) const;
    // The decade ring nearest the Sun under the logarithmic scale: the
    // decade at or below the nearest object, at most four decades inside the
    // nine-tenths distance's.
    double innermost() const { return m_innermost; }

private:
    RadialScale m_scale;
    double m_innermost = 1;
};

// Where space lands on a picture seen by a camera: the Sun at the middle of
// `view`, the default zoom fitting the nine-tenths distance into 0.46 of the
// view's smaller side on either side of the Sun.
class SpaceProjection {
public:
    SpaceProjection(const ViewCamera& camera, const SpaceSummary& summary, const QRectF& view);

    const RadialMap& radial() const { return m_radial; }
    QPointF sun() const { return m_sun; }
    // Pixels per shown unit (a distance unit, or a decade under the logarithmic scale).
    double pixelsPerUnit() const { return m_pixelsPerUnit; }
    // How much a ring of the plane is squashed from top to bottom: 1 seen from a pole, 0 along the plane.
    double ringFlattening() const;

    struct Placed {
        QPointF pixel;
        double depth; // how far towards the viewer, in shown units: the larger, the nearer
    };
    Placed place(const SpacePoint& point) const;
    QPointF pixelOf(const SpacePoint& point) const;
    double depthOf(const SpacePoint& point) const;
    // The pixel offset from the Sun of a direction in space of shown length 1.
    QPointF offsetOf(const SpacePoint& direction) const;
    // Where the viewer looks from, as the plane's longitude and latitude in degrees.
    QPointF viewpoint() const;

private:
    // The point turned and tilted: x to the right of the picture, y up, z towards the viewer.
    SpacePoint seen(const SpacePoint& shown) const;
    SpacePoint shown(const SpacePoint& point) const;

    RadialMap m_radial;
    double m_cosTurn;
    double m_sinTurn;
    double m_cosTilt;
    double m_sinTilt;
    QPointF m_sun;
    double m_pixelsPerUnit;
};

} // namespace astrolathe
