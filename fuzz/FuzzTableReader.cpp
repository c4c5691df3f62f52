// Decoding and splitting a table: any bytes end in lines or the encoding
// error, never in a crash; a line never holds a break.

#include "base/Error.h"
#include "base/TextFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    astrolathe::LineReader reader(buffer);
    try {
        do {
            const QString line = reader.readLine();
            if (line.contains(u'\n') || line.contains(u'\r'))
                std::abort();
        } while (!reader.atEnd());
    } catch (const astrolathe::Error& error) {
        if (error.message() != astrolathe::invalidEncodingMessage())
            std::abort();
    }
    return 0;
}
