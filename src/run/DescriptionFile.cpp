#include "run/DescriptionFile.h"

#include "base/TextFile.h"
#include "description/DataFileDescription.h"
#include "run/SettingText.h"

#include <QFile>
#include <QFileInfo>

namespace astrolathe {

void applyDescriptionLines(const QStringList& lines, SettingsModel& model)
{
    const std::vector<QString> values = descriptionValues(lines);
    for (std::size_t i = 0; i < values.size(); ++i)
        applySettingText(model, SettingId{static_cast<int>(i)}, values[i]);
}

QString descriptionPath(const SettingsModel& model, const TableFolder& folder)
{
    return folder.filePath(descriptionFileName(model.text(setting("Ed_EnterInputFile"))));
}

void WriteDataFileDescription(const SettingsModel& model, const TableFolder& folder)
{
    Utf8Lines out;
    writeDescriptionLines(out, model);
    saveFile(descriptionPath(model, folder), out.bytes());
}

void ReadDataFileDescription(SettingsModel& model, const TableFolder& folder)
{
    const QString path = descriptionPath(model, folder);
    if (!QFileInfo::exists(path))
        return;
    loadDescriptionFile(path, model);
}

void loadDescriptionFile(const QString& path, SettingsModel& model)
{
    const std::unique_ptr<QIODevice> file = openForReading(path);
    applyDescriptionLines(readDescriptionLines(*file, fullPath(path)), model);
}

} // namespace astrolathe
