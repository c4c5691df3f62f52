/*
 * Paints the 3D view of a run: dots in the output plane around the Sun with distance rings, plane
 * axes, a scale and a text summary beside them. The constructor computes the points, their summary
 * and a palette of distinct colours once. paint() builds a SpaceProjection from the camera and
 * view rectangle; paintSpace then draws the rings, axes, depth-sorted dots, ring labels, the Sun
 * and the titles, clipped to the view, and paintSummary fills the right-hand column. objectAt()
 * rebuilds the same projection, so hit-testing matches the drawing.
 */
#include "render/View3D.h"

#include "convert/FormatFixed.h"
#include "render/RoundDistance.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace astrolathe {

namespace {

// The view takes this share of the picture's width; the summary the rest.
constexpr double kViewShare = 0.70;
// Rings of the linear scale: about this many between the Sun and the view's nearer edge.
constexpr double kRingsToEdge = 3;
// Caps the ring count, so that a tiny step or a huge view cannot produce rings without end.
constexpr int kMostRings = 60;
// Colours of the picture: background, rings, the two plain axes, the axis marked most, text, the
// at-Sun warning and the Sun.
const QColor kBackground(0x0d, 0x15, 0x26);
const QColor kGrid(0x4a, 0x5a, 0x78);
const QColor kAxis(0x8a, 0x9a, 0xb8);
const QColor kCentreAxis(0xff, 0xd0, 0x60);
const QColor kText(0xdd, 0xe3, 0xee);
const QColor kWarning(0xff, 0xb3, 0x47);
const QColor kSun(0xff, 0xe0, 0x40);

// What the picture calls the plane and its axes.
struct PlaneNames {
    QString title;
    QString x; // the axis whose direction the view marks most
    QString y;
    QString z;
    // Names of the viewpoint's two angles in the summary.
    QString longitude;
    QString latitude;
    // Short axis names for the extent lines and tooltips.
    QString xLetter, yLetter, zLetter;
};

// Supergalactic input keeps its own axes; equatorial and galactic input share the galactic names,
// and only the title tells that equatorial positions were converted.
PlaneNames planeNames(CoordinateSystem system)
{
    if (system == CoordinateSystem::Supergalactic)
        return {QStringLiteral("Supergalactic Cartesian (SGX, SGY, SGZ), the Sun at the origin"),
                QStringLiteral("SGX (SGL = 0°)"),
                QStringLiteral("SGY (SGL = 90°)"),
                QStringLiteral("SGZ (SGB = +90°)"),
                QStringLiteral("SGL"),
                QStringLiteral("SGB"),
                QStringLiteral("SGX"),
                QStringLiteral("SGY"),
                QStringLiteral("SGZ")};
    return {system == CoordinateSystem::Equatorial
                ? QStringLiteral("Galactic Cartesian (x, y, z) of the J2000 positions, the Sun at the origin")
                : QStringLiteral("Galactic Cartesian (x, y, z), the Sun at the origin"),
            QStringLiteral("Galactic centre (l = 0°)"),
            QStringLiteral("l = 90°"),
            QStringLiteral("north Galactic pole (b = +90°)"),
            QStringLiteral("l"),
            QStringLiteral("b"),
            QStringLiteral("x"),
            QStringLiteral("y"),
            QStringLiteral("z")};
}

QString formatted(double value, int decimals)
{
    return FormatFixed(value, decimals, NumberFormat());
}

// Dots grow with the view's height but never go below 1.5 pixels: a 660-pixel view gives radius 2,
// and a 300-pixel one stays at 1.5.
double dotRadius(const QRectF& view)
{
    return std::max(1.5, view.height() / 330.0);
}

// A dot of `radius` in `color`, antialiased, at the middle of a transparent
// square of an odd number of pixels.
QImage dotPicture(const QColor& color, double radius, double pixelRatio)
{
    // The side covers the radius plus half a pixel for antialiasing at device resolution and is
    // made odd so that there is a centre pixel: radius 2 at ratio 1 gives ceil(2.5) = 3, side 7.
    const int side = 2 * static_cast<int>(std::ceil((radius + 0.5) * pixelRatio)) + 1;
    QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), radius * pixelRatio, radius * pixelRatio);
    painter.end();
    // Setting the ratio after painting makes drawImage treat the picture as side / pixelRatio
    // logical pixels, so dots keep their size on high-density screens.
    dot.setDevicePixelRatio(pixelRatio);
    return dot;
}

// Text over the dots stays readable on a patch of the background.
void writeOnPatch(QPainter& painter, const QRectF& box, int flags, const QString& text, const QColor& color)
{
    // The patch covers the text's actual bounds, widened by 2 pixels on each side, rather than the
    // whole box.
    const QRectF used = painter.boundingRect(box, flags, text);
    QColor patch = kBackground;
    patch.setAlpha(190);
    painter.fillRect(used.adjusted(-2, 0, 2, 0), patch);
    painter.setPen(color);
    painter.drawText(box, flags, text);
}

// The point where a ray from `from` along `direction` leaves `box`.
QPointF exitPoint(const QRectF& box, QPointF from, QPointF direction)
{
    // Each side the ray moves towards gives a parameter t, and the smallest is where the ray
    // leaves: from (50, 50) along (1, 0) in a box spanning x 0 to 100, t = 50 and the point is
    // (100, 50).
    double t = std::numeric_limits<double>::infinity();
    if (direction.x() > 0)
        t = std::min(t, (box.right() - from.x()) / direction.x());
    if (direction.x() < 0)
        t = std::min(t, (box.left() - from.x()) / direction.x());
    if (direction.y() > 0)
        t = std::min(t, (box.bottom() - from.y()) / direction.y());
    if (direction.y() < 0)
        t = std::min(t, (box.top() - from.y()) / direction.y());
    // Clamping t at 0 keeps a start outside the box from being moved backwards.
    return from + direction * std::max(0.0, t);
}

} // namespace

// m_points is built from m_data in the initializer list, so m_data must stay declared before it.
View3D::View3D(SkyData data) : m_data(std::move(data)), m_points(spacePointsOf(m_data))
{
    m_summary = summarizeSpace(m_points);
    m_paletteIndex.reserve(m_data.objects.size());
    // Each object's colour is looked up linearly in the palette; a new colour is appended in order
    // of first use, and m_paletteIndex gets one entry per object in table order.
    for (const SkyObject& object : m_data.objects) {
        const QColor color = displayColor(object.color);
        auto known = std::find(m_palette.begin(), m_palette.end(), color);
        if (known == m_palette.end())
            known = m_palette.insert(m_palette.end(), color);
        m_paletteIndex.push_back(static_cast<std::size_t>(known - m_palette.begin()));
    }
}

QRectF View3D::viewRect(const QRectF& area)
{
    // The left 70 percent of the area at full height: a 1000-pixel-wide area gives a 700-pixel
    // view.
    return {area.left(), area.top(), area.width() * kViewShare, area.height()};
}

SpaceProjection View3D::projection(const QRectF& area, const ViewCamera& camera) const
{
    return SpaceProjection(camera, m_summary, viewRect(area));
}

QImage View3D::image(QSize size, const ViewCamera& camera, const QString& status) const
{
    // Format_RGB32 has no alpha; paint() fills the whole area with the background first, so every
    // pixel is set.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), camera, status);
    return picture;
}

void View3D::paint(QPainter& painter, const QRectF& area, const ViewCamera& camera,
                   const QString& status) const
{
    // The outer save and restore return the caller's painter state; the inner pair limits the clip
    // to the view alone.
    painter.save();
    painter.fillRect(area, kBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    // Text is a 55th of the height, kept between 9 and 20 pixels: 900 pixels high gives 16.36, set
    // as 16.
    const double textSize = std::clamp(area.height() / 55.0, 9.0, 20.0);
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(textSize));
    painter.setFont(font);
    const QRectF view = viewRect(area);
    const SpaceProjection projection(camera, m_summary, view);
    painter.save();
    painter.setClipRect(view);
    paintSpace(painter, view, projection, textSize);
    painter.restore();
    // The summary column takes the remaining width and is inset by one text size on every side.
    const QRectF side(view.right(), area.top(), area.width() - view.width(), area.height());
    paintSummary(painter, side.adjusted(textSize, textSize, -textSize, -textSize), projection, textSize,
                 status);
    painter.restore();
}

void View3D::paintSpace(QPainter& painter, const QRectF& view, const SpaceProjection& projection,
                        double textSize) const
{
    // The rings are computed once and used both for drawing the rings and, after the dots, for
    // their labels.
    const std::vector<Ring> rings = ringsOf(view, projection);
    paintRings(painter, rings, projection);
    paintAxes(painter, view, projection, textSize);

    // Far dots first, so that the nearer cover them; in table order at equal depth.
    std::vector<std::pair<double, std::size_t>> order(m_points.size());
    std::vector<QPointF> pixels(m_points.size());
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const SpaceProjection::Placed placed = projection.place(m_points[i]);
        order[i] = {placed.depth, i};
        pixels[i] = placed.pixel;
    }
    // Sorting the pairs puts smaller depths first and, at equal depth, the lower index first.
    std::sort(order.begin(), order.end());
    // A picture of a dot per colour, copied to each place: several times
    // quicker than filling an ellipse per object.
    std::vector<QImage> dots;
    for (const QColor& color : m_palette)
        dots.push_back(dotPicture(color, dotRadius(view), painter.device()->devicePixelRatioF()));
    // All dots share one radius, so half of the first picture's size is the offset from a dot's
    // centre to its corner; an empty palette means there are no objects and no offset.
    const QPointF toCorner(dots.empty() ? 0 : -dots.front().deviceIndependentSize().width() / 2,
                           dots.empty() ? 0 : -dots.front().deviceIndependentSize().height() / 2);
    // A dot off the view is not drawn: zoomed in, most are, and a distance
    // far beyond the others lands where no painter coordinate reaches.
    const QRectF reach = view.adjusted(toCorner.x(), toCorner.y(), -toCorner.x(), -toCorner.y());
    for (const auto& [depth, i] : order) {
        // The centre is tested against the view grown by half a dot, so a dot cut by the edge is
        // still drawn.
        if (reach.contains(pixels[i]))
            painter.drawImage(pixels[i] + toCorner, dots[m_paletteIndex[i]]);
    }
    paintRingLabels(painter, view, rings, projection, textSize);

    // The Sun: a ring around whatever sits on it, so that objects at the Sun stay in sight.
    const QPointF sun = projection.sun();
    const double sunRadius = std::max(5.0, textSize * 0.5);
    painter.setBrush(Qt::NoBrush);
    // A wider ring in the background colour under the Sun's ring keeps its outline apart from the
    // dots beside it.
    painter.setPen(QPen(kBackground, 4));
    painter.drawEllipse(sun, sunRadius + 1, sunRadius + 1);
    painter.setPen(QPen(kSun, 1.6));
    painter.drawEllipse(sun, sunRadius, sunRadius);
    writeOnPatch(painter, QRectF(sun.x() + sunRadius + 2, sun.y() + 2, 12 * textSize, 1.4 * textSize),
                 Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sun"), kSun);

    // What the view shows: the plane and the scale.
    const PlaneNames names = planeNames(m_data.system);
    const QRectF top(view.left() + textSize, view.top() + textSize * 0.5, view.width() - 2 * textSize,
                     1.5 * textSize);
    writeOnPatch(painter, top, Qt::AlignLeft | Qt::AlignVCenter, names.title, kText);
    const RadialMap& radial = projection.radial();
    const QString unit = m_data.distanceUnit;
    const QString scaleText = radial.scale() == RadialScale::Linear
                                  ? QStringLiteral("Linear scale")
                                  : QStringLiteral("Logarithmic radial scale: rings ×10 from %1 %2")
                                        .arg(roundDistanceText(radial.innermost()), unit);
    writeOnPatch(painter, top.translated(0, 1.5 * textSize), Qt::AlignLeft | Qt::AlignVCenter, scaleText,
                 kText);
    if (radial.scale() == RadialScale::Linear) {
        // A bar of a round length in the bottom left corner.
        const std::optional<double> length =
            roundDistanceBelow(view.width() * 0.25 / projection.pixelsPerUnit());
        if (length) {
            const double pixels = *length * projection.pixelsPerUnit();
            const QPointF start(view.left() + 1.5 * textSize, view.bottom() - 1.5 * textSize);
            const QPointF end = start + QPointF(pixels, 0);
            painter.setPen(QPen(kText, 2));
            painter.drawLine(start, end);
            painter.drawLine(start - QPointF(0, textSize * 0.4), start + QPointF(0, textSize * 0.4));
            painter.drawLine(end - QPointF(0, textSize * 0.4), end + QPointF(0, textSize * 0.4));
            // The label box is at least ten text sizes wide, so a short bar does not squeeze its
            // text.
            writeOnPatch(painter,
                         QRectF(start.x(), start.y() - 1.8 * textSize, std::max(pixels, 10 * textSize),
                                1.4 * textSize),
                         Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("%1 %2").arg(roundDistanceText(*length), unit), kText);
        }
    }
}

// The plane's rings at round distances, out to the corners of the view.
std::vector<View3D::Ring> View3D::ringsOf(const QRectF& view, const SpaceProjection& projection)
{
    const double pixels = projection.pixelsPerUnit();
    const double corner = std::hypot(view.width(), view.height()) / 2;
    const RadialMap& radial = projection.radial();
    std::vector<Ring> rings;
    if (radial.scale() == RadialScale::Linear) {
        // Linear rings step by a round distance taken from a third of half the view's shorter
        // side: a 600-pixel-high view at 10 pixels per unit passes 300 / 10 / 3 = 10 units.
        const std::optional<double> step =
            roundDistanceBelow(std::min(view.width(), view.height()) / 2 / pixels / kRingsToEdge);
        // Ring k is added while the previous ring lies within the corner distance, so one ring
        // beyond the corners is kept, up to kMostRings; the shown radius and the marked distance
        // are equal.
        for (int k = 1; step && k <= kMostRings && (k - 1) * *step * pixels <= corner; ++k)
            rings.push_back({k * *step, k * *step});
    } else {
        // Log rings lie one shown unit apart, ring k at shown radius 1 + k marking innermost ×
        // 10^k: with innermost 1 pc, k = 2 is drawn at 3 and marks 100 pc.
        for (int k = 0; k <= kMostRings && k * pixels <= corner; ++k)
            rings.push_back({1.0 + k, radial.innermost() * std::pow(10.0, k)});
    }
    return rings;
}

void View3D::paintRings(QPainter& painter, const std::vector<Ring>& rings,
                        const SpaceProjection& projection) const
{
    // A cosmetic pen, one screen pixel wide at any scaling: drawn several times quicker.
    QPen ring(kGrid, 1);
    ring.setCosmetic(true);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    for (const Ring& ring : rings) {
        // Rings lie in the plane, so each is an ellipse whose height is its width times the
        // projection's ringFlattening.
        const double rx = ring.shown * projection.pixelsPerUnit();
        painter.drawEllipse(projection.sun(), rx, rx * projection.ringFlattening());
    }
}

// Each ring is labelled where it crosses the diagonal to the lower right of
// the Sun, over the dots, leaving out a label that would run into the last.
void View3D::paintRingLabels(QPainter& painter, const QRectF& view, const std::vector<Ring>& rings,
                             const SpaceProjection& projection, double textSize) const
{
    constexpr double kDiagonal = std::numbers::sqrt2 / 2;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (const Ring& ring : rings) {
        const double rx = ring.shown * projection.pixelsPerUnit();
        // The ellipse's point at 45 degrees: both radii times √2 / 2.
        const QPointF at = projection.sun() + QPointF(rx, rx * projection.ringFlattening()) * kDiagonal;
        const QString text =
            QStringLiteral("%1 %2").arg(roundDistanceText(ring.distance), m_data.distanceUnit);
        const QRectF box =
            painter.boundingRect(QRectF(at + QPointF(3, 1), view.size()), Qt::AlignLeft | Qt::AlignTop, text);
        // A label skipped for running into the last one written, or for leaving the view at the
        // right or bottom, does not move lastRight.
        if (box.left() < lastRight + textSize / 2 || box.right() > view.right() - 2 ||
            box.bottom() > view.bottom() - 2)
            continue;
        lastRight = box.right();
        writeOnPatch(painter, box, Qt::AlignLeft | Qt::AlignTop, text, kGrid.lighter(160));
    }
}

// The plane's axes through the Sun to the edges of the view, the direction
// of the Galactic centre (or SGX) marked with an arrow and named.
void View3D::paintAxes(QPainter& painter, const QRectF& view, const SpaceProjection& projection,
                       double textSize) const
{
    const PlaneNames names = planeNames(m_data.system);
    // Below the two lines of text at the top of the view.
    const QRectF inside = view.adjusted(textSize, 4 * textSize, -textSize, -textSize);
    const QPointF sun = projection.sun();
    struct Axis {
        SpacePoint direction;
        QString name;
        QColor color;
        std::optional<QPointF> along; // on the picture; nothing for an axis pointing at the viewer
    };
    // The Galactic centre's last, so that its line lies on top.
    Axis axes[] = {{{0, 0, 1}, names.z, kAxis, {}},
                   {{0, 1, 0}, names.y, kAxis, {}},
                   {{1, 0, 0}, names.x, kCentreAxis, {}}};
    for (Axis& axis : axes) {
        const QPointF offset = projection.offsetOf(axis.direction);
        const double length = std::hypot(offset.x(), offset.y());
        // An axis whose offset is not finite or is shorter than a tenth of a unit's pixels points
        // nearly at the viewer; it is neither drawn nor named.
        if (!std::isfinite(length) || length < 0.1 * projection.pixelsPerUnit())
            continue;
        const QPointF along = offset / length;
        axis.along = along;
        const QPointF tip = exitPoint(inside, sun, along);
        // Dashed from the back edge to the Sun, then solid from the Sun to the tip at the forward
        // edge.
        painter.setPen(QPen(axis.color, 1, Qt::DashLine));
        painter.drawLine(exitPoint(inside, sun, -along), sun);
        painter.setPen(QPen(axis.color, 1.4));
        painter.drawLine(sun, tip);
        // The perpendicular sets the arrowhead's half width, 0.4 text size to each side, one text
        // size back from the tip.
        const QPointF across(-along.y(), along.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - along * textSize + across * textSize * 0.4);
        head.lineTo(tip - along * textSize - across * textSize * 0.4);
        head.closeSubpath();
        painter.fillPath(head, axis.color);
    }
    // Each name beside its tip, inside the view; the Galactic centre's first,
    // and a name that would cover one already written moves towards the Sun.
    std::vector<QRectF> written;
    for (auto axis = std::rbegin(axes); axis != std::rend(axes); ++axis) {
        if (!axis->along)
            continue;
        const QPointF along = *axis->along;
        const QPointF tip = exitPoint(inside, sun, along);
        const QRectF box =
            painter.boundingRect(QRectF(0, 0, 30 * textSize, 2 * textSize), Qt::AlignLeft, axis->name);
        // The name is centred a little back from the tip along the axis and moved sideways by 0.8
        // of its height, so it sits beside the arrow rather than on it.
        QRectF placed = box.translated(tip - box.center() - along * textSize * 1.2 +
                                       QPointF(-along.y(), along.x()) * box.height() * 0.8);
        const auto keepInside = [&] {
            // The clamps keep the name inside the view horizontally, and vertically from just
            // above the inner top to the bottom.
            placed.moveLeft(std::clamp(placed.left(), view.left() + 2, view.right() - placed.width() - 2));
            placed.moveTop(
                std::clamp(placed.top(), inside.top() - textSize, view.bottom() - placed.height() - 2));
        };
        keepInside();
        // Names above the Sun move down, and names below it move up.
        const double towardsSun = placed.center().y() < sun.y() ? 1 : -1;
        // At most four moves of one line each; after them the name is written even if it still
        // overlaps.
        for (int tries = 0;
             tries < 4 && std::any_of(written.begin(), written.end(),
                                      [&](const QRectF& other) { return other.intersects(placed); });
             ++tries) {
            placed.translate(0, towardsSun * (placed.height() + 2));
            keepInside();
        }
        written.push_back(placed);
        writeOnPatch(painter, placed, Qt::AlignLeft, axis->name, axis->color);
    }
}

void View3D::paintSummary(QPainter& painter, const QRectF& area, const SpaceProjection& projection,
                          double textSize, const QString& status) const
{
    const double lineHeight = textSize * 1.5;
    double y = area.top();
    // write draws text wrapped to at most three lines at y, then moves y down by the height used
    // (at least one line) plus a small gap.
    const auto write = [&](const QString& text, const QColor& color = kText) {
        painter.setPen(color);
        QRectF used;
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight * 3), Qt::TextWordWrap, text, &used);
        y += std::max(used.height(), lineHeight) + textSize * 0.2;
    };
    const PlaneNames names = planeNames(m_data.system);
    const QString unit = m_data.distanceUnit;
    write(QStringLiteral("Objects written: %1").arg(m_summary.objects));
    if (!atSunText().isEmpty())
        write(atSunText(), kWarning);
    // The three extents are widened together for every point, so they are all set or all empty and
    // testing x covers y and z.
    if (m_summary.x) {
        y += textSize * 0.3;
        write(QStringLiteral("Extent (%1):").arg(unit));
        const std::pair<const QString&, const std::optional<SpaceExtent>&> extents[] = {
            {names.xLetter, m_summary.x}, {names.yLetter, m_summary.y}, {names.zLetter, m_summary.z}};
        for (const auto& [letter, extent] : extents)
            write(QStringLiteral("  %1 from %2 to %3")
                      .arg(letter, formatted(extent->low, 2), formatted(extent->high, 2)));
    }
    if (m_summary.nineTenths)
        write(QStringLiteral("Nine tenths of the objects away from the Sun lie within %1 %2.")
                  .arg(formatted(*m_summary.nineTenths, 2), unit));
    y += textSize * 0.3;
    const RadialMap& radial = projection.radial();
    write(radial.scale() == RadialScale::Linear
              ? QStringLiteral("Radial scale: linear")
              : QStringLiteral(
                    "Radial scale: logarithmic, each ring ten times the last from %1 %2, linear inside it")
                    .arg(roundDistanceText(radial.innermost()), unit));
    const QPointF eye = projection.viewpoint();
    // Within 0.005 degrees of a pole the longitude gives no direction, so the view is named by the
    // pole.
    if (eye.y() > 89.995)
        write(QStringLiteral("Seen from above the north pole of the plane"));
    else if (eye.y() < -89.995)
        write(QStringLiteral("Seen from below the south pole of the plane"));
    else
        write(QStringLiteral("Seen from %1 = %2°, %3 = %4%5°")
                  .arg(names.longitude, formatted(eye.x(), 1), names.latitude, eye.y() >= 0 ? u"+" : u"",
                       formatted(eye.y(), 1)));
    // The status is drawn at the column's bottom in up to three wrapped lines, whatever y has
    // reached.
    if (!status.isEmpty()) {
        painter.setPen(QColor(0xff, 0x70, 0x70));
        painter.drawText(QRectF(area.left(), area.bottom() - lineHeight * 3, area.width(), lineHeight * 3),
                         Qt::TextWordWrap | Qt::AlignBottom, status);
    }
}

QString View3D::atSunText() const
{
    // No text when every object has a distance, so paintSummary writes no warning line.
    if (m_summary.atSun == 0)
        return {};
    return m_summary.atSun == 1
               ? QStringLiteral("1 object has no distance and sits at the Sun")
               : QStringLiteral("%1 objects have no distance and sit at the Sun").arg(m_summary.atSun);
}

std::optional<std::size_t> View3D::objectAt(const QRectF& area, const ViewCamera& camera, QPointF point) const
{
    const SpaceProjection seen = projection(area, camera);
    // The reach is the drawn dot radius plus 2 pixels, and distances are compared squared: a
    // radius of 2 gives a limit of 16.
    const double reach = dotRadius(viewRect(area)) + 2;
    std::optional<std::size_t> found;
    double nearest = reach * reach;
    double foundDepth = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const auto [at, depth] = seen.place(m_points[i]);
        const double distance = QPointF::dotProduct(at - point, at - point);
        // The nearer dot to the pointer; of two as near, the one drawn on top.
        if (distance < nearest || (found && distance == nearest && depth >= foundDepth)) {
            // At equal distance and depth the later index wins, because the sort draws it last and
            // so on top.
            nearest = distance;
            foundDepth = depth;
            found = i;
        }
    }
    return found;
}

QString View3D::describe(std::size_t index) const
{
    const SkyObject& object = m_data.objects[index];
    const SpacePoint& point = m_points[index];
    const PlaneNames names = planeNames(m_data.system);
    // The tooltip gives the trimmed name, the distance text as the table wrote it with its unit,
    // and the Cartesian position to two decimals.
    return QStringLiteral("%1\nDistance %2 %3\n%4 %5, %6 %7, %8 %9")
        .arg(object.name.trimmed(), object.distanceText, m_data.distanceUnit, names.xLetter,
             formatted(point.x, 2), names.yLetter, formatted(point.y, 2), names.zLetter,
             formatted(point.z, 2));
}

} // namespace astrolathe
