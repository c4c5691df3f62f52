// The integer and number rules on any text: they never crash, an accepted
// integer prints back to the same value, and an accepted plain decimal agrees
// with a correctly rounding conversion.

#include "convert/NumberText.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace astrolathe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<int> integer = parseInteger(text)) {
        const QString trimmed = text.trimmed();
        if (!trimmed.contains(u'$') && !trimmed.contains(u'x') && !trimmed.contains(u'X')) {
            bool ok = false;
            if (trimmed.toLongLong(&ok) != *integer || !ok)
                std::abort();
        }
    }
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const std::optional<double> number = parseNumber(text, NumberFormat(separator));
        if (!number || std::isnan(*number) || std::isinf(*number))
            continue;
        std::string ascii = text.trimmed().toStdString();
        if (separator == u',') {
            for (char& c : ascii)
                c = c == ',' ? '.' : c;
        }
        if (!ascii.empty() && ascii.front() == '+')
            ascii.erase(0, 1);
        double expected = 0;
        const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
        if (error == std::errc() && end == ascii.data() + ascii.size() && expected != *number)
            std::abort();
    }
    return 0;
}
