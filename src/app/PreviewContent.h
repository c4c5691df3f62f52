#pragma once

// What the column preview under the status labels shows: the first data lines
// of the chosen table and the columns that each field's range cuts from them.
// Nothing here fails: a table that cannot be read gives a note instead of
// lines, and a box that does not hold an integer shades nothing.

#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace astrolathe {

// The preview keeps at most this many characters of a data line: a line of a
// million characters costs no more than one of a few thousand.
inline constexpr qsizetype kPreviewLineLength = 4000;

struct PreviewLines {
    QStringList lines;             // data lines, each cut to kPreviewLineLength characters
    std::vector<qsizetype> length; // each line's whole length, longer than its text where it was cut
    qint64 first = 0;              // the data line of lines[0], counted from 0
    QString note;                  // why there are none, when there are none
};

// Reads `count` data lines from data line `first` (counted from 0) of the
// table named in Ed_EnterInputFile (in `folder`): the skipped lines and the
// data lines before `first` are read past, never kept, and nothing after the
// last line wanted is read. Memory is bounded by count × kPreviewLineLength
// characters, whatever the table.
PreviewLines readPreviewLines(const SettingsModel& model, const TableFolder& folder, qint64 first, int count);

// The columns that the import cuts for one field, from the 1-based first to
// the last, before the line's own length cuts them shorter.
struct ShadedField {
    int field; // index into kFields
    qint64 first;
    qint64 last;
};

// The fields whose ranges are on and hold integers (the name whenever its
// boxes hold integers: it is always cut).
std::vector<ShadedField> shadedFields(const SettingsModel& model);

// Two fields that cut some of the same columns, and those shared columns.
struct Overlap {
    int first;  // index into kFields, the earlier field
    int second; // the later field
    qint64 from;
    qint64 to;
};
std::vector<Overlap> overlaps(const std::vector<ShadedField>& shaded);

// What the preview says of the overlaps, or nothing when there are none, with
// the fields' captions as words: "Overlap: Decl (Deg) and String 1 share
// columns 28 to 30", several joined by "; ".
QString overlapNote(const SettingsModel& model, const std::vector<Overlap>& found);

// A caption as words within a sentence: without its closing colon or equals
// sign ("Decl (Deg):" gives "Decl (Deg)", "h value =" gives "h value").
QString plainCaption(const QString& caption);

// True for the Start and End boxes of the fields.
bool isRangeBox(SettingId id);

} // namespace astrolathe
