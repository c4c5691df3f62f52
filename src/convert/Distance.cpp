#include "convert/Distance.h"

#include "base/Error.h"
#include "convert/NumberText.h"

#include <cmath>

#include <array>
#include <functional>
#include <utility>

namespace astrolathe {

namespace {

// A divisor of the distances (h, or the Hubble constant of a redshift) that is
// zero or not finite would write INF or NAN: it fails, naming its box.
double divisor(const SettingsModel& model, SettingId id, const QString& box, const QString& failure,
               const std::function<double(const QString&)>& toValue)
{
    return convertSetting(box, model.text(id), [&](const QString& text) {
        const double value = toValue(text);
        if (value == 0 || !std::isfinite(value))
            throw Error(failure.arg(text, value == 0 ? u"zero" : u"not a finite number"));
        return value;
    });
}

} // namespace

double ConvertDistance(double distance, const SettingsModel& model, const NumberFormat& format)
{
    double d = distance;
    if (const std::optional<double> scale = parallaxScale(model))
        d = *scale / d;
    if (model.isChecked(setting("ChBx_DimensionlessHParameter")))
        d = d / divisor(model, setting("Ed_DimensionlessHParameter"), QStringLiteral("the box \"h value =\""),
                        QStringLiteral("The h value '%1' is %2: the distances cannot be divided by it"),
                        [&format](const QString& text) { return toNumber(text, format); });
    if (model.isChecked(setting("RB_DistU_z"))) {
        const double hubbleConstant = divisor(
            model, setting("Ed_HubbleConstant"), QStringLiteral("the box \"Hubble Constant (km/s/Mpc):\""),
            QStringLiteral("The Hubble Constant '%1' is %2: a redshift cannot be turned into a distance "
                           "with it"),
            [&format](const QString& text) { return toDouble(text, format); });
        d = (d * kSpeedOfLightKmPerS) / hubbleConstant;
    }
    return d;
}

std::optional<double> parallaxScale(const SettingsModel& model)
{
    if (model.isChecked(setting("RB_DistU_mas")))
        return 1000.0;
    if (model.isChecked(setting("RB_DistU_arcsec")))
        return 1.0;
    return std::nullopt;
}

QString DistanceUnitText(const SettingsModel& model)
{
    static constexpr std::array<std::pair<SettingId, const char16_t*>, 12> units = {{
        {setting("RB_DistU_ly"), u"ly"},
        {setting("RB_DistU_kly"), u"kly"},
        {setting("RB_DistU_Mly"), u"Mly"},
        {setting("RB_DistU_Gly"), u"Gly"},
        {setting("RB_DistU_pc"), u"pc"},
        {setting("RB_DistU_kpc"), u"kpc"},
        {setting("RB_DistU_Mpc"), u"Mpc"},
        {setting("RB_DistU_Gpc"), u"Gpc"},
        {setting("RB_DistU_AU"), u"AU"},
        {setting("RB_DistU_z"), u"Mpc"},
        {setting("RB_DistU_mas"), u"pc"},
        {setting("RB_DistU_arcsec"), u"pc"},
    }};
    for (const auto& [button, unit] : units) {
        if (model.isChecked(button))
            return QString::fromUtf16(unit);
    }
    return QStringLiteral("ly");
}

} // namespace astrolathe
