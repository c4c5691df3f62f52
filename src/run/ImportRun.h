#pragma once

#include "base/TextFile.h"
#include "convert/CoordinateSystem.h"
#include "convert/NumberFormat.h"
#include "import/ObjectTable.h"
#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

#include <QStringList>

namespace astrolathe {

// One import run, as "Write Astrolathe Datafile" starts it: reads the table
// named in Ed_EnterInputFile (in `folder`), skips Ed_LinesToSkip lines, stores
// the data lines (setting the three count labels), parses every line (the
// status label names the last item that parsed), colours the objects and
// writes "OUT_Galaxy.txt" in `folder`.
//
// Any failure stops the run with an Error. The datafile is replaced only once
// it is completely written, so a run that fails leaves an existing datafile as
// it was.
//
// Returns what was written, for the sky map: the objects (the Sun is not among
// them), the distance unit as the header names it, the coordinate system,
// and the colours in the order of the legend.
struct ImportResult {
    ObjectTable objects;
    QString distanceUnit;
    CoordinateSystem coordinateSystem;
    QStringList legendColors;
    // What was left out, a line per reason ("127 objects with a blank
    // Distance (first: data lines 8, 19, 33, ...)"); empty when nothing was.
    QStringList leftOut;
    // What "Objects to keep" chose when more than 5800 remained ("the 5800
    // nearest of 14882 objects (farthest kept: 123.4 Mpc)"); empty otherwise.
    QString kept;
};
ImportResult runImport(SettingsModel& model, const TableFolder& folder, const NumberFormat& format);

// The run up to the datafile's bytes, which the caller commits (the batch
// program draws its pictures first and may write the datafile elsewhere).
struct PreparedImport {
    ImportResult result;
    Utf8Lines datafile;
};
PreparedImport prepareImport(SettingsModel& model, const TableFolder& folder, const NumberFormat& format);

// "OUT_Galaxy.txt" in the table's folder.
QString datafilePath(const TableFolder& folder);

} // namespace astrolathe
