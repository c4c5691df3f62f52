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

// The entry of a combo box that a text names: a whole number from 0 to the
// last entry, or for a colour box a colour name as the list spells it
// ("Red", "Dark Gray").
std::optional<int> choiceIndexOf(SettingId id, const QString& text);

} // namespace astrolathe
