/*
 * Gives the system of the first checked input-coordinate button; both equatorial buttons give
 * Equatorial, and so does none checked.
 */
#include "convert/CoordinateSystem.h"

namespace astrolathe {

CoordinateSystem coordinateSystem(const SettingsModel& model)
{
    for (const CoordinateButton& button : kCoordinateButtons) {
        if (model.isChecked(button.button))
            return button.system;
    }
    return CoordinateSystem::Equatorial;
}

} // namespace astrolathe
