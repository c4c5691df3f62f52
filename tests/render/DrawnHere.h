#pragma once

#include "cli/Pictures.h"
#include "render/SkyMapPng.h"
#include "render/View3DPng.h"

namespace astrolathe::test {

// The batch program's pictures drawn in this process, by the renderer the test links.
class DrawnHere final : public Pictures {
public:
    QByteArray skyMapPng(const ImportResult& result) override { return astrolathe::skyMapPng(result); }
    QByteArray view3DPng(const ImportResult& result) override { return astrolathe::view3DPng(result); }
};

} // namespace astrolathe::test
