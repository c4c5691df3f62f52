/*
 * Starts the import window: it sets the application's identity, reads the command line, shows the
 * main window and, when a table is named, opens it before the event loop begins.
 */
#include "app/MainWindow.h"
#include "base/Version.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Astrolathe"));
    QApplication::setApplicationName(QStringLiteral("astrolathe-import-gui"));
    QApplication::setApplicationVersion(QString::fromLatin1(kAstrolatheVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.astrolathe.PlainTextImport"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The window of the Astrolathe plain text table import utility."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("TABLE"),
                                 QStringLiteral("A table to open, as if chosen with \"Enter Plain Text "
                                                "Table File\"."),
                                 QStringLiteral("[TABLE]"));
    // process() handles --help and --version by printing and exiting, so the window is only built
    // for a normal start.
    parser.process(app);

    astrolathe::MainWindow window;
    window.show();
    // Only the first positional argument is opened; any further ones are ignored.
    if (!parser.positionalArguments().isEmpty())
        window.openTable(parser.positionalArguments().front());
    return app.exec();
}
