/*
 * Applies one setting's text according to its kind, and finds a combo entry from a colour name or
 * an index.
 */
#include "run/SettingText.h"

#include "convert/NumberText.h"

namespace astrolathe {

void applySettingText(SettingsModel& model, SettingId id, const QString& text)
{
    switch (definition(id).kind) {
    case SettingKind::Edit:
        model.setText(id, text);
        break;
    case SettingKind::Radio:
    case SettingKind::Check:
        // Only exactly "true" checks; "True" or "1" unchecks.
        model.setChecked(id, text == u"true");
        break;
    case SettingKind::Combo:
        model.setIndex(id, toInteger(text));
        break;
    }
}

std::optional<int> choiceIndexOf(SettingId id, const QString& text)
{
    const SettingDef& def = definition(id);
    // Names are tried only when choiceByName is set; otherwise the loop ends at once.
    for (std::size_t i = 0; def.choiceByName && i < def.choices.size(); ++i) {
        if (text == toQString(def.choices[i]))
            return static_cast<int>(i);
    }
    const std::optional<int> index = parseInteger(text);
    // Example: "19" is a valid index among the 20 colours, but "20" is not; CBx_KeepWhenMore
    // accepts 0 to 4.
    if (index && *index >= 0 && *index < static_cast<int>(def.choices.size()))
        return index;
    return std::nullopt;
}

} // namespace astrolathe
