#include "cli/Batch.h"
#include "cli/ModulePictures.h"

#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

int main(int argc, char* argv[])
{
    // Standard error holds the program's own messages only: Qt's notes (a
    // missing runtime folder, say) are dropped; a fatal one, which ends the
    // program, is kept so that the end is not silent.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // An application object only to read the arguments as Qt does on every
    // system (the whole Unicode command line on Windows) and to find the
    // program. The run needs none, and drawing a picture makes the
    // QGuiApplication it needs, which cannot stand beside another one.
    QStringList args;
    QString programFolder;
    {
        const QCoreApplication app(argc, argv);
        args = QCoreApplication::arguments().mid(1);
        programFolder = QCoreApplication::applicationDirPath();
    }
    astrolathe::ModulePictures pictures(programFolder);
    QTextStream out(stdout);
    QTextStream err(stderr);
#ifdef Q_OS_UNIX
    const bool outIsTerminal = isatty(STDOUT_FILENO) != 0;
#else
    const bool outIsTerminal = false;
#endif
    return astrolathe::runBatch(args, out, err, pictures, outIsTerminal);
}
