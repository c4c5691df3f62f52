#pragma once

#include "convert/NumberFormat.h"
#include "import/ObjectTable.h"
#include "settings/SettingsModel.h"

#include <optional>

namespace astrolathe {

// The value ranges of "Objects to keep": the float value and the distance
// (in the unit of the datafile's distances), both ends included; an empty box
// is no limit.
struct KeepRange {
    std::optional<double> low;
    std::optional<double> high;

    bool isSet() const { return low || high; }
    bool holds(double value) const { return (!low || *low <= value) && (!high || value <= *high); }
    // "0 to 100", "from 2", "up to 6.5", as the boxes hold them.
    QString text(const QString& lowText, const QString& highText) const;
};

struct KeepRanges {
    KeepRange floatValue;
    KeepRange distance;

    // An object without a float value lies outside a float range that has a limit.
    bool floatValueHolds(const ObjectEntry& entry) const
    {
        return !floatValue.isSet() || (!entry.FloatVBlank && floatValue.holds(entry.FloatV));
    }
};

// The ranges of the model. Fails like any other bad number in a box, naming
// the box, also for an infinite or not-a-number limit.
KeepRanges keepRanges(const SettingsModel& model, const NumberFormat& format);

} // namespace astrolathe
