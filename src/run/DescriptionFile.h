#pragma once

// Saving and loading the data description file of the table named in
// Ed_EnterInputFile (see description/DataFileDescription.h for its lines).

#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringList>

namespace astrolathe {

// Sets the settings from the lines of a description, one by one in file order
// through the model (so the radio-group rule and change handlers run as for a
// click). Missing lines read as empty. Fails with the integer message at an
// index line that is not a whole number; the settings of earlier lines keep
// their loaded values, the rest keep theirs.
//
// A description arrives with a table and may come from anywhere: a stored
// table name with a folder part (absolute, or with "/", "\\" or "..") would
// lead the program out of the table's folder. It is ignored, the table named
// before stays, and the returned notes say so.
QStringList applyDescriptionLines(const QStringList& lines, SettingsModel& model);

// Saves the description of the table named in Ed_EnterInputFile, in `folder`.
// Fails with "Cannot create file ..." or a write error; an existing file stays
// as it was.
void WriteDataFileDescription(const SettingsModel& model, const TableFolder& folder);

// Loads the description of the table named in Ed_EnterInputFile from
// `folder`, if there is one. Returns the notes of applyDescriptionLines.
QStringList ReadDataFileDescription(SettingsModel& model, const TableFolder& folder);

// The full path of the description of the table named in Ed_EnterInputFile.
QString descriptionPath(const SettingsModel& model, const TableFolder& folder);

// Loads the description file at `path`; fails when there is none. Its lines
// are all read before any setting changes, so a file that cannot be read or
// decoded changes nothing.
QStringList loadDescriptionFile(const QString& path, SettingsModel& model);

} // namespace astrolathe
