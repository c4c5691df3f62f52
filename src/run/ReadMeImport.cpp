#include "run/ReadMeImport.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "readme/ColumnMapping.h"

#include <QFile>
#include <QFileInfo>

namespace astrolathe {

const QString& tableForReadMe(const SettingsModel& model)
{
    const QString& table = model.text(setting("Ed_EnterInputFile"));
    if (table.isEmpty())
        throw Error(QStringLiteral(
            "Choose the table first: its ReadMe is read for the table named in the first box"));
    return table;
}

std::optional<QStringList> readColumnsFromReadMe(SettingsModel& model, const TableFolder& folder,
                                                 const QString& path, const BlockPicker& pick)
{
    const QFileInfo tableFile(folder.filePath(tableForReadMe(model)));
    const bool describesItself =
        tableFile.exists() && QFileInfo(path).canonicalFilePath() == tableFile.canonicalFilePath();

    const std::unique_ptr<QIODevice> file = openForReading(path);
    LineReader reader(*file, fullPath(path));
    const ReadMe readMe = readReadMe(reader, describesItself);

    QStringList notes;
    std::size_t chosen = 0;
    if (!describesItself) {
        const std::vector<std::size_t> naming = blocksNaming(readMe, tableFile.fileName());
        if (!naming.empty()) {
            chosen = naming.front();
        } else if (readMe.blocks.size() == 1) {
            notes.append(QStringLiteral("no heading names %1; the only block, for %2, was taken")
                             .arg(tableFile.fileName(), readMe.blocks.front().files.join(u' ')));
        } else {
            QStringList blockFiles;
            for (const ReadMeBlock& block : readMe.blocks)
                blockFiles.append(block.files.join(u' '));
            const std::optional<std::size_t> picked = pick(blockFiles);
            if (!picked)
                return std::nullopt;
            chosen = *picked;
            notes.append(QStringLiteral("no heading names %1; the block for %2 was chosen")
                             .arg(tableFile.fileName(), blockFiles[static_cast<qsizetype>(chosen)]));
        }
    }
    const ReadMeBlock& block = readMe.blocks[chosen];
    ColumnLayout layout = mapColumns(block, describesItself ? readMe.linesBeforeData : 0);
    for (const auto& [id, text] : layout.texts)
        model.setText(id, text);
    for (const SettingId id : layout.checked)
        model.setChecked(id, true);
    notes.append(QStringLiteral("block of %1 (line %2)").arg(block.files.join(u' ')).arg(block.line));
    return notes + layout.report;
}

} // namespace astrolathe
