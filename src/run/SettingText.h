#pragma once

#include "settings/SettingsModel.h"

#include <QString>

#include <optional>

namespace astrolathe {

// Sets one setting from its text, as a description file stores it and as the
// batch program's --set gives it: an edit box takes the text as it is; a radio
// button or check box is checked by exactly "true" and unchecked by anything
// else (a radio button by the group rule, so the change handlers run); a
// colour box takes a whole number. Fails with the integer message when a
// colour box's text is not a whole number; nothing changes then.
void applySettingText(SettingsModel& model, SettingId id, const QString& text);

// The entry of the colour list that a text names: a colour name as the list
// spells it ("Red", "Dark Gray") or a whole number from 0 to 19.
std::optional<int> colorIndexOf(const QString& text);

} // namespace astrolathe
