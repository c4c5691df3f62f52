#pragma once

// A catalogue's ReadMe, as data centres and journals write them: for each
// data file a block headed
//     Byte-by-byte Description of file: table1.dat [table2.dat ...]
//     --------------------------------------------------------------
//        Bytes Format Units   Label     Explanations
//     --------------------------------------------------------------
//        1- 17  A17   ---     Cluster   Cluster name
//           28  A1    ---     DE-       Declination J2000 (sign)
//       29- 30  I2    deg     DEd       Declination J2000 (degrees)
// one row per column: its bytes (1-based, both included: the Start/End of the
// window), its Fortran-like format, unit, label and explanation. Explanations
// go on over indented lines; notes, dashed lines and other text may stand
// between the rows. A one-file machine-readable table (MRT) holds the
// description and then, after its last dashed line, the data.

#include "base/TextFile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace astrolathe {

struct ReadMeColumn {
    int first;
    int last;
    QString format;
    QString unit;
    QString label;
    QString explanation;
    int line; // where the row stands in the ReadMe, from 1
};

struct ReadMeBlock {
    QStringList files; // as the heading names them; may hold wildcards
    int line;          // the heading's line, from 1
    std::vector<ReadMeColumn> columns;
};

struct ReadMe {
    std::vector<ReadMeBlock> blocks;
    // For a file that describes itself (an MRT): the lines before its first data line.
    int linesBeforeData = 0;
};

// Reads the blocks of a ReadMe; with `describesItself`, the file is a one-file
// MRT and its data, after the last dashed line, is not read as description.
// Fails with "The ReadMe has no byte-by-byte description of a file" when it has
// no block, and with "Line N of the ReadMe: the bytes '...' of column X cannot
// be read" for a row whose bytes are not a number or a range of numbers.
ReadMe readReadMe(LineReader& reader, bool describesItself);

} // namespace astrolathe
