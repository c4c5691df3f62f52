#pragma once

// The data description file keeps the import settings of one table beside it,
// under the table's name with the extension ".des". 150 lines:
//   1-3      banner and the two-line column ruler
//   then     for each section a banner and a title, then its value lines
//   142      banner
//   143-     extension groups, each its title, then its value lines:
//            143-145 the parallax units, 146-150 the catalogue values
// A value line is the setting's control name padded to 29 characters, then the
// value from column 30: edit text as typed, "true"/"false" for buttons and
// check boxes, the index of the colour choice. The reader goes by line
// position and never looks at the names or the fixed lines, except the title
// of an extension group: a file that ends before a group is complete (one
// written before the group existed), or whose title is not where the group's
// belongs, leaves that group and every later one at their defaults. Nothing
// after the last known line is read.

#include "base/TextFile.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace astrolathe {

// Three lines of banner and ruler, a value line per setting, a banner and a
// title per documented section (the title alone for an extension group), and
// the banner of line 142.
inline constexpr int kDescriptionLineCount = [] {
    int lines = 3 + static_cast<int>(kSettings.size()) + 1;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (!kSettings[i].sectionTitle.empty())
            lines += i < kDocumentedSettingCount ? 2 : 1;
    }
    return lines;
}();

// The description file of an input file name: the extension of the last path
// component replaced by ".des" (".des" appended when there is none).
QString descriptionFileName(const QString& inputFile);

// The kDescriptionLineCount lines for the current values.
void writeDescriptionLines(Utf8Lines& out, const SettingsModel& model);

// The value of every setting, in list order, from the lines of a description:
// the text after the 29-character key without its trailing characters whose
// code is 32 or less. A documented line the file does not have reads as
// empty; an extension group that is not complete and in its place gives its
// settings' defaults ("true"/"false", the default text, "0").
std::vector<QString> descriptionValues(const QStringList& lines);

// Reads the first kDescriptionLineCount lines of a description; fails with
// the invalid-encoding message, or on a line that is too long (naming `name`).
QStringList readDescriptionLines(QIODevice& device, const QString& name = {});

} // namespace astrolathe
