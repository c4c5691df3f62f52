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

void WriteDataFileDescription(const SettingsModel& model)
{
    Utf8Lines out;
    writeDescriptionLines(out, model);
    saveFile(descriptionFileName(model.text(setting("Ed_EnterInputFile"))), out.bytes());
}

void ReadDataFileDescription(SettingsModel& model)
{
    const QString path = descriptionFileName(model.text(setting("Ed_EnterInputFile")));
    if (!QFileInfo::exists(path))
        return;
    loadDescriptionFile(path, model);
}

void loadDescriptionFile(const QString& path, SettingsModel& model)
{
    const std::unique_ptr<QFile> file = openForReading(path);
    applyDescriptionLines(readDescriptionLines(*file, fullPath(path)), model);
}

} // namespace astrolathe
