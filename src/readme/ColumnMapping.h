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

// The blocks whose heading names `tableFileName` (a wildcard such as
// "*refs.dat" matches; "x.dat" and "x.dat.gz" name the same file; letter
// case does not count).
std::vector<std::size_t> blocksNaming(const ReadMe& readMe, const QString& tableFileName);

// What a block sets: the Start/End boxes of every field but String 1 and
// String 2 (0 and 0 for a field the block does not give), the skip count, the
// float value's name; the coordinate system and distance unit to check; and a
// report of every column, mapped or left, and why.
struct ColumnLayout {
    std::vector<std::pair<SettingId, QString>> texts;
    std::vector<SettingId> checked;
    QStringList report;
};

// `linesBeforeData` is the skip count: 0 for a separate data file, the lines
// of the description for a one-file MRT.
ColumnLayout mapColumns(const ReadMeBlock& block, int linesBeforeData);

} // namespace astrolathe
