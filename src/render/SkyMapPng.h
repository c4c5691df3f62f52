#pragma once

#include "run/ImportRun.h"

#include <QByteArray>
#include <QSize>

class QImage;

namespace astrolathe {

// The size of the sky map the batch program writes.
inline constexpr QSize kSkyMapFileSize(1600, 900);

// The sky map and summary of a run as the bytes of a PNG file of
// kSkyMapFileSize. Fails as encodePng() does.
QByteArray skyMapPng(const ImportResult& result);

// The bytes of `image` as a PNG file. Fails with "Cannot encode the picture
// as PNG: <reason>" when it cannot be encoded (an empty image, for one), so
// that no empty file is ever written in its place.
QByteArray encodePng(const QImage& image);

} // namespace astrolathe
