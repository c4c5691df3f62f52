#pragma once

// Which block of a ReadMe describes a table, and how its columns fill the
// fields of the window. The rule is fixed and documented in the README
// ("Columns from a catalogue's ReadMe"), so a person can check what was done.

#include "readme/ReadMe.h"
#include "settings/SettingsList.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace astrolathe {

// The first of the block's files that names `tableFileName` (a wildcard
// such as "*refs.dat" matches; "x.dat" and "x.dat.gz" name the same file;
// letter case does not count), by its index in `files`.
std::optional<qsizetype> fileNaming(const ReadMeBlock& block, const QString& tableFileName);

// The blocks whose headings name `tableFileName`.
std::vector<std::size_t> blocksNaming(const ReadMe& readMe, const QString& tableFileName);

// What a block sets: the Start/End boxes of every field but String 1 and
// String 2 (0 and 0 for a field the block does not give), the skip count, the
// float value's name, the equinox when the ReadMe gives one; the coordinate
// system and distance unit to check, and the catalogue boxes its columns need
// ("?" and a sign byte apart); and a report of every column, mapped or left,
// and why.
struct ColumnLayout {
    std::vector<std::pair<SettingId, QString>> texts;
    std::vector<SettingId> checked;
    QStringList report;
};

// `block` is one of `readMe`'s; the skip count is the ReadMe's lines before
// its data (0 for a separate data file).
ColumnLayout mapColumns(const ReadMe& readMe, const ReadMeBlock& block);

} // namespace astrolathe
