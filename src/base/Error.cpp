/*
 * Appends the error box's full stop; an empty message becomes "." alone.
 */
#include "base/Error.h"

namespace astrolathe {

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

} // namespace astrolathe
