#include "run/Relabelling.h"

#include "convert/CoordinateSystem.h"
#include "settings/DistanceUnits.h"

#include <array>

namespace astrolathe {

namespace {

constexpr std::array<LabelId, 6> kCoordinateLabels = {label("Lb_RAH"),  label("Lb_RAM"),  label("Lb_RAS"),
                                                      label("Lb_DecD"), label("Lb_DecM"), label("Lb_DecS")};

struct CustomTableTitles {
    SettingId button;
    const char16_t* low;
    const char16_t* high;
    const char16_t* title;
};

constexpr std::array<CustomTableTitles, 2> kCustomTableTitles = {{
    {setting("RB_CSph_CustomRange_FloatV"), u"Low", u"High", u"Enter Color and Float Value Range:"},
    {setting("RB_CSph_CustomRange_String1"), u"Value", u"Legend Name",
     u"Enter Color, String1 Value, and Description for Legend:"},
}};

} // namespace

void installRelabelling(SettingsModel& model)
{
    // The coordinate and distance handlers act only when their own button is
    // checked after the change.
    for (const CoordinateButton& system : kCoordinateButtons) {
        model.setChangeHandler(system.button, [&model, &system] {
            if (!model.isChecked(system.button))
                return;
            for (std::size_t i = 0; i < kCoordinateLabels.size(); ++i)
                model.setLabelText(kCoordinateLabels[i], toQString(system.rowTitles[i]));
        });
    }
    for (const DistanceUnit& unit : kDistanceUnits) {
        model.setChangeHandler(unit.button, [&model, &unit] {
            if (model.isChecked(unit.button))
                model.setLabelText(label("Lb_Dist"), toQString(unit.rowTitle));
        });
    }
    // The custom table's handlers act on every change, checked or unchecked,
    // so leaving a custom method writes its own titles again.
    for (const CustomTableTitles& titles : kCustomTableTitles) {
        model.setChangeHandler(titles.button, [&model, &titles] {
            model.setLabelText(label("Lb_CustomColor_RangeLow"), QString::fromUtf16(titles.low));
            model.setLabelText(label("Lb_CustomColor_RangeHigh"), QString::fromUtf16(titles.high));
            model.setLabelText(label("Lb_CustomColorTitle"), QString::fromUtf16(titles.title));
        });
    }
}

} // namespace astrolathe
