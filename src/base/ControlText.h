#pragma once

// Text from a file (a label, a line of a table, a file name) shown on a
// terminal or in a message: an escape sequence in it must not reach the
// terminal as one.

#include <QString>
#include <QStringView>

namespace astrolathe {

// `text` with every control character but the tab (C0 codes, line breaks
// included, DEL and the C1 codes) written as "\xHH": ESC becomes "\x1b".
// Any other character, the backslash included, stays as it is, so text
// without control characters comes back unchanged.
QString escapeControls(QStringView text);

// The same for a message of several lines: the line feeds between its lines
// stay, every other control character is escaped.
QString escapeControlsInLines(QStringView text);

} // namespace astrolathe
