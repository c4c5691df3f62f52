// Loading a data description file of any bytes: it loads, or stops with the
// encoding or the integer message, never with anything else.

#include "base/Error.h"
#include "description/DataFileDescription.h"
#include "run/DescriptionFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace astrolathe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SettingsModel model;
    try {
        applyDescriptionLines(readDescriptionLines(buffer), model);
    } catch (const Error& error) {
        if (error.message() != invalidEncodingMessage() &&
            !error.message().endsWith(u"is not a valid integer value"))
            std::abort();
    }
    return 0;
}
