/*
 * Saves and loads the description file kept beside the table named in Ed_EnterInputFile. Its path
 * is derived from that box. Writing gathers every line before one save. Reading collects all
 * values first, then applies them setting by setting.
 */
#include "run/DescriptionFile.h"

#include "base/TextFile.h"
#include "description/DataFileDescription.h"
#include "run/SettingText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace astrolathe {

namespace {

// True for a separator, a dot entry, an absolute path or a drive prefix such as "C:x", any of
// which could resolve outside the folder.
bool leavesTheFolder(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name == u".." || name == u"." ||
           QDir::isAbsolutePath(name) || (name.size() >= 2 && name[1] == u':');
}

} // namespace

QStringList applyDescriptionLines(const QStringList& lines, SettingsModel& model)
{
    std::vector<QString> values = descriptionValues(lines);
    QStringList notes;
    // This is a reference, so replacing it keeps the current table name when the loop applies the
    // values.
    QString& table = values[static_cast<std::size_t>(setting("Ed_EnterInputFile").index)];
    if (leavesTheFolder(table)) {
        notes.append(QStringLiteral("The description names the table \"%1\", which is not in the table's "
                                    "folder; that name was ignored and \"%2\" kept")
                         .arg(table, model.text(setting("Ed_EnterInputFile"))));
        table = model.text(setting("Ed_EnterInputFile"));
    }
    // Values are applied by setting index through the model, so each handler sees the settings
    // applied before it.
    for (std::size_t i = 0; i < values.size(); ++i)
        applySettingText(model, SettingId{static_cast<int>(i)}, values[i]);
    return notes;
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

QStringList ReadDataFileDescription(SettingsModel& model, const TableFolder& folder)
{
    const QString path = descriptionPath(model, folder);
    // With no file, no notes are returned and the model stays unchanged.
    if (!QFileInfo::exists(path))
        return {};
    return loadDescriptionFile(path, model);
}

QStringList loadDescriptionFile(const QString& path, SettingsModel& model)
{
    const std::unique_ptr<QIODevice> file = openForReading(path);
    return applyDescriptionLines(readDescriptionLines(*file, fullPath(path)), model);
}

} // namespace astrolathe
