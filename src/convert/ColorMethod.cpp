/*
 * Picks the method of the first checked Color Spheres button in table order, or none when no
 * button is checked.
 */
#include "convert/ColorMethod.h"

namespace astrolathe {

std::optional<ColorMethod> colorMethod(const SettingsModel& model)
{
    for (const ColorMethodButton& button : kColorMethodButtons) {
        if (model.isChecked(button.button))
            return button.method;
    }
    return std::nullopt;
}

} // namespace astrolathe
