#include "convert/Distance.h"

#include "convert/NumberText.h"

#include <array>
#include <utility>

namespace astrolathe {

double ConvertDistance(double distance, const SettingsModel& model, const NumberFormat& format)
{
    double d = distance;
    if (model.isChecked(setting("ChBx_DimensionlessHParameter")))
        d = d / toNumber(model.text(setting("Ed_DimensionlessHParameter")), format);
    if (model.isChecked(setting("RB_DistU_z")))
        d = (d * kSpeedOfLightKmPerS) / toDouble(model.text(setting("Ed_HubbleConstant")), format);
    return d;
}

QString DistanceUnitText(const SettingsModel& model)
{
    static constexpr std::array<std::pair<SettingId, const char16_t*>, 10> units = {{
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
    }};
    for (const auto& [button, unit] : units) {
        if (model.isChecked(button))
            return QString::fromUtf16(unit);
    }
    return QStringLiteral("ly");
}

} // namespace astrolathe
