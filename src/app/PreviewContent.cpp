/*
 * Builds what the column preview shows. readPreviewLines reads a window of data lines from the
 * chosen table, and shadedFields turns each field's Start and End boxes into column ranges.
 * overlaps finds the pairs of those ranges that share columns, and overlapNote words those pairs
 * through plainCaption. Each failure becomes a note or an empty result rather than an exception.
 */
#include "app/PreviewContent.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "convert/NumberText.h"
#include "import/EntryParser.h"
#include "import/Fields.h"

#include <QFile>

#include <limits>

namespace astrolathe {

namespace {
// Skipping goes no further than this, so a wild skip count cannot stall typing.
constexpr int kMostSkippedLines = 100000;

// A preview that has no lines and only a note; first stays 0.
PreviewLines noLines(const QString& why)
{
    PreviewLines preview;
    preview.note = why;
    return preview;
}
} // namespace

// The name and the skip count are checked before the file is opened. An empty name, a skip that is
// not an integer, or a skip above kMostSkippedLines each returns a note without reading anything.
PreviewLines readPreviewLines(const SettingsModel& model, const TableFolder& folder, qint64 first, int count)
{
    const QString& name = model.text(setting("Ed_EnterInputFile"));
    if (name.isEmpty())
        return noLines(
            QStringLiteral("Choose a table with \"Enter Plain Text Table File\" to see its columns here."));
    const std::optional<int> skip = parseInteger(model.text(setting("Ed_LinesToSkip")));
    if (!skip)
        return noLines(QStringLiteral("The number of first lines to skip is not a whole number."));
    // For example, a skip of 200000 is above 100000, so the note takes the place of the lines.
    if (*skip > kMostSkippedLines)
        return noLines(QStringLiteral("More than %1 lines to skip: the preview does not go that far.")
                           .arg(kMostSkippedLines));
    // An Error thrown while opening or reading becomes the note, through errorBoxText.
    try {
        const std::unique_ptr<QIODevice> file = openForReading(folder.filePath(name));
        LineReader reader(*file);
        // One buffer for every line read: a long line is held once, while it is cut.
        QString line;
        // The skipped lines and the data lines before first are read and dropped. With a skip of 3
        // and first 10, thirteen lines are read, or fewer if the table ends sooner.
        for (qint64 i = 0; i < *skip + first && !reader.atEnd(); ++i)
            reader.readLine(line);
        PreviewLines preview;
        preview.first = first;
        // Stops at count lines or at the end of the table, whichever comes first. length keeps
        // each line's uncut size, so a line longer than kPreviewLineLength can be told apart from
        // its cut text.
        while (preview.lines.size() < count && !reader.atEnd()) {
            reader.readLine(line);
            preview.lines.append(line.left(kPreviewLineLength));
            preview.length.push_back(line.size());
        }
        // Lines that were all skipped leave an empty list, so the note gives the reason.
        if (preview.lines.isEmpty())
            preview.note = QStringLiteral("No data lines after the skipped lines.");
        return preview;
    } catch (const Error& error) {
        return noLines(errorBoxText(error.message()));
    }
}

std::vector<ShadedField> shadedFields(const SettingsModel& model)
{
    std::vector<ShadedField> shaded;
    // A field is skipped unless both of its boxes parse. Field 0 is taken whatever its numbers
    // are. Every other field needs a positive start and an end past the start, so 5 and 5 shades
    // nothing for them.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::optional<int> start = parseInteger(model.text(kFields[i].start));
        const std::optional<int> end = parseInteger(model.text(kFields[i].end));
        if (!start || !end)
            continue;
        const bool isName = i == 0;
        if (!isName && !(*start > 0 && *end > *start))
            continue;
        // cutColumns is given the largest possible line length, so only the range itself limits
        // the columns. A range it turns down adds nothing.
        if (const std::optional<Columns> columns =
                cutColumns(*start, *end, std::numeric_limits<qsizetype>::max()))
            shaded.push_back({static_cast<int>(i), columns->first, columns->last});
    }
    return shaded;
}

std::vector<Overlap> overlaps(const std::vector<ShadedField>& shaded)
{
    std::vector<Overlap> found;
    // Each pair is tried once, with i before j. Because shaded is in kFields order, first is
    // always the earlier field.
    for (std::size_t i = 0; i < shaded.size(); ++i) {
        for (std::size_t j = i + 1; j < shaded.size(); ++j) {
            // The shared columns run from the later start to the earlier end. Ranges 20–30 and
            // 28–40 share 28 to 30, while 20–27 and 28–40 give 28 > 27 and no overlap.
            const qint64 from = std::max(shaded[i].first, shaded[j].first);
            const qint64 to = std::min(shaded[i].last, shaded[j].last);
            if (from <= to)
                found.push_back({shaded[i].field, shaded[j].field, from, to});
        }
    }
    return found;
}

QString overlapNote(const SettingsModel& model, const std::vector<Overlap>& found)
{
    QStringList parts;
    for (const Overlap& overlap : found) {
        // A single shared column is worded "column 28" rather than as a range.
        const QString columns = overlap.from == overlap.to
                                    ? QStringLiteral("column %1").arg(overlap.from)
                                    : QStringLiteral("columns %1 to %2").arg(overlap.from).arg(overlap.to);
        parts.append(
            QStringLiteral("%1 and %2 share %3")
                .arg(plainCaption(fieldCaption(model, kFields[static_cast<std::size_t>(overlap.first)])),
                     plainCaption(fieldCaption(model, kFields[static_cast<std::size_t>(overlap.second)])),
                     columns));
    }
    // Empty when there are no overlaps.
    return parts.isEmpty() ? QString() : QStringLiteral("Overlap: ") + parts.join(u"; ");
}

QString plainCaption(const QString& caption)
{
    QString words = caption.trimmed();
    // Chops in a loop, so "Decl ::" or "x = :" lose every closing mark and the spaces between
    // them.
    while (words.endsWith(u':') || words.endsWith(u'='))
        words = words.chopped(1).trimmed();
    return words;
}

bool isRangeBox(SettingId id)
{
    // True when id is the Start or End box of any field.
    return std::any_of(kFields.begin(), kFields.end(),
                       [id](const FieldDef& field) { return field.start == id || field.end == id; });
}

} // namespace astrolathe
