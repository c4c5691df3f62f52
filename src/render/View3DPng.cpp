/*
 * Draws a run's default 3D view at kView3DFileSize and returns it as PNG bytes.
 */
#include "render/View3DPng.h"

#include "render/SkyMapPng.h"
#include "render/View3D.h"

namespace astrolathe {

QByteArray view3DPng(const ImportResult& result)
{
    return encodePng(View3D(skyDataOf(result)).image(kView3DFileSize));
}

} // namespace astrolathe
