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
//       32- 37  F6.1  pc      Dist      ?=-1 Distance
// one row per column: its bytes (1-based, both included: the Start/End of the
// window), its Fortran-like format, unit, label and explanation ("?" first:
// the column may be blank; "?=X": X stands for no value). Explanations go on
// over indented lines; notes, dashed lines and other text may stand between
// the rows. Headings in a row with no rows between them share the block that
// follows. A one-file machine-readable table (MRT) holds the description,
// its notes, a dashed line and then the data.

#include "base/TextFile.h"
#include "convert/Equinox.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace astrolathe {

// No real ReadMe comes near these; a file past them is refused rather than
// held in memory.
inline constexpr qint64 kMaxReadMeCharacters = qint64(32) << 20;
inline constexpr int kMaxReadMeLines = 1 << 22;
inline constexpr int kMaxReadMeItems = 50000; // column rows and file names

struct ReadMeColumn {
    int first = 0;
    int last = 0;
    QString format;
    QString unit;
    QString label;
    QString explanation;
    int line = 0; // where the row stands in the ReadMe, from 1
    // "?" begins the explanation (after any "[limits]"): the column may be blank.
    bool mayBeBlank = false;
    // The X of "?=X" (up to the next blank): the text that stands for no
    // value; empty for a plain "?".
    QString blankText;
};

struct ReadMeBlock {
    QStringList files;          // as the headings name them; may hold wildcards
    std::vector<int> fileLines; // the heading line of each file, from 1
    std::vector<ReadMeColumn> columns;

    int line() const { return fileLines.empty() ? 0 : fileLines.front(); }
};

// A text the ReadMe gives about itself, and its line (0: none found).
struct ReadMeText {
    QString text;
    int line = 0;
};

// How the data of a file that describes itself were found.
enum class DataStart {
    AfterDashedLine, // the line after the dashed line that closes the rows and their notes
    Inferred,        // no dashed line closes the notes: the first line that fits the layout
    NotFound,        // the file ends before a data line
};

struct ReadMe {
    std::vector<ReadMeBlock> blocks;
    // For a file that describes itself (an MRT): the lines before its first
    // data line, and how that line was found.
    int linesBeforeData = 0;
    DataStart dataStart = DataStart::AfterDashedLine;
    // "VII/202  Globular Clusters in the Milky Way (Harris, 1997)" above the
    // first "=" rule, or an MRT's "Title:" with its continuation lines, the
    // catalogue's designation and runs of blanks left out.
    ReadMeText title;
    // "Equinox: B1950" on a line of its own: its value and line.
    std::optional<Equinox> equinox;
    ReadMeText equinoxLine;
};

// Reads the blocks of a ReadMe line by line, keeping only what it describes;
// with `describesItself`, the file is a one-file MRT and reading stops at its
// first data line. Fails with "The ReadMe has no byte-by-byte description of
// a file" when it has no block, with "Line N of the ReadMe: the bytes '...' of
// column X cannot be read" for a row whose bytes are not a number or a range
// of numbers, and with a message naming the limits when the ReadMe is larger
// than kMaxReadMeCharacters or kMaxReadMeLines or holds more than
// kMaxReadMeItems.
ReadMe readReadMe(LineReader& reader, bool describesItself);

} // namespace astrolathe
