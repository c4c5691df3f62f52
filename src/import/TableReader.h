#pragma once

#include "base/TextFile.h"
#include "import/ObjectTable.h"

namespace astrolathe {

// Skips `skip` lines (none when 0 or less; a read past the end yields an empty
// line), then stores every further line as one entry. The end test follows
// each read, so at least one line is stored. More than kMaxDataLines data lines
// fail with a message once the first line too many is found; the rest of the
// file is not read.
struct DataLines {
    ObjectTable table;
    int skippedLines; // the lines actually skipped: fewer when the file ends first
};
DataLines readDataLines(LineReader& reader, int skip);

QString tooManyDataLinesMessage();

} // namespace astrolathe
