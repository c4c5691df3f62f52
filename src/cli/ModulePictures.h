#pragma once

#include "cli/Pictures.h"

#include <QString>

#include <memory>

class QLibrary;

namespace astrolathe {

// The pictures drawn by the picture module that belongs to the program in
// `programFolder` (see render/PictureModuleApi.h). The module is loaded the
// first time a picture is asked for, never before. Fails with "Cannot load the
// picture module: <reason>" when it is missing, broken or of another version.
class ModulePictures final : public Pictures {
public:
    explicit ModulePictures(const QString& programFolder);
    ~ModulePictures() override;

    QByteArray skyMapPng(const ImportResult& result) override;
    QByteArray view3DPng(const ImportResult& result) override;

private:
    // Loads the module when it is not loaded yet and finds `symbol` in it.
    QFunctionPointer entry(const char* symbol);
    // The picture that the module's drawer `symbol` draws.
    QByteArray png(const char* symbol, const ImportResult& result);

    QString m_path;
    // Made only when a picture is asked for: even an unloaded QLibrary reads
    // Qt's logging rules when it goes.
    std::unique_ptr<QLibrary> m_module;
};

} // namespace astrolathe
