/*
 * Chooses the ReadMe for a table: the table itself when it looks like a one-file MRT, else the
 * shortest file beside it whose name begins with "readme". describesItself checks the ".mrt"
 * suffix first. Only then does it scan at most kMrtHeaderLines lines for the byte-by-byte heading.
 */
#include "app/ReadMeChoice.h"

#include "base/Error.h"
#include "base/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace astrolathe {

namespace {

// An MRT's byte-by-byte description follows its title, authors and table
// caption within a few dozen lines.
constexpr int kMrtHeaderLines = 60;

bool describesItself(const QString& tablePath)
{
    if (tablePath.endsWith(QStringLiteral(".mrt"), Qt::CaseInsensitive))
        return true;
    // A table that cannot be opened or read counts as no MRT.
    try {
        const std::unique_ptr<QIODevice> file = openForReading(tablePath);
        LineReader reader(*file);
        QString line;
        for (int i = 0; i < kMrtHeaderLines && !reader.atEnd(); ++i) {
            reader.readLine(line);
            if (line.trimmed().startsWith(QStringLiteral("Byte-by-byte Description"), Qt::CaseInsensitive))
                return true;
        }
    } catch (const Error&) {
    }
    return false;
}

} // namespace

QString readMeFor(const QString& tablePath)
{
    const QFileInfo table(tablePath);
    if (table.isFile() && describesItself(tablePath))
        return table.absoluteFilePath();
    const QDir folder = table.absoluteDir();
    QStringList names =
        folder.entryList({QStringLiteral("readme*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The table itself is dropped from the list, so a table named ReadMe is not chosen as its own
    // ReadMe here.
    names.removeAll(table.fileName());
    if (names.isEmpty())
        return {};
    const auto shorter = [](const QString& a, const QString& b) { return a.size() < b.size(); };
    // A stable sort keeps entryList's case-insensitive name order among names of equal length, so
    // "ReadMe_a" comes before "ReadMe_b".
    std::stable_sort(names.begin(), names.end(), shorter);
    return folder.filePath(names.front());
}

} // namespace astrolathe
