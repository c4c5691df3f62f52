#include "cli/Batch.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <string_view>

int main(int argc, char* argv[])
{
    // Standard error holds the program's own messages only: Qt's notes (a
    // missing runtime folder of the offscreen platform, say) are dropped.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Drawing the sky map needs fonts, which only a QGuiApplication brings; it
    // runs on Qt's offscreen platform, so no display is needed. Every other
    // run stays a plain core application.
    const bool drawsSkyMap = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        const std::string_view text(arg);
        return text.starts_with("--sky-map") || text.starts_with("-sky-map");
    });
    std::unique_ptr<QCoreApplication> app;
    if (drawsSkyMap) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return astrolathe::runBatch(QCoreApplication::arguments().mid(1), out, err);
}
