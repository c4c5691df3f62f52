#include "run/TableChoice.h"

#include "base/Error.h"
#include "run/DescriptionFile.h"

#include <QDir>
#include <QFileInfo>

namespace astrolathe {

void chooseTable(SettingsModel& model, const QString& path)
{
    const QFileInfo table(path);
    if (!table.isFile())
        throw Error(QStringLiteral("File does not exist."));
    if (!QDir::setCurrent(table.absolutePath()))
        throw Error(QStringLiteral("Cannot change to the folder \"%1\".")
                        .arg(QDir::toNativeSeparators(table.absolutePath())));
    model.setText(setting("Ed_EnterInputFile"), table.fileName());
    ReadDataFileDescription(model);
}

} // namespace astrolathe
