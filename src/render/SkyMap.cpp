/*
 * Draws the sky map picture: a whole-sky Hammer–Aitoff ellipse with its graticule, one dot per
 * object in its colour and the grid labels, with a summary panel beside or under it. A SkyMap
 * keeps the run's objects and their summary, computed once when it is built. paint splits the area
 * between map and summary, while ellipseRect, pixelOf and objectAt all derive the same ellipse
 * from the same area, so a point picked on screen matches the dot drawn there. describe returns
 * one object's name, coordinates, distance and colour in the texts taken from the import result.
 */
#include "render/SkyMap.h"

#include "convert/FormatFixed.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace astrolathe {

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;
constexpr double kDegree = std::numbers::pi / 180.0;
// The map takes this share of the picture's width; the summary the rest. A
// picture too narrow for a summary of kLeastSummaryWidth text sizes beside
// the map has it under the map, in the rest of the height.
constexpr double kMapShare = 0.70;
// Measured in text sizes: a 1000 by 550 area has text size 10, so its 300-pixel summary share
// passes the 200-pixel minimum and sits beside the map.
constexpr double kLeastSummaryWidth = 20;
const QColor kBackground(0x0d, 0x15, 0x26);
const QColor kGrid(0x4a, 0x5a, 0x78);
const QColor kText(0xdd, 0xe3, 0xee);

// The system named in the map's corner.
QString systemTitle(CoordinateSystem system)
{
    switch (system) {
    case CoordinateSystem::Galactic:
        return QStringLiteral("Galactic (l, b)");
    case CoordinateSystem::Supergalactic:
        return QStringLiteral("Supergalactic (SGL, SGB)");
    case CoordinateSystem::Equatorial:
        break;
    }
    return QStringLiteral("Equatorial (RA, Dec)");
}

// Longitudes wrap to (-180, 180], so that 0 is the middle of the map.
double wrapped(double longitude)
{
    // fmod keeps the sign of its argument, so both ends are folded: -190 becomes 170, 540 becomes
    // 180 and -180 also becomes 180.
    double l = std::fmod(longitude, 360.0);
    if (l > 180.0)
        l -= 360.0;
    if (l <= -180.0)
        l += 360.0;
    return l;
}

double dotRadius(const QRectF& ellipse)
{
    // The dot grows with the map but never goes below 1.5 pixels; a 400-pixel-high ellipse gives
    // 2.5.
    return std::max(1.5, ellipse.height() / 160.0);
}

QString formatted(double value, int decimals)
{
    return FormatFixed(value, decimals, NumberFormat());
}

double textSizeOf(const QRectF& area)
{
    // Text scales with the picture's height, clamped between 9 and 20 pixels; a height of 550
    // gives 10.
    return std::clamp(area.height() / 55.0, 9.0, 20.0);
}

// Where the map and the summary go in a picture filling `area`.
std::pair<QRectF, QRectF> mapAndSummary(const QRectF& area)
{
    if (area.width() * (1 - kMapShare) >= kLeastSummaryWidth * textSizeOf(area)) {
        const double mapWidth = area.width() * kMapShare;
        return {QRectF(area.left(), area.top(), mapWidth, area.height()),
                QRectF(area.left() + mapWidth, area.top(), area.width() - mapWidth, area.height())};
    }
    // When stacked, the map's height is capped at 0.6 of the width so the 2:1 ellipse is not
    // squeezed: a 400 by 800 area has text size 14.5, a summary share of 120 below the 290 needed,
    // and a map 240 high.
    const double mapHeight = std::min(area.height() * kMapShare, area.width() * 0.6);
    return {QRectF(area.left(), area.top(), area.width(), mapHeight),
            QRectF(area.left(), area.top() + mapHeight, area.width(), area.height() - mapHeight)};
}

// Grid labels sit over the dots: a halo of the background keeps them legible.
void drawWithHalo(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    // Eight one-pixel offsets in the background colour draw an outline under the final text.
    painter.setPen(kBackground);
    for (const QPointF offset : {QPointF(-1, -1), QPointF(0, -1), QPointF(1, -1), QPointF(-1, 0),
                                 QPointF(1, 0), QPointF(-1, 1), QPointF(0, 1), QPointF(1, 1)})
        painter.drawText(box.translated(offset), flags, text);
    painter.setPen(kText);
    painter.drawText(box, flags, text);
}

} // namespace

QString SkyMap::decadeLabel(int decade, const QString& unit)
{
    // Plain numbers from a hundredth to a thousand; powers of ten beyond.
    static const QString kSuperscripts =
        QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079");
    QString number;
    // Decade 2 gives "100" and decade -2 gives "0.01". Beyond that range the number is "10"
    // followed, for negative decades, by a sign character, then each digit of the absolute decade
    // is swapped for the kSuperscripts entry at that digit's value.
    if (decade >= 0 && decade <= 3) {
        number = u'1' + QString(decade, u'0');
    } else if (decade < 0 && decade >= -2) {
        number = QStringLiteral("0.") + QString(-decade - 1, u'0') + u'1';
    } else {
        number = QStringLiteral("10");
        if (decade < 0)
            number += QChar(0x207b);
        for (const QChar digit : QString::number(std::abs(decade)))
            number += kSuperscripts[digit.digitValue()];
    }
    return number + u' ' + unit;
}

QPointF hammerAitoff(double longitudeDegrees, double latitudeDegrees)
{
    const double lambda = wrapped(longitudeDegrees) * kDegree;
    // Latitudes outside ±90 are pinned to the poles. With the wrap, cos(phi) and cos(lambda/2) are
    // both at least 0, so z is at least 1 and the division below cannot be by zero.
    const double phi = std::clamp(latitudeDegrees, -90.0, 90.0) * kDegree;
    const double z = std::sqrt(1 + std::cos(phi) * std::cos(lambda / 2));
    // Increasing longitude to the left: the x of the usual formula, negated.
    return {-2 * kSqrt2 * std::cos(phi) * std::sin(lambda / 2) / z, kSqrt2 * std::sin(phi) / z};
}

// summarize reads m_data, so m_data has to be constructed before m_summary.
SkyMap::SkyMap(SkyData data) : m_data(std::move(data)), m_summary(summarize(m_data)) {}

QRectF SkyMap::ellipseRect(const QRectF& area)
{
    const QRectF map = mapAndSummary(area).first;
    // The margin is at least 20 pixels or 8% of the map's height. The width takes whichever of the
    // map's width and twice its height is tighter, keeping the ellipse 2:1: a 700 by 550 map has
    // margin 44 and an ellipse 612 by 306.
    const double margin = std::max(20.0, map.height() * 0.08);
    const double width = std::min(map.width() - 2 * margin, 2 * (map.height() - 2 * margin));
    const double height = width / 2;
    return {map.center().x() - width / 2, map.center().y() - height / 2, width, height};
}

QPointF SkyMap::pixelOf(const QRectF& ellipse, double longitude, double latitude)
{
    const QPointF unit = hammerAitoff(longitude, latitude);
    // The projection's ellipse is 4√2 units wide, so this scale fits it to the rectangle; y is
    // subtracted because screen y grows downward.
    const double scale = ellipse.width() / (4 * kSqrt2);
    return {ellipse.center().x() + unit.x() * scale, ellipse.center().y() - unit.y() * scale};
}

QImage SkyMap::image(QSize size, const QString& status) const
{
    QImage picture(size, QImage::Format_RGB32);
    // The new image's pixels are not initialised; paint fills the whole area with the background
    // before drawing anything else.
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), status);
    return picture;
}

void SkyMap::paint(QPainter& painter, const QRectF& area, const QString& status) const
{
    // Saved and restored, so the pen, brush, font and antialiasing set here do not reach the
    // caller's painter.
    painter.save();
    painter.fillRect(area, kBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    const double textSize = textSizeOf(area);
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(textSize));
    painter.setFont(font);
    paintMap(painter, ellipseRect(area), textSize);
    const QRectF summary = mapAndSummary(area).second;
    paintSummary(painter, summary.adjusted(textSize, textSize, -textSize, -textSize), textSize, status);
    painter.restore();
}

void SkyMap::paintMap(QPainter& painter, const QRectF& ellipse, double textSize) const
{

    // The graticule: every 30 degrees, which is every 2 hours of right ascension.
    painter.setPen(QPen(kGrid, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ellipse);
    // Each line is a path of 181 points, from the step-to-point lambda evaluated at steps 0 to
    // 180.
    const auto line = [&](auto point) {
        QPainterPath path;
        for (int step = 0; step <= 180; ++step) {
            const QPointF p = point(step);
            step == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.drawPath(path);
    };
    // Eleven meridians from -150 to 150; the ±180 meridian is the ellipse outline already drawn.
    // Parallels run from -179.999 to 179.999 because -180 wraps to +180 and would start the path
    // on the opposite edge.
    for (int longitude = -150; longitude <= 150; longitude += 30)
        line([&](int step) { return pixelOf(ellipse, longitude, -90.0 + step); });
    for (int latitude = -60; latitude <= 60; latitude += 30)
        line([&](int step) { return pixelOf(ellipse, -179.999 + step * 359.998 / 180, latitude); });

    // Objects in the order written, each in its datafile colour.
    const double radius = dotRadius(ellipse);
    painter.setPen(Qt::NoPen);
    // Drawn in list order, so a later object covers an earlier one; objectAt relies on this order.
    for (const SkyObject& object : m_data.objects) {
        painter.setBrush(displayColor(object.color));
        painter.drawEllipse(pixelOf(ellipse, object.longitude, object.latitude), radius, radius);
    }

    // The labels over the dots.
    const bool hours = m_data.system == CoordinateSystem::Equatorial;
    // Every 2 h where the labels have room, else every 4 h.
    const int labelStep = ellipse.width() / 12 >= 2.5 * textSize ? 30 : 60;
    for (int longitude = 0; longitude < 360; longitude += labelStep) {
        const QString text =
            hours ? QStringLiteral("%1h").arg(longitude / 15) : QStringLiteral("%1°").arg(longitude);
        const QPointF at = pixelOf(ellipse, longitude == 180 ? 179.9 : longitude, 0);
        drawWithHalo(painter, QRectF(at.x() - 3 * textSize, at.y() + 2, 6 * textSize, 1.4 * textSize),
                     Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (int latitude = -60; latitude <= 60; latitude += 30) {
        // The equator is skipped because the longitude labels already sit along it.
        if (latitude == 0)
            continue;
        const QPointF at = pixelOf(ellipse, 0, latitude);
        drawWithHalo(painter, QRectF(at.x() + 3, at.y() - textSize, 5 * textSize, 1.4 * textSize),
                     Qt::AlignLeft, QStringLiteral("%1%2°").arg(latitude > 0 ? u"+" : u"").arg(latitude));
    }
    drawWithHalo(painter, QRectF(textSize, textSize * 0.5, ellipse.width(), 1.6 * textSize), Qt::AlignLeft,
                 systemTitle(m_data.system));
}

void SkyMap::paintSummary(QPainter& painter, const QRectF& area, double textSize, const QString& status) const
{
    painter.setPen(kText);
    const double lineHeight = textSize * 1.5;
    double y = area.top();
    // Draws one line of text in the given colour, kText by default, and moves y down one line
    // height.
    const auto write = [&](const QString& text, const QColor& color = kText) {
        painter.setPen(color);
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        y += lineHeight;
    };
    const SkySummary& s = m_summary;
    write(QStringLiteral("Objects written: %1").arg(s.objects));
    // median, minimum and maximum are set together whenever there is an object.
    if (s.median) {
        write(QStringLiteral("Distance (%1):").arg(m_data.distanceUnit));
        write(QStringLiteral("  minimum %1").arg(formatted(*s.minimum, 2)));
        write(QStringLiteral("  median %1").arg(formatted(*s.median, 2)));
        write(QStringLiteral("  maximum %1").arg(formatted(*s.maximum, 2)));
    }
    // Objects per decade of distance: a logarithmic axis.
    if (!s.perDecade.empty()) {
        const double height = lineHeight * 4;
        const int most = *std::max_element(s.perDecade.begin(), s.perDecade.end());
        // A bar as wide as its label where there is room; where there is not,
        // labels go under every second or third bar.
        double widestLabel = 0;
        for (std::size_t i = 0; i < s.perDecade.size(); ++i)
            widestLabel =
                std::max<double>(widestLabel, painter.fontMetrics().horizontalAdvance(decadeLabel(
                                                  s.firstDecade + static_cast<int>(i), m_data.distanceUnit)));
        // With 5 decades, a 260-pixel area, text size 10 and a widest label of 60, bars are
        // min(52, 65) = 52 wide and labelStep is ceil(65 / 52) = 2, so every second bar gets a
        // label two bars wide.
        const double barWidth = std::min(area.width() / static_cast<double>(s.perDecade.size()),
                                         std::max(4 * textSize, widestLabel + textSize / 2));
        const std::size_t labelStep =
            static_cast<std::size_t>(std::ceil((widestLabel + textSize / 2) / barWidth));
        for (std::size_t i = 0; i < s.perDecade.size(); ++i) {
            // Heights are relative to the largest count: counts 2 and 8 give bars a quarter and
            // all of four lines high.
            const double bar = height * s.perDecade[i] / std::max(most, 1);
            const QRectF column(area.left() + i * barWidth, y + height - bar, barWidth * 0.8, bar);
            painter.fillRect(column, QColor(0x6c, 0x8c, 0xd5));
            painter.setPen(kText);
            if (i % labelStep == 0)
                painter.drawText(QRectF(column.left(), y + height, barWidth * labelStep, lineHeight),
                                 Qt::AlignLeft,
                                 decadeLabel(s.firstDecade + static_cast<int>(i), m_data.distanceUnit));
        }
        y += height + lineHeight * 1.2;
    }
    if (s.notPositive > 0) {
        QRectF used;
        painter.setPen(kText);
        // The rectangle actually used by the wrapped text tells how far to move y.
        painter.drawText(
            QRectF(area.left(), y, area.width(), lineHeight * 2), Qt::TextWordWrap,
            QStringLiteral("%1 with a distance of 0 or less (not on the axis)").arg(s.notPositive), &used);
        y += used.height() + lineHeight * 0.3;
    }
    y += lineHeight * 0.3;
    write(QStringLiteral("Objects per colour:"));
    for (const auto& [color, count] : s.perColor) {
        painter.setBrush(displayColor(color));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(area.left() + textSize * 0.6, y + lineHeight / 2), textSize * 0.4,
                            textSize * 0.4);
        painter.setPen(kText);
        painter.drawText(
            QRectF(area.left() + textSize * 1.5, y, area.width(), lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1: %2").arg(color.isEmpty() ? QStringLiteral("(no colour)") : color).arg(count));
        y += lineHeight;
        // Colours stop being listed once fewer than four lines remain, keeping room for the notes
        // and the status.
        if (y > area.bottom() - 4 * lineHeight)
            break;
    }
    y += lineHeight * 0.3;
    for (const QString& note : s.notes) {
        painter.setPen(QColor(0xff, 0xb3, 0x47));
        const QRectF box(area.left(), y, area.width(), lineHeight * 3);
        QRectF used;
        painter.drawText(box, Qt::TextWordWrap, note, &used);
        y += used.height() + lineHeight * 0.3;
    }
    if (!status.isEmpty()) {
        painter.setPen(QColor(0xff, 0x70, 0x70));
        // The status is pinned to the last two lines of the area, wherever the other text ended.
        painter.drawText(QRectF(area.left(), area.bottom() - lineHeight * 2, area.width(), lineHeight * 2),
                         Qt::TextWordWrap, status);
    }
}

std::optional<std::size_t> SkyMap::objectAt(const QRectF& area, QPointF point) const
{
    const QRectF ellipse = ellipseRect(area);
    // Only dots within 2 pixels of their edge are hit. Squared distances are compared, so no
    // square root is needed.
    const double reach = dotRadius(ellipse) + 2;
    std::optional<std::size_t> found;
    double nearest = reach * reach;
    // The last drawn is on top, so it wins a tie.
    for (std::size_t i = 0; i < m_data.objects.size(); ++i) {
        const QPointF at = pixelOf(ellipse, m_data.objects[i].longitude, m_data.objects[i].latitude);
        const double distance = QPointF::dotProduct(at - point, at - point);
        // "<=" lets a later object win a tie, matching the one drawn on top.
        if (distance <= nearest) {
            nearest = distance;
            found = i;
        }
    }
    return found;
}

QString SkyMap::describe(std::size_t index) const
{
    // index must be below the number of objects, as one returned by objectAt is; it is not checked
    // here.
    const SkyObject& object = m_data.objects[index];
    const bool equatorial = m_data.system == CoordinateSystem::Equatorial;
    // The datafile writes right ascension in hours.
    return QStringLiteral("%1\n%2 %3, %4 %5°\nDistance %6 %7\nColour %8")
        .arg(object.name.trimmed(), equatorial ? u"RA" : u"longitude",
             object.firstText + (equatorial ? QStringLiteral(" h") : QStringLiteral("°")),
             equatorial ? u"Dec" : u"latitude", object.secondText, object.distanceText, m_data.distanceUnit,
             object.color.isEmpty() ? QStringLiteral("(none)") : object.color);
}

} // namespace astrolathe
