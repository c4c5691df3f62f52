#include "run/TableChoice.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "run/DescriptionFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace astrolathe {

namespace {

// True when nothing is at `path`, or only a folder. A path that cannot be
// reached (a folder without search permission, a name too long) is not
// "nothing": opening it then tells why.
bool nothingThere(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISDIR(info.st_mode);
#else
    return !QFileInfo::exists(path) || QFileInfo(path).isDir();
#endif
}

} // namespace

QStringList chooseTable(SettingsModel& model, TableFolder& folder, const QString& path)
{
    if (path.isEmpty() || nothingThere(path))
        throw Error(QStringLiteral("File does not exist."));
    // A FIFO, a device or a file that may not be read fails here, with the reason.
    openForReading(path);
    const QFileInfo table(path);
    if (table.fileName().contains(u'\n') || table.fileName().contains(u'\r'))
        throw Error(
            QStringLiteral("The file name \"%1\" contains a line break, which its description and its "
                           "datafile cannot hold; rename the file")
                .arg(QString(table.fileName())
                         .replace(u'\r', QStringLiteral("\\r"))
                         .replace(u'\n', QStringLiteral("\\n"))));
    folder = TableFolder(table.absolutePath());
    model.setText(setting("Ed_EnterInputFile"), table.fileName());
    return ReadDataFileDescription(model, folder);
}

} // namespace astrolathe
