/*
 * Renders a run's sky map at kSkyMapFileSize and encodes it as PNG bytes in memory, throwing an
 * Error with the reason instead of returning partial bytes.
 */
#include "render/SkyMapPng.h"

#include "base/Error.h"
#include "render/SkyMap.h"

#include <QBuffer>
#include <QImageWriter>

namespace astrolathe {

QByteArray skyMapPng(const ImportResult& result)
{
    return encodePng(SkyMap(skyDataOf(result)).image(kSkyMapFileSize));
}

QByteArray encodePng(const QImage& image)
{
    const auto cannotEncode = [](const QString& reason) {
        return Error(QStringLiteral("Cannot encode the picture as PNG: %1").arg(reason));
    };
    // The buffer writes straight into png, so png holds the encoded bytes once write() returns.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        throw cannotEncode(buffer.errorString());
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw cannotEncode(writer.errorString());
    return png;
}

} // namespace astrolathe
