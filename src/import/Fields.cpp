/*
 * Gives a field's row caption: its label's current text, or its fixed caption.
 */
#include "import/Fields.h"

namespace astrolathe {

QString fieldCaption(const SettingsModel& model, const FieldDef& field)
{
    return field.captionLabel ? model.labelText(*field.captionLabel) : QString::fromLatin1(field.caption);
}

} // namespace astrolathe
