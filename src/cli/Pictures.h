#pragma once

#include "run/ImportRun.h"

#include <QByteArray>

namespace astrolathe {

// Where the batch program's pictures come from: the program has them drawn by
// the picture module, loaded only when a picture is asked for (ModulePictures);
// a test may draw them in its own process.
class Pictures {
public:
    virtual ~Pictures() = default;

    // The sky map and summary of a run as the bytes of a PNG file. Fails with
    // an Error when it cannot be drawn.
    virtual QByteArray skyMapPng(const ImportResult& result) = 0;
    // The default 3D view and summary of a run, the same way.
    virtual QByteArray view3DPng(const ImportResult& result) = 0;
};

} // namespace astrolathe
