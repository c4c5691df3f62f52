#pragma once

// What the sky map shows of one import run: the objects written, each with
// the texts the datafile holds for it, and the figures of the summary.

#include "convert/CoordinateSystem.h"
#include "run/ImportRun.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace astrolathe {

struct SkyObject {
    QString name;
    double longitude;  // degrees: right ascension (hours times 15), galactic or supergalactic longitude
    double latitude;   // degrees
    double distance;   // in the datafile's unit
    QString color;     // the datafile's colour name
    QString firstText; // the coordinates and distance as the datafile writes them
    QString secondText;
    QString distanceText;
};

struct SkyData {
    std::vector<SkyObject> objects;
    CoordinateSystem system = CoordinateSystem::Equatorial;
    QString distanceUnit;
    QStringList legendColors;
};

// The objects of a run as the datafile holds them (never re-parsed).
SkyData skyDataOf(const ImportResult& result);

// The figures beside the map.
struct SkySummary {
    int objects = 0;
    std::optional<double> minimum; // distances
    std::optional<double> median;
    std::optional<double> maximum;
    // Objects per decade of distance, from 10^firstDecade on, for distances > 0.
    int firstDecade = 0;
    std::vector<int> perDecade;
    int notPositive = 0; // distances of 0 or less, which a logarithmic axis cannot show
    // Objects per colour: the legend's colours in its order, then any other.
    std::vector<std::pair<QString, int>> perColor;
    QStringList notes; // "every object has the same coordinates", ...
};
SkySummary summarize(const SkyData& data);

// The display colour of a datafile colour name, from the colour-name table: a
// light grey for "Default" and for an object without colour.
QColor displayColor(const QString& name);

} // namespace astrolathe
