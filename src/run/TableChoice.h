#pragma once

#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

#include <QString>

namespace astrolathe {

// Chooses the table at `path`, as "Enter Plain Text Table File" does after its
// dialog: its folder becomes `folder`, its bare file name goes into
// Ed_EnterInputFile, and its data description file is loaded when there is
// one. Fails with "File does not exist." when nothing (or a folder) is there,
// with "Cannot open file ..." and the reason when something is there that
// cannot be read as a regular file, and when the file name holds a line break;
// the box and the folder then stay as they were.
// Returns the notes of loading the description (see applyDescriptionLines).
QStringList chooseTable(SettingsModel& model, TableFolder& folder, const QString& path);

} // namespace astrolathe
