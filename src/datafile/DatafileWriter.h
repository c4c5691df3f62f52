#pragma once

// The datafile "OUT_Galaxy.txt" (datafile version 2), the scene the viewer reads:
//   header block    21 lines: banner, column ruler, title, units, coordinate
//                   plane and the display defaults, ending in 49 "#"
//   legend block    what the sphere colours mean (LegendBlock.h)
//   object records  10 lines each: "G" + 48 "#", name, the two coordinates,
//                   the distance, colour, two display lines, comment, 49 "#"
//   Sun record      when "Add Sun" is checked
// Almost every line is a key padded with blanks to 29 characters, then its value.

#include "base/TextFile.h"
#include "convert/Colors.h"
#include "convert/NumberFormat.h"
#include "import/ObjectTable.h"
#include "settings/SettingsModel.h"

#include <QString>

namespace astrolathe {

inline constexpr const char* kDatafileName = "OUT_Galaxy.txt";

// Writes the whole datafile. `bins` is the gradient bin table under the two
// gradient methods and null otherwise.
void WriteDatafile(Utf8Lines& out, const ObjectTable& table, const SettingsModel& model,
                   const NumberFormat& format, const GradientBins* bins);

} // namespace astrolathe
