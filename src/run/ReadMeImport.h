#pragma once

#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace astrolathe {

// Picks the block for the table when the ReadMe's headings name other files
// and there are several blocks: given the files of each block, the index of
// the one to use, or nothing to stop.
using BlockPicker = std::function<std::optional<std::size_t>(const QStringList& blockFiles)>;

// The table a ReadMe is read for: the one named in Ed_EnterInputFile. Fails
// asking to choose a table first when the box is empty.
const QString& tableForReadMe(const SettingsModel& model);

// "Read Columns from ReadMe...": reads the ReadMe at `path`, takes the block
// that describes the table named in Ed_EnterInputFile, in `folder` (the ReadMe itself when
// it is that table: a one-file MRT; the only block when no heading names the
// table; else what `pick` chooses) and fills the column layout from it.
// Returns the report: one line per mapped or left column, the coordinate
// system and the distance unit. Fails with "Cannot open file ..." and the
// reader's messages; nothing changes on a failure or when `pick` stops.
std::optional<QStringList> readColumnsFromReadMe(SettingsModel& model, const TableFolder& folder,
                                                 const QString& path, const BlockPicker& pick);

} // namespace astrolathe
