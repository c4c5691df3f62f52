#pragma once

// The data description file keeps the import settings of one table beside it,
// under the table's name with the extension ".des". 142 lines:
//   1-3    banner and the two-line column ruler
//   then   for each section a banner and a title, then its value lines
//   142    banner
// A value line is the setting's control name padded to 29 characters, then the
// value from column 30: edit text as typed, "true"/"false" for buttons and
// check boxes, the index of the colour choice. The reader goes by line
// position alone and never looks at the names or the fixed lines.

#include "base/TextFile.h"
#include "settings/SettingsModel.h"

#include <QString>

namespace astrolathe {

inline constexpr int kDescriptionLineCount = 142;

// The description file of an input file name: the extension of the last path
// component replaced by ".des" (".des" appended when there is none).
QString descriptionFileName(const QString& inputFile);

// The 142 lines for the current values.
void writeDescriptionLines(Utf8Lines& out, const SettingsModel& model);

// Sets the settings from the lines of a description, one by one in file order
// through the model (so the radio-group rule and change handlers run as for a
// click). Missing lines read as empty. Fails with the integer message at an
// index line that is not a whole number; the settings of earlier lines keep
// their loaded values, the rest keep theirs.
void applyDescriptionLines(const QStringList& lines, SettingsModel& model);

// Reads the first 142 lines of a description; fails with the invalid-encoding message.
QStringList readDescriptionLines(QIODevice& device);

// Saves the description of the table named in Ed_EnterInputFile. Fails with
// "Cannot create file ..." or a write error; an existing file stays as it was.
void WriteDataFileDescription(const SettingsModel& model);

// Loads the description of the table named in Ed_EnterInputFile, if there is one.
void ReadDataFileDescription(SettingsModel& model);

// Loads the description file at `path`; fails when there is none.
void loadDescriptionFile(const QString& path, SettingsModel& model);

} // namespace astrolathe
