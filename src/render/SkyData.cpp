/*
 * Turns one import run into the objects the sky map draws and the figures printed beside it.
 * skyDataOf copies each object, turns equatorial right ascension from hours into degrees for
 * plotting and formats the coordinates and distance once into the texts the map shows. summarize
 * sorts the distances for the extremes and median, counts positive distances per power of ten,
 * counts objects per colour in legend order and adds a note when every object shares its position
 * or distance. displayColor looks a colour name up in a table built on its first call.
 */
#include "render/SkyData.h"

#include "convert/FormatFixed.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace astrolathe {

namespace {

// Right ascension is written in hours; the map draws degrees (15 per hour).
constexpr double kDegreesPerHour = 15.0;

} // namespace

SkyData skyDataOf(const ImportResult& result)
{
    SkyData data{{}, result.coordinateSystem, result.distanceUnit, result.legendColors};
    // Only equatorial right ascension is in hours; galactic and supergalactic longitudes pass
    // through as degrees. RA 6.5 plots at 97.5°, while its text keeps the hours value with 4
    // decimals.
    const bool hours = result.coordinateSystem == CoordinateSystem::Equatorial;
    const NumberFormat format;
    data.objects.reserve(result.objects.size());
    for (const ObjectEntry& entry : result.objects) {
        data.objects.push_back({entry.Name, hours ? entry.RA * kDegreesPerHour : entry.RA, entry.Dec,
                                entry.Dist, entry.Color, FormatFixed(entry.RA, 4, format),
                                FormatFixed(entry.Dec, 4, format), FormatFixed(entry.Dist, 2, format)});
    }
    return data;
}

SkySummary summarize(const SkyData& data)
{
    SkySummary summary;
    summary.objects = static_cast<int>(data.objects.size());
    // With no objects, minimum, median and maximum stay empty, and the map leaves out its distance
    // lines.
    if (data.objects.empty())
        return summary;

    std::vector<double> distances;
    for (const SkyObject& object : data.objects)
        distances.push_back(object.distance);
    std::sort(distances.begin(), distances.end());
    summary.minimum = distances.front();
    summary.maximum = distances.back();
    // Four sorted distances 1, 2, 4, 8 give middle 2 and median 2/2 + 4/2 = 3; three distances 1,
    // 2, 4 give the middle one, 2.
    const std::size_t middle = distances.size() / 2;
    summary.median =
        // Halves first: two distances near the largest double would overflow their sum.
        distances.size() % 2 ? distances[middle] : distances[middle - 1] / 2 + distances[middle] / 2;

    // Filtered from the sorted list, so positive stays ascending: its front and back bound the
    // decades.
    std::vector<double> positive;
    for (double d : distances) {
        if (d > 0)
            positive.push_back(d);
        else
            ++summary.notPositive;
    }
    if (!positive.empty()) {
        // Positive distances 0.5, 3, 40 and 1200 give firstDecade -1 and lastDecade 3, so five
        // counters; 40 lands in index floor(1.6) + 1 = 2.
        summary.firstDecade = static_cast<int>(std::floor(std::log10(positive.front())));
        const int lastDecade = static_cast<int>(std::floor(std::log10(positive.back())));
        summary.perDecade.assign(static_cast<std::size_t>(lastDecade - summary.firstDecade + 1), 0);
        for (double d : positive)
            ++summary.perDecade[static_cast<std::size_t>(static_cast<int>(std::floor(std::log10(d))) -
                                                         summary.firstDecade)];
    }

    QHash<QString, int> counts;
    // Legend colours keep their order; a colour missing from the legend is appended once, the
    // first time it is seen, and a legend colour that no object uses is dropped by the loop below.
    QStringList order = data.legendColors;
    for (const SkyObject& object : data.objects) {
        if (!counts.contains(object.color) && !order.contains(object.color))
            order.append(object.color);
        ++counts[object.color];
    }
    for (const QString& color : order) {
        if (counts.value(color) > 0)
            summary.perColor.emplace_back(color, counts.value(color));
    }

    // A range that points at the wrong column gives every object one value.
    if (data.objects.size() > 1) {
        // Compares every object's value, picked by the given lambda, with the first object's; a
        // single object would trivially match, so this runs only for two or more.
        const auto allSame = [&data](auto value) {
            return std::all_of(data.objects.begin(), data.objects.end(),
                               [&](const SkyObject& o) { return value(o) == value(data.objects.front()); });
        };
        if (allSame([](const SkyObject& o) { return std::pair(o.longitude, o.latitude); }))
            summary.notes.append(QStringLiteral("Every object has the same coordinates: does a column range "
                                                "point at the wrong columns?"));
        if (allSame([](const SkyObject& o) { return o.distance; }))
            summary.notes.append(
                data.objects.front().distance == 0
                    ? QStringLiteral("No object has a distance (all are 0): is the distance "
                                     "range off, or pointing at the wrong columns?")
                    : QStringLiteral("Every object has the same distance: does the distance range "
                                     "point at the wrong columns?"));
    }
    return summary;
}

QColor displayColor(const QString& name)
{
    // A function-local static is initialised once, even with concurrent first calls. A name absent
    // from the table, the empty name included, gets kNoColorRgb.
    static const QHash<QString, QRgb> colors = [] {
        QHash<QString, QRgb> byName;
        for (const NamedColor& color : kColors)
            byName.insert(toQString(color.name), color.rgb);
        return byName;
    }();
    return QColor::fromRgb(colors.value(name, kNoColorRgb));
}

} // namespace astrolathe
