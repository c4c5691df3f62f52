#include "convert/Distance.h"

#include "base/Error.h"
#include "convert/NumberText.h"

#include <cmath>

#include <functional>

namespace astrolathe {

namespace {

// A divisor of the distances (h, or the Hubble constant of a redshift) that is
// zero or not finite would write INF or NAN, and a negative one negative
// distances: it fails, naming its box.
double divisor(const SettingsModel& model, SettingId id, const QString& box, const QString& failure,
               const std::function<double(const QString&)>& toValue)
{
    return convertSetting(box, model.text(id), [&](const QString& text) {
        const double value = toValue(text);
        if (!(value > 0) || !std::isfinite(value))
            throw Error(failure.arg(text, value == 0  ? u"zero"
                                          : value < 0 ? u"negative"
                                                      : u"not a finite number"));
        return value;
    });
}

// The checked unit; none when the group is left with none checked.
const DistanceUnit* checkedDistanceUnit(const SettingsModel& model)
{
    for (const DistanceUnit& unit : kDistanceUnits) {
        if (model.isChecked(unit.button))
            return &unit;
    }
    return nullptr;
}

} // namespace

double ConvertDistance(double distance, const SettingsModel& model, const NumberFormat& format)
{
    const DistanceUnit* unit = checkedDistanceUnit(model);
    double d = distance;
    if (unit && unit->input == DistanceInput::Parallax)
        d = unit->parallaxScale / d;
    if (model.isChecked(setting("ChBx_DimensionlessHParameter")))
        d = d / divisor(model, setting("Ed_DimensionlessHParameter"), QStringLiteral("the box \"h value =\""),
                        QStringLiteral("The h value '%1' is %2: the distances cannot be divided by it"),
                        [&format](const QString& text) { return toNumber(text, format); });
    if (unit && unit->input == DistanceInput::Redshift) {
        const double hubbleConstant = divisor(
            model, setting("Ed_HubbleConstant"), QStringLiteral("the box \"Hubble Constant (km/s/Mpc):\""),
            QStringLiteral("The Hubble Constant '%1' is %2: a redshift cannot be turned into a distance "
                           "with it"),
            [&format](const QString& text) { return toDouble(text, format); });
        d = (d * kSpeedOfLightKmPerS) / hubbleConstant;
    }
    return d;
}

bool readsParallax(const SettingsModel& model)
{
    const DistanceUnit* unit = checkedDistanceUnit(model);
    return unit && unit->input == DistanceInput::Parallax;
}

QString DistanceUnitText(const SettingsModel& model)
{
    const DistanceUnit* unit = checkedDistanceUnit(model);
    return toQString((unit ? *unit : kDefaultDistanceUnit).datafileUnit);
}

} // namespace astrolathe
