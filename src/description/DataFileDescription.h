#pragma once

// The data description file keeps the import settings of one table beside it,
// under the table's name with the extension ".des". 145 lines:
//   1-3      banner and the two-line column ruler
//   then     for each section a banner and a title, then its value lines
//   142      banner
//   143-145  extension: the title of the parallax units, then their two value
//            lines; a file that ends at line 142 (written before) reads as
//            both unchecked
// A value line is the setting's control name padded to 29 characters, then the
// value from column 30: edit text as typed, "true"/"false" for buttons and
// check boxes, the index of the colour choice. The reader goes by line
// position alone and never looks at the names or the fixed lines.

#include "base/TextFile.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace astrolathe {

inline constexpr int kDescriptionLineCount = 145;

// The description file of an input file name: the extension of the last path
// component replaced by ".des" (".des" appended when there is none).
QString descriptionFileName(const QString& inputFile);

// The 145 lines for the current values.
void writeDescriptionLines(Utf8Lines& out, const SettingsModel& model);

// The value of every setting, in list order, from the lines of a description:
// the text after the 29-character key without its trailing characters whose
// code is 32 or less. A line the file does not have reads as empty.
std::vector<QString> descriptionValues(const QStringList& lines);

// Reads the first 145 lines of a description; fails with the invalid-encoding
// message, or on a line that is too long (naming `name`).
QStringList readDescriptionLines(QIODevice& device, const QString& name = {});

} // namespace astrolathe
