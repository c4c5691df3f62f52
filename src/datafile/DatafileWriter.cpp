/*
 * Writes the datafile in a fixed order: the header, the legend, one record per table entry, then
 * the Sun when it is enabled. The coordinate system is mapped once to its header words and
 * coordinate keys. The distance key is built once and reused for every object record. Objects and
 * the Sun share one record writer, so both keep the same ten-line layout. The gradient bins pass
 * through only to the legend.
 */
#include "datafile/DatafileWriter.h"

#include "base/FileLayout.h"
#include "convert/CoordinateSystem.h"
#include "convert/Distance.h"
#include "convert/FormatFixed.h"
#include "datafile/LegendBlock.h"

namespace astrolathe {

namespace {

// kBanner49 closes the header and every record. kObjectMarker opens each record and is also 49
// characters long.
const QString kBanner49 = QString(49, u'#');
const QString kObjectMarker = u'G' + QString(48, u'#');

// How the datafile writes a coordinate system: its name and the plane of
// the output in the header, and the keys of an object's two coordinates.
struct SystemTexts {
    QStringView name;
    QStringView plane;
    QStringView firstKey;
    QStringView secondKey;
};

// Equatorial breaks out of the switch to reach the shared return, as would any other value. Its
// output plane is still "Galactic".
SystemTexts systemTexts(CoordinateSystem system)
{
    switch (system) {
    case CoordinateSystem::Galactic:
        return {u"Galactic", u"Galactic", u"Galactic Long (D.xx)", u"Galactic Lat (D.xx)"};
    case CoordinateSystem::Supergalactic:
        return {u"Supergalactic", u"Supergalactic", u"SGL (D.xx)", u"SGB (D.xx)"};
    case CoordinateSystem::Equatorial:
        break;
    }
    return {u"Equatorial", u"Galactic", u"Right Ascension (H.xx)", u"Declination (D.xx)"};
}

// "Distance (" and the unit padded on the left to three characters, then ")":
// the closing parenthesis always stands at position 14.
QString distanceKey(const QString& unit)
{
    // "pc" becomes "Distance ( pc)" and "kpc" becomes "Distance (kpc)". A unit longer than three
    // characters is not cut and pushes ")" to the right.
    return QStringLiteral("Distance (") + unit.rightJustified(3, u' ') + u')';
}

// 4 banner and ruler lines, 5 key lines, 10 fixed display lines, "Comment:" and the 49-character
// banner make 21 lines. Input and output units are both the one chosen unit.
void WriteHeaderBlock(Utf8Lines& out, const SettingsModel& model, const QString& unit,
                      const SystemTexts& system)
{
    out.add(kBanner);
    out.add(kRulerTens);
    out.add(kRulerUnits);
    out.add(kBanner);
    out.addKeyLine(u"Title", model.text(setting("Ed_Astrolathe_Title")));
    out.addKeyLine(u"Input Distance Units", unit);
    out.addKeyLine(u"Input Coordinate System", system.name);
    out.addKeyLine(u"Output Coordinate Plane", system.plane);
    out.addKeyLine(u"Output Distance Units", unit);
    out.add(u"Default Color                Blue");
    out.add(u"Default Sphere Size (-5..5)  Default");
    out.add(u"Default Line Width (-5..5)   Default");
    out.add(u"Default Label Size (-5..5)   Default");
    out.add(u"Show Lines                   Default");
    out.add(u"Show Labels                  Default");
    out.add(u"Show z=0 grid                Default");
    out.add(u"Camera Zoom (-120 to -10)    Default");
    out.add(u"Grid Z Position (-50 to 50)  Default");
    out.add(u"Bitmap                       none");
    out.add(u"Comment:");
    out.add(kBanner49);
}

struct RecordValues {
    QStringView name;
    QString first;
    QString second;
    QString distanceKey;
    QString distance;
    QStringView color;
    QStringView comment;
};

// Ten lines. The comment line has no padded key, only "Comment: " followed by the text.
void writeRecord(Utf8Lines& out, const SystemTexts& system, const RecordValues& values)
{
    out.add(kObjectMarker);
    out.addKeyLine(u"Name", values.name);
    out.addKeyLine(system.firstKey, values.first);
    out.addKeyLine(system.secondKey, values.second);
    out.addKeyLine(values.distanceKey, values.distance);
    out.addKeyLine(u"Display Color", values.color);
    out.add(u"Show Line (always-never)     Default");
    out.add(u"Show Label (always-never)    Default");
    out.add(QStringLiteral("Comment: ").append(values.comment));
    out.add(kBanner49);
}

// The entry's RA and Dec go under the system's first and second keys, so under Galactic they are
// written as Galactic Long and Lat. Coordinates get 4 decimals and the distance 2.
void WriteObjectRecord(Utf8Lines& out, const ObjectEntry& entry, const SystemTexts& system,
                       const QString& distanceKeyText, const NumberFormat& format)
{
    writeRecord(out, system,
                {entry.Name, FormatFixed(entry.RA, 4, format), FormatFixed(entry.Dec, 4, format),
                 distanceKeyText, FormatFixed(entry.Dist, 2, format), entry.Color, entry.Comment});
}

// The Sun's values are the literal "0", and its distance is in kpc whatever the unit.
void WriteSunRecord(Utf8Lines& out, const SystemTexts& system, const SettingsModel& model)
{
    const QString color = SunColor(model);
    writeRecord(out, system,
                {u"Sun", QStringLiteral("0"), QStringLiteral("0"), distanceKey(QStringLiteral("kpc")),
                 QStringLiteral("0"), color, u"Sun/Earth"});
}

} // namespace

void WriteDatafile(Utf8Lines& out, const ObjectTable& table, const SettingsModel& model,
                   const NumberFormat& format, const GradientBins* bins)
{
    const QString unit = DistanceUnitText(model);
    const SystemTexts system = systemTexts(coordinateSystem(model));
    // Computed once for all objects; the Sun builds its own kpc key.
    const QString distanceKeyText = distanceKey(unit);

    WriteHeaderBlock(out, model, unit, system);
    WriteLegendBlock(out, model, format, bins);
    for (const ObjectEntry& entry : table)
        WriteObjectRecord(out, entry, system, distanceKeyText, format);
    // The Sun record always comes after every object record.
    if (model.isChecked(setting("ChBx_AddSun")))
        WriteSunRecord(out, system, model);
}

} // namespace astrolathe
