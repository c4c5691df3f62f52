/*
 * Draws the batch pictures through a shared library whose path is fixed at construction and which
 * is loaded on the first request, never earlier. entry loads it, checks that its version function
 * returns the program's own version text, and resolves the named drawer. png calls that drawer and
 * turns a false return into an Error with the drawer's message. A load or version failure leaves
 * m_module empty, so the next picture tries again.
 */
#include "cli/ModulePictures.h"

#include "base/Error.h"
#include "base/Version.h"
#include "render/PictureModuleApi.h"

#include <QDir>
#include <QLibrary>

namespace astrolathe {

namespace {

Error cannotLoad(const QString& reason)
{
    return Error(QStringLiteral("Cannot load the picture module: %1").arg(reason));
}

} // namespace

ModulePictures::ModulePictures(const QString& programFolder)
    : m_path(QDir::cleanPath(programFolder + u'/' + QString::fromUtf16(kPictureModuleFromProgram)))
{}

ModulePictures::~ModulePictures() = default;

QFunctionPointer ModulePictures::entry(const char* symbol)
{
    if (m_module == nullptr) {
        auto module = std::make_unique<QLibrary>(m_path);
        if (!module->load())
            throw cannotLoad(module->errorString());
        const auto version =
            reinterpret_cast<PictureModuleVersion>(module->resolve(kPictureModuleVersionSymbol));
        if (version == nullptr)
            throw cannotLoad(module->errorString());
        if (qstrcmp(version(), kAstrolatheVersion) != 0) {
            // The message is built before unload() so that it can still quote the module's file
            // name and version.
            const Error error =
                cannotLoad(QStringLiteral("\"%1\" belongs to version %2, the program is version %3")
                               .arg(QDir::toNativeSeparators(module->fileName()),
                                    QString::fromUtf8(version()), QLatin1StringView(kAstrolatheVersion)));
            module->unload();
            throw error;
        }
        // Stored only once the version matches, so later calls go straight to resolving the
        // symbol.
        m_module = std::move(module);
    }
    const QFunctionPointer function = m_module->resolve(symbol);
    if (function == nullptr)
        throw cannotLoad(m_module->errorString());
    return function;
}

QByteArray ModulePictures::skyMapPng(const ImportResult& result)
{
    return png(kSkyMapPngSymbol, result);
}

QByteArray ModulePictures::view3DPng(const ImportResult& result)
{
    return png(kView3DPngSymbol, result);
}

QByteArray ModulePictures::png(const char* symbol, const ImportResult& result)
{
    const auto draw = reinterpret_cast<PngDrawer>(entry(symbol));
    QByteArray png;
    QString error;
    if (!draw(result, png, error))
        throw Error(error);
    return png;
}

} // namespace astrolathe
