/*
 * Colours objects by each colour method: by spectral class, by custom rows matched on float range
 * or String1 text, or by seven gradient bins. Custom rows are reread from the settings model on
 * every call, and a later matching row overrides an earlier one. The gradient bins are built once
 * from all float values and then looked up for each object.
 */
#include "convert/Colors.h"

#include "base/Error.h"
#include "convert/ColorMethod.h"
#include "convert/NumberText.h"
#include "convert/SpectralClasses.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace astrolathe {

namespace {

// Positions 0 to 6 of the gradient, from purple to red.
constexpr std::array<std::string_view, 7> kGradientColors = {
    colorName("Purple"), colorName("BluePurple"), colorName("Blue"), colorName("Green"),
    colorName("Yellow"), colorName("Orange"),     colorName("Red")};

// Made once, so colouring an object copies no text.
const QString kDefaultColor = toQString(colorName("Default"));

// A row whose colour choice is at index 0 is skipped.
bool isActive(const SettingsModel& model, const CustomColorRow& row)
{
    return model.index(row.color) != 0;
}

} // namespace

QString defaultColor()
{
    return kDefaultColor;
}

QString ColorBySpectralType(QStringView spectralType)
{
    static const std::array<QString, kSpectralClasses.size()> colors = [] {
        std::array<QString, kSpectralClasses.size()> names;
        for (std::size_t i = 0; i < kSpectralClasses.size(); ++i)
            names[i] = toQString(kSpectralClasses[i].color);
        return names;
    }();
    static const QString unclassified = toQString(kUnclassifiedSpectralColor);
    if (spectralType.isEmpty())
        return unclassified;
    for (std::size_t i = 0; i < kSpectralClasses.size(); ++i) {
        // Only the first UTF-16 unit is compared, by exact code.
        if (kSpectralClasses[i].letter == spectralType.front().unicode())
            return colors[i];
    }
    return unclassified;
}

QString ColorByCustomFloatRange(double value, const SettingsModel& model, const NumberFormat& format)
{
    QString color = kDefaultColor;
    // Every active row's limits are parsed even after a match, so a bad limit in any active row
    // fails the call, and a row with Low above High never matches.
    for (int r = 1; r <= kCustomColorRows; ++r) {
        const CustomColorRow row = customColorRow(r);
        if (!isActive(model, row))
            continue;
        // The limits are written into the legend, so they must be finite.
        const auto number = [&format](const QString& text) {
            const double limit = toNumber(text, format);
            if (!std::isfinite(limit))
                throw Error(QStringLiteral("'%1' is not a finite number; a limit must be one").arg(text));
            return limit;
        };
        const double low = convertSetting(QStringLiteral("the Low box of custom colour row %1").arg(r),
                                          model.text(row.low), number);
        const double high = convertSetting(QStringLiteral("the High box of custom colour row %1").arg(r),
                                           model.text(row.high), number);
        // Limits are inclusive and the last match wins: with rows 1 (0 to 10) and 3 (5 to 20), the
        // value 7 takes row 3's colour.
        if (low <= value && value <= high)
            color = model.colorName(row.color);
    }
    return color;
}

QString ColorByCustomString1(QStringView string1, const SettingsModel& model)
{
    QString color = kDefaultColor;
    for (int r = 1; r <= kCustomColorRows; ++r) {
        const CustomColorRow row = customColorRow(r);
        // Rows are scanned to the end, so the last active row whose Low text equals the value
        // wins.
        if (isActive(model, row) && string1 == model.text(row.low))
            color = model.colorName(row.color);
    }
    return color;
}

GradientBins BuildGradientBins(const std::vector<double>& values, bool purpleLow)
{
    // values.front() is read unchecked, so the caller passes at least one value.
    double minimum = values.front();
    double maximum = values.front();
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] > maximum)
            maximum = values[i];
        if (values[i] < minimum)
            minimum = values[i];
    }
    const double range = maximum - minimum;
    // For the values 0 and 70 the width is 71.4 / 7 = 10.2 and the edges are 0, 10.2, ..., 71.4,
    // so 70 lies in bin 6; with one distinct value every edge equals it.
    const double width = (range + range * 0.02) / 7;
    std::array<double, 8> edges;
    for (int j = 0; j <= 7; ++j)
        edges[j] = minimum + j * width;
    // Values near the largest doubles overflow that arithmetic although they
    // are finite; the edges are then worked out on quarters (a half of the
    // widest range, times 1.02, still overflows), and the top edge, 2 % above
    // the maximum, stops at the largest double.
    if (std::isfinite(minimum) && std::isfinite(maximum) &&
        !std::all_of(edges.begin(), edges.end(), [](double edge) { return std::isfinite(edge); })) {
        // For -max and +max the quarter range is max / 2, and the top edge comes to about 1.04 *
        // max, which overflows and is clamped.
        const double quarterRange = maximum / 4 - minimum / 4;
        const double quarterWidth = (quarterRange + quarterRange * 0.02) / 7;
        constexpr double largest = std::numeric_limits<double>::max();
        for (int j = 0; j <= 7; ++j)
            edges[j] = std::clamp(4 * (minimum / 4 + j * quarterWidth), -largest, largest);
    }
    GradientBins bins;
    for (int j = 0; j < 7; ++j) {
        bins[j].low = edges[j];
        bins[j].high = edges[j + 1];
        // Index 0 is purple, so purpleLow paints the lowest bin purple and otherwise the highest.
        bins[j].color = toQString(kGradientColors[purpleLow ? j : 6 - j]);
    }
    return bins;
}

std::optional<QString> ColorByGradient(double value, const GradientBins& bins)
{
    std::optional<QString> color;
    for (const GradientBin& bin : bins) {
        // Later bins overwrite earlier ones, so a value on a shared edge takes the upper bin; NaN
        // or a value outside all bins gets none.
        if (bin.low <= value && value <= bin.high)
            color = bin.color;
    }
    return color;
}

QString SunColor(const SettingsModel& model)
{
    // No checked method also gives White.
    return toQString(colorMethod(model) == ColorMethod::SpectralType ? colorName("Yellow")
                                                                     : colorName("White"));
}

} // namespace astrolathe
