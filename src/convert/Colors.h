#pragma once

// The display colour of every object, by the selected colour method.

#include "convert/NumberFormat.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace astrolathe {

// "Default": the colour of every object under the default method.
QString defaultColor();

// The colour of the spectral class (SpectralClasses.h) whose letter is the
// spectral type's first character, case-sensitively; any other character and
// an empty text give the unclassified colour, Red.
QString ColorBySpectralType(QStringView spectralType);

// "Default", or the colour of the last active custom row (colour not "none")
// with Low <= value <= High. Low then High of every active row are parsed for
// each call, and fail with "'<text>' is not a valid floating point value".
QString ColorByCustomFloatRange(double value, const SettingsModel& model, const NumberFormat& format);

// "Default", or the colour of the last active custom row whose Low text equals
// `string1` exactly (case and blanks count).
QString ColorByCustomString1(QStringView string1, const SettingsModel& model);

// The seven bins of the float-value gradients, from the lowest values up.
struct GradientBin {
    double low;
    double high;
    QString color;
};
using GradientBins = std::array<GradientBin, 7>;

// Bin j spans minimum + j*w to minimum + (j+1)*w with w = (range + range*0.02)/7,
// so the maximum lies inside bin 6. Purple is bin 0 when `purpleLow`, else bin 6.
// `values` holds at least one value. For finite values the edges are finite:
// where that arithmetic would overflow, they are worked out on halves instead.
GradientBins BuildGradientBins(const std::vector<double>& values, bool purpleLow);

// The colour of the last bin with low <= value <= high (a value on a shared edge
// takes the upper bin); none when no bin holds the value.
std::optional<QString> ColorByGradient(double value, const GradientBins& bins);

// "Yellow" under the spectral-type method, "White" under every other.
QString SunColor(const SettingsModel& model);

} // namespace astrolathe
