#include "render/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astrolathe {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// A drag across a picture of 720 pixels turns the scene once around.
constexpr double kDegreesPerPixel = 0.5;
constexpr double kLeastZoom = 0.05;
constexpr double kMostZoom = 1000;
// The default zoom puts the nine-tenths distance this share of the view's
// smaller side from the Sun: a margin for the labels at the edge.
constexpr double kFitShare = 0.46;
// Under the logarithmic scale, an object far nearer than the bulk does not
// stretch the picture over empty decades: it lies in the linear inner disc.
constexpr int kMostDecadesInside = 4;

// An angle in (-180, 180].
double wrapped(double degrees)
{
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180)
        angle -= 360;
    if (angle <= -180)
        angle += 360;
    return angle;
}

} // namespace

void ViewCamera::turnBy(double degrees)
{
    turn = wrapped(turn + degrees);
}

void ViewCamera::tiltBy(double degrees)
{
    tilt = wrapped(tilt + degrees);
}

void ViewCamera::zoomBy(double factor)
{
    zoom = std::clamp(zoom * factor, kLeastZoom, kMostZoom);
}

void ViewCamera::reset()
{
    *this = ViewCamera{.scale = scale};
}

void ViewCamera::drag(QPointF pixels)
{
    // The side of the scene nearest the viewer follows the pointer: a dot
    // above the Sun goes right as the scene turns clockwise, and the plane's
    // near edge goes up as the view tips towards the plane.
    turnBy(-pixels.x() * kDegreesPerPixel);
    tiltBy(-pixels.y() * kDegreesPerPixel);
}

RadialMap::RadialMap(RadialScale scale, const SpaceSummary& summary) : m_scale(scale)
{
    if (!summary.nearest)
        return;
    int decade = static_cast<int>(std::floor(std::log10(*summary.nearest)));
    decade =
        std::max(decade, static_cast<int>(std::floor(std::log10(*summary.nineTenths))) - kMostDecadesInside);
    m_innermost = std::pow(10.0, decade);
}

double RadialMap::shown(double distance) const
{
    if (m_scale == RadialScale::Linear)
        return distance;
    const double ratio = distance / m_innermost;
    return ratio <= 1 ? ratio : 1 + std::log10(ratio);
}

SpaceProjection::SpaceProjection(const ViewCamera& camera, const SpaceSummary& summary, const QRectF& view)
    : m_radial(camera.scale, summary), m_cosTurn(std::cos(camera.turn * kRadiansPerDegree)),
      m_sinTurn(std::sin(camera.turn * kRadiansPerDegree)),
      m_cosTilt(std::cos(camera.tilt * kRadiansPerDegree)),
      m_sinTilt(std::sin(camera.tilt * kRadiansPerDegree)), m_sun(view.center())
{
    const double fit = summary.nineTenths ? m_radial.shown(*summary.nineTenths) : 1.0;
    m_pixelsPerUnit = camera.zoom * kFitShare * std::min(view.width(), view.height()) / fit;
}

SpacePoint SpaceProjection::shown(const SpacePoint& point) const
{
    const double distance = lengthOf(point);
    if (distance == 0)
        return point;
    const double factor = m_radial.shown(distance) / distance;
    return {point.x * factor, point.y * factor, point.z * factor};
}

SpacePoint SpaceProjection::seen(const SpacePoint& v) const
{
    // Turned about the pole: x stays up and y left on the picture while the scene turns under them.
    const double x = v.x * m_cosTurn - v.y * m_sinTurn;
    const double y = v.x * m_sinTurn + v.y * m_cosTurn;
    // Tipped about the picture's horizontal axis: the north pole rises, the bottom comes nearer.
    const double up = x * m_cosTilt + v.z * m_sinTilt;
    const double towards = -x * m_sinTilt + v.z * m_cosTilt;
    return {-y, up, towards};
}

QPointF SpaceProjection::offsetOf(const SpacePoint& direction) const
{
    const SpacePoint v = seen(direction);
    return {v.x * m_pixelsPerUnit, -v.y * m_pixelsPerUnit};
}

SpaceProjection::Placed SpaceProjection::place(const SpacePoint& point) const
{
    const SpacePoint v = seen(shown(point));
    return {m_sun + QPointF(v.x * m_pixelsPerUnit, -v.y * m_pixelsPerUnit), v.z};
}

QPointF SpaceProjection::pixelOf(const SpacePoint& point) const
{
    return place(point).pixel;
}

double SpaceProjection::depthOf(const SpacePoint& point) const
{
    return place(point).depth;
}

double SpaceProjection::ringFlattening() const
{
    return std::abs(m_cosTilt);
}

QPointF SpaceProjection::viewpoint() const
{
    // The direction that seen() turns towards the viewer.
    const SpacePoint eye{-m_sinTilt * m_cosTurn, m_sinTilt * m_sinTurn, m_cosTilt};
    double longitude = std::atan2(eye.y, eye.x) / kRadiansPerDegree;
    if (longitude < 0)
        longitude += 360;
    return {longitude, std::asin(std::clamp(eye.z, -1.0, 1.0)) / kRadiansPerDegree};
}

} // namespace astrolathe
