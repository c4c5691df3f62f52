/*
 * Builds the legend of the selected colour method and either writes it or returns just its
 * colours. legendEntries serves both paths, so legendColors lists the same colours in the same
 * order as the written legend. The Sun line is added only by WriteLegendBlock, so legendColors
 * never includes the Sun's colour.
 */
#include "datafile/LegendBlock.h"

#include "convert/ColorMethod.h"
#include "convert/FormatFixed.h"
#include "convert/SpectralClasses.h"

#include <cassert>
#include <vector>

namespace astrolathe {

namespace {

const QString kOpening = QStringLiteral("Legend  %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%");
const QString kClosing = QStringLiteral("%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%");

struct LegendEntry {
    QString color;
    QString meaning;
};

// The float variable's name, then a half-open range such as "[1.0000, 2.0000)".
QString rangeText(const SettingsModel& model, QStringView low, QStringView high)
{
    return QString(model.text(setting("Ed_FloatV_Name")))
        .append(u" [")
        .append(low)
        .append(u", ")
        .append(high)
        .append(u')');
}

// Goes through custom rows 1 to kCustomColorRows and skips each row whose colour index is 0. The
// `meaning` callable picks the text for each method.
template <typename Meaning> std::vector<LegendEntry> customRows(const SettingsModel& model, Meaning meaning)
{
    std::vector<LegendEntry> entries;
    for (int r = 1; r <= kCustomColorRows; ++r) {
        const CustomColorRow row = customColorRow(r);
        if (model.index(row.color) != 0)
            entries.push_back({model.colorName(row.color), meaning(row)});
    }
    return entries;
}

// What the legend of a method lists, colour by colour; nothing under "Default".
std::vector<LegendEntry> legendEntries(ColorMethod method, const SettingsModel& model,
                                       const NumberFormat& format, const GradientBins* bins)
{
    std::vector<LegendEntry> entries;
    switch (method) {
    case ColorMethod::Default:
        break;
    case ColorMethod::SpectralType:
        for (const SpectralClass& spectralClass : kSpectralClasses)
            entries.push_back({toQString(spectralClass.color), toQString(spectralClass.legendText)});
        break;
    case ColorMethod::GradientPurpleHigh:
    case ColorMethod::GradientPurpleLow:
        // The bins are required here; the assert checks this only in debug builds.
        assert(bins);
        for (const GradientBin& bin : *bins)
            entries.push_back({bin.color, rangeText(model, FormatFixed(bin.low, 4, format),
                                                    FormatFixed(bin.high, 4, format))});
        break;
    case ColorMethod::CustomFloatRange:
        // The limits are used exactly as typed, not run through FormatFixed as the gradient limits
        // are.
        return customRows(model, [&model](const CustomColorRow& row) {
            return rangeText(model, model.text(row.low), model.text(row.high));
        });
    case ColorMethod::CustomString1:
        // Only the row's high text is used as the meaning.
        return customRows(model, [&model](const CustomColorRow& row) { return model.text(row.high); });
    }
    return entries;
}

} // namespace

QStringList legendColors(const SettingsModel& model, const NumberFormat& format, const GradientBins* bins)
{
    QStringList colors;
    // With no method selected, the list is empty.
    if (const std::optional<ColorMethod> method = colorMethod(model)) {
        for (const LegendEntry& entry : legendEntries(*method, model, format, bins))
            colors.append(entry.color);
    }
    return colors;
}

void WriteLegendBlock(Utf8Lines& out, const SettingsModel& model, const NumberFormat& format,
                      const GradientBins* bins)
{
    const std::optional<ColorMethod> method = colorMethod(model);
    if (!method)
        return;
    if (*method == ColorMethod::Default) {
        // "Default" writes this one line only, with no Sun line even when "Add Sun" is checked.
        out.add(u"%%%%%%%%%%%%%%%%%  No Legend %%%%%%%%%%%%%%%%%%%%");
        return;
    }
    out.add(kOpening);
    for (const LegendEntry& entry : legendEntries(*method, model, format, bins))
        out.addKeyLine(entry.color, entry.meaning);
    // The spectral-type legend lists no Sun.
    if (*method != ColorMethod::SpectralType && model.isChecked(setting("ChBx_AddSun")))
        out.addKeyLine(SunColor(model), u"Sun");
    out.add(u"&&&");
    out.add(kClosing);
}

} // namespace astrolathe
