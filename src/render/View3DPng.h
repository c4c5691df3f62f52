#pragma once

#include "run/ImportRun.h"

#include <QByteArray>
#include <QSize>

namespace astrolathe {

// The size of the 3D view the batch program writes.
inline constexpr QSize kView3DFileSize(1600, 900);

// The default view of a run and its summary as the bytes of a PNG file of
// kView3DFileSize. Fails as encodePng() does.
QByteArray view3DPng(const ImportResult& result);

} // namespace astrolathe
