/*
 * Fills the column layout from a catalogue ReadMe for the table named in Ed_EnterInputFile. It
 * reads the ReadMe first, then picks a block: the first block if the ReadMe is the table itself,
 * else the first block whose heading names the table, else the only block, else the caller's
 * picker. Only after that choice does it write the mapped texts, the checked boxes and, if the box
 * is empty, the title into the model. It returns the choice notes followed by the mapping report,
 * with control characters escaped.
 */
#include "run/ReadMeImport.h"

#include "base/ControlText.h"
#include "base/Error.h"
#include "base/TextFile.h"
#include "readme/ColumnMapping.h"

#include <QFile>
#include <QFileInfo>

namespace astrolathe {

const QString& tableForReadMe(const SettingsModel& model)
{
    const QString& table = model.text(setting("Ed_EnterInputFile"));
    // An empty name would resolve to the folder itself in TableFolder::filePath.
    if (table.isEmpty())
        throw Error(QStringLiteral(
            "Choose the table first: its ReadMe is read for the table named in the first box"));
    return table;
}

namespace {

// The file names of each block, as the person picking one sees them.
QStringList filesOfBlocks(const ReadMe& readMe)
{
    QStringList files;
    for (const ReadMeBlock& block : readMe.blocks)
        files.append(escapeControls(block.files.join(u' ')));
    return files;
}

} // namespace

std::optional<QStringList> readColumnsFromReadMe(SettingsModel& model, const TableFolder& folder,
                                                 const QString& path, const BlockPicker& pick)
{
    const QFileInfo tableFile(folder.filePath(tableForReadMe(model)));
    // canonicalFilePath is empty for a missing file, so existence is tested first; otherwise two
    // missing paths would compare equal.
    const bool describesItself =
        tableFile.exists() && QFileInfo(path).canonicalFilePath() == tableFile.canonicalFilePath();

    // The whole ReadMe is read before any change to the model, so a failing read changes nothing.
    const std::unique_ptr<QIODevice> file = openForReading(path);
    LineReader reader(*file, fullPath(path));
    const ReadMe readMe = readReadMe(reader, describesItself);

    QStringList notes;
    // This stays at block 0 when the ReadMe describes itself.
    std::size_t chosen = 0;
    std::optional<qsizetype> named;
    if (!describesItself) {
        const std::vector<std::size_t> naming = blocksNaming(readMe, tableFile.fileName());
        if (!naming.empty()) {
            chosen = naming.front();
            // The index of the heading within the block that names the table; it picks that
            // heading's line below.
            named = fileNaming(readMe.blocks[chosen], tableFile.fileName());
        } else if (readMe.blocks.size() == 1) {
            notes.append(QStringLiteral("no heading names %1; the only block, for %2, was taken")
                             .arg(tableFile.fileName(), readMe.blocks.front().files.join(u' ')));
        } else {
            const QStringList blockFiles = filesOfBlocks(readMe);
            const std::optional<std::size_t> picked = pick(blockFiles);
            // If the picker stops, the model is still untouched.
            if (!picked)
                return std::nullopt;
            chosen = *picked;
            notes.append(QStringLiteral("no heading names %1; the block for %2 was chosen")
                             .arg(tableFile.fileName(), blockFiles[static_cast<qsizetype>(chosen)]));
        }
    }
    const ReadMeBlock& block = readMe.blocks[chosen];
    ColumnLayout layout = mapColumns(readMe, block);
    // Writes begin only once mapColumns has returned a layout.
    for (const auto& [id, text] : layout.texts)
        model.setText(id, text);
    for (const SettingId id : layout.checked)
        model.setChecked(id, true);
    // The heading that names the table, among headings that share the block.
    const int headingLine = named ? block.fileLines[static_cast<std::size_t>(*named)] : block.line();
    notes.append(
        QStringLiteral("block of %1 (line %2)").arg(block.files.join(u' '), QString::number(headingLine)));
    const SettingId title = setting("Ed_Astrolathe_Title");
    // A title the user typed is kept.
    if (model.text(title).isEmpty() && !readMe.title.text.isEmpty()) {
        model.setText(title, readMe.title.text);
        notes.append(QStringLiteral("title: %1, from line %2 of the ReadMe")
                         .arg(readMe.title.text, QString::number(readMe.title.line)));
    }
    QStringList report = notes + layout.report;
    for (QString& line : report)
        line = escapeControls(line);
    return report;
}

} // namespace astrolathe
