#pragma once

#include "base/TextFile.h"

namespace astrolathe {

// The data lines of a table, one at a time: skips `skip` lines first (none
// when 0 or less; a read past the end yields an empty line), then hands on
// every further line. The end test follows each read, so at least one data
// line is handed on, empty when nothing is left after the skipped lines. Only
// the first and the last data line are kept, and the count: memory does not
// grow with the table.
class DataLineReader {
public:
    DataLineReader(LineReader& reader, int skip);

    // The next data line, or nothing after the last one. The line stays valid
    // until the next call, which reuses its room when the caller kept no copy.
    const QString* next();

    // The data lines handed on so far.
    qint64 count() const { return m_count; }
    // The lines actually skipped: fewer when the file ends first.
    int skippedLines() const { return m_skipped; }
    const QString& first() const { return m_first; }
    const QString& last() const { return m_last; }
    // The lines are those of a compressed file's uncompressed text.
    bool compressed() const;

private:
    LineReader& m_reader;
    int m_skipped = 0;
    qint64 m_count = 0;
    QString m_first;
    QString m_last;
};

} // namespace astrolathe
