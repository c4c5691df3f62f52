#pragma once

#include <QString>

namespace astrolathe {

// The ReadMe that most likely describes the table at `tablePath`, as catalogue
// folders hold them: the table itself when it is a one-file MRT (its name ends
// in ".mrt", or its first lines hold a byte-by-byte description); else the file
// beside it whose name begins with "readme" in any case (ReadMe, ReadMe.txt,
// ReadMe_IV24, ReadMeTable2.txt), the shortest name first, then in name order.
// Empty when there is none. Nothing here fails: a table that cannot be read is
// no MRT.
QString readMeFor(const QString& tablePath);

} // namespace astrolathe
