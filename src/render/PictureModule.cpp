// The picture module's entry points (see PictureModuleApi.h).

#include "render/PictureModuleApi.h"

#include "base/Error.h"
#include "base/Version.h"
#include "render/SkyMapPng.h"
#include "render/View3DPng.h"
#include "run/Failure.h"

#include <QGuiApplication>

#include <optional>
#include <type_traits>

namespace astrolathe {
namespace {

// Drawing text needs a QGuiApplication. A program without any application
// object (the batch program) gets one while it draws, always on the offscreen
// platform: no display is needed or used, whatever QT_QPA_PLATFORM says.
class GuiApplicationScope {
public:
    GuiApplicationScope()
    {
        if (QCoreApplication::instance() == nullptr)
            m_application.emplace(m_argc, m_argv);
        else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            throw Error(
                QStringLiteral("Pictures cannot be drawn beside an application object without QtGui"));
    }

private:
    // The application keeps these and takes "-platform offscreen" out of them.
    char m_program[18] = "astrolathe-import";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_program, m_platformOption, m_platform, nullptr};
    int m_argc = 3;
    std::optional<QGuiApplication> m_application;
};

// An entry point's work: `draw` with a QGuiApplication, its failure told in `error`.
bool drawPng(QByteArray (*draw)(const ImportResult&), const ImportResult& result, QByteArray& png,
             QString& error)
{
    const std::optional<Failure> failure = catchFailure([&] {
        const GuiApplicationScope application;
        png = draw(result);
    });
    if (failure)
        error = failure->text;
    return !failure;
}

} // namespace
} // namespace astrolathe

extern "C" Q_DECL_EXPORT const char* astrolathe_picture_module_version()
{
    return kAstrolatheVersion;
}

extern "C" Q_DECL_EXPORT bool astrolathe_sky_map_png(const astrolathe::ImportResult& result, QByteArray& png,
                                                     QString& error)
{
    return astrolathe::drawPng(astrolathe::skyMapPng, result, png, error);
}

extern "C" Q_DECL_EXPORT bool astrolathe_view_3d_png(const astrolathe::ImportResult& result, QByteArray& png,
                                                     QString& error)
{
    return astrolathe::drawPng(astrolathe::view3DPng, result, png, error);
}

static_assert(std::is_same_v<decltype(&astrolathe_picture_module_version), astrolathe::PictureModuleVersion>);
static_assert(std::is_same_v<decltype(&astrolathe_sky_map_png), astrolathe::PngDrawer>);
static_assert(std::is_same_v<decltype(&astrolathe_view_3d_png), astrolathe::PngDrawer>);
