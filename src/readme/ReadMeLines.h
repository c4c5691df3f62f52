#pragma once

// What one line of a ReadMe is: a heading, a rule, a column row, a note, the
// equinox, or a data line of a file that describes itself. Every test reads
// the line once from left to right: no pattern that can backtrack, so a long
// line costs its length.

#include "readme/ReadMe.h"

#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace astrolathe {

// A line of ten or more `mark` characters, blanks around allowed.
bool isRuleOf(QStringView line, QChar mark);

// The file names of a heading: "Byte-by-byte Description of file: a.dat b.dat",
// also written "Byte-per-byte", "file" or "files", with or without the colon,
// in any letter case and spacing. Names are separated by blanks or commas.
std::optional<QStringList> headingFiles(QStringView line);

// A column row: bytes ("1- 17", "28"), a format (A17, I2, F6.1, E10.3, D, X),
// the unit, the label and the explanation. Nothing for any other line; fails
// with "Line N of the ReadMe: the bytes '...' of column X cannot be read" for
// a row whose bytes are not a number or an increasing range from 1.
std::optional<ReadMeColumn> parseRow(QStringView line, int lineNumber);

// "Note (1): ...", "Notes:", "Note on ...".
bool isNoteStart(QStringView line);

// The value of "Equinox: B1950" or "Equinox = 1950.0", a line of its own.
std::optional<Equinox> equinoxOfLine(QStringView line);

// Whether a line is a data line that fits a block's columns: every numeric
// column it does not leave blank (or write as the column's blank text) reads
// as a number, and at least one does. With no numeric column: a line that is
// not blank and does not begin with one. Columns that overlap so much that
// their text is more than twice the line's are no layout a data line fits:
// the test of a line costs at most a few times its length.
class LayoutFit {
public:
    explicit LayoutFit(const std::vector<ReadMeColumn>& columns);

    bool fits(QStringView line) const;

private:
    struct Numeric {
        int first;
        int last;
        QString blankText;
    };
    std::vector<Numeric> m_numeric; // by first byte
};

} // namespace astrolathe
