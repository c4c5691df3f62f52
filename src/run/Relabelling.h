#pragma once

#include "settings/SettingsModel.h"

namespace astrolathe {

// Hangs the relabelling handlers on the model's radio buttons: the coordinate
// rows follow the coordinate system and the distance row the unit (each acting
// only when its own button is checked after the change), and the custom colour
// table's titles follow the two custom methods (acting on every change, so
// leaving a custom method writes its own titles again). Both front ends
// install them, so a failure's place names a row as the window shows it.
void installRelabelling(SettingsModel& model);

} // namespace astrolathe
