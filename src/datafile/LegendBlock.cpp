#include "datafile/LegendBlock.h"

#include "base/FileLayout.h"
#include "convert/FormatFixed.h"
#include "datafile/DatafileWriter.h"

#include <cassert>

namespace astrolathe {

namespace {

const QString kOpening = QStringLiteral("Legend  %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%");
const QString kClosing = QStringLiteral("%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%");

// The spectral-type legend lists Brown for brown dwarfs although no type is coloured so.
constexpr const char16_t* kSpectralTypeEntries[] = {
    u"Purple                       Spectral Type O",  u"BluePurple                   Spectral Type B",
    u"Blue                         Spectral Type A ", u"Green                        Spectral Type F",
    u"Yellow                       Spectral Type G",  u"Orange                       Spectral Type K",
    u"Red                          Spectral Type M",  u"Brown                        Brown Dwarf",
    u"White                        White Dwarf",
};

QString rangeText(const SettingsModel& model, QStringView low, QStringView high)
{
    return QString(model.text(setting("Ed_FloatV_Name")))
        .append(u" [")
        .append(low)
        .append(u", ")
        .append(high)
        .append(u')');
}

void writeClosing(Utf8Lines& out, const SettingsModel& model)
{
    if (model.isChecked(setting("ChBx_AddSun")))
        out.addKeyLine(u"White", u"Sun");
    out.add(u"&&&");
    out.add(kClosing);
}

void writeGradient(Utf8Lines& out, const SettingsModel& model, const NumberFormat& format,
                   const GradientBins& bins)
{
    out.add(kOpening);
    for (const GradientBin& bin : bins)
        out.addKeyLine(bin.color,
                       rangeText(model, FormatFixed(bin.low, 4, format), FormatFixed(bin.high, 4, format)));
    writeClosing(out, model);
}

template <typename Description>
void writeCustomRows(Utf8Lines& out, const SettingsModel& model, Description description)
{
    out.add(kOpening);
    for (int r = 1; r <= kCustomColorRows; ++r) {
        const CustomColorRow row = customColorRow(r);
        if (model.index(row.color) != 0)
            out.addKeyLine(model.colorName(row.color), description(row));
    }
    writeClosing(out, model);
}

} // namespace

QStringList LegendColors(const SettingsModel& model, const GradientBins* bins)
{
    QStringList colors;
    if (model.isChecked(setting("RB_CSph_Default"))) {
        colors.append(QStringLiteral("Default"));
    } else if (model.isChecked(setting("RB_CSph_SpectraType"))) {
        for (const char16_t* entry : kSpectralTypeEntries)
            colors.append(QStringView(entry).left(kKeyWidth).trimmed().toString());
    } else if (bins) {
        for (const GradientBin& bin : *bins)
            colors.append(bin.color);
    } else if (model.isChecked(setting("RB_CSph_CustomRange_FloatV")) ||
               model.isChecked(setting("RB_CSph_CustomRange_String1"))) {
        for (int r = 1; r <= kCustomColorRows; ++r) {
            const CustomColorRow row = customColorRow(r);
            if (model.index(row.color) != 0)
                colors.append(model.colorName(row.color));
        }
    }
    return colors;
}

void WriteLegendBlock(Utf8Lines& out, const SettingsModel& model, const NumberFormat& format,
                      const GradientBins* bins)
{
    if (model.isChecked(setting("RB_CSph_Default"))) {
        out.add(u"%%%%%%%%%%%%%%%%%  No Legend %%%%%%%%%%%%%%%%%%%%");
    } else if (model.isChecked(setting("RB_CSph_SpectraType"))) {
        out.add(kOpening);
        for (const char16_t* entry : kSpectralTypeEntries)
            out.add(QStringView(entry));
        out.add(u"&&&");
        out.add(kClosing);
    } else if (model.isChecked(setting("RB_CSph_FloatV_PurpleLow")) ||
               model.isChecked(setting("RB_CSph_FloatV_PurpleHigh"))) {
        assert(bins);
        writeGradient(out, model, format, *bins);
    } else if (model.isChecked(setting("RB_CSph_CustomRange_FloatV"))) {
        writeCustomRows(out, model, [&model](const CustomColorRow& row) {
            return rangeText(model, model.text(row.low), model.text(row.high));
        });
    } else if (model.isChecked(setting("RB_CSph_CustomRange_String1"))) {
        writeCustomRows(out, model, [&model](const CustomColorRow& row) { return model.text(row.high); });
    }
}

} // namespace astrolathe
