#include "convert/NumberFormat.h"

#include <QLocale>

namespace astrolathe {

NumberFormat NumberFormat::fromUserLocale()
{
    const QString point = QLocale::system().decimalPoint();
    // A locale whose separator is not one UTF-16 unit cannot be typed into our
    // number rule; such locales do not exist in practice, "." is the fallback.
    return NumberFormat(point.size() == 1 ? point.front() : QChar(u'.'));
}

} // namespace astrolathe
