#pragma once

#include "base/TextFile.h"
#include "convert/Colors.h"
#include "convert/NumberFormat.h"
#include "settings/SettingsModel.h"

#include <QStringList>

namespace astrolathe {

// The legend of the selected colour method, between the header and the first
// record: a single no-legend line under "Default"; otherwise an opening line,
// one entry per colour (the colour name padded to 29 characters, then what it
// stands for), the Sun line where it applies, "&&&" and a closing line. Nothing
// when no method is selected. `bins` is needed under the gradient methods.

// The colours the legend lists, in its order (none under "Default" or with no
// method selected).
QStringList legendColors(const SettingsModel& model, const NumberFormat& format, const GradientBins* bins);

void WriteLegendBlock(Utf8Lines& out, const SettingsModel& model, const NumberFormat& format,
                      const GradientBins* bins);

} // namespace astrolathe
