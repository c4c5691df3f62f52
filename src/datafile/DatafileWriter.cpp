#include "datafile/DatafileWriter.h"

#include "base/FileLayout.h"
#include "convert/Distance.h"
#include "convert/FormatFixed.h"
#include "datafile/LegendBlock.h"

namespace astrolathe {

namespace {

const QString kBanner49 = QString(49, u'#');
const QString kObjectMarker = u'G' + QString(48, u'#');

enum class CoordinateSystem { Equatorial, Galactic, Supergalactic };

// With no system selected the coordinates were converted as equatorial hours,
// so they are written as such.
CoordinateSystem coordinateSystem(const SettingsModel& model)
{
    if (model.isChecked(setting("RB_Equ_RAH")) || model.isChecked(setting("RB_Equ_RAD")))
        return CoordinateSystem::Equatorial;
    if (model.isChecked(setting("RB_Gal")))
        return CoordinateSystem::Galactic;
    if (model.isChecked(setting("RB_SuperGal")))
        return CoordinateSystem::Supergalactic;
    return CoordinateSystem::Equatorial;
}

struct CoordinateKeys {
    QStringView first;
    QStringView second;
};

CoordinateKeys coordinateKeys(CoordinateSystem system)
{
    switch (system) {
    case CoordinateSystem::Galactic:
        return {u"Galactic Long (D.xx)", u"Galactic Lat (D.xx)"};
    case CoordinateSystem::Supergalactic:
        return {u"SGL (D.xx)", u"SGB (D.xx)"};
    case CoordinateSystem::Equatorial:
        break;
    }
    return {u"Right Ascension (H.xx)", u"Declination (D.xx)"};
}

// "Distance (" and the unit, two-letter units after a blank, then ")": the
// closing parenthesis always stands at position 14.
QString distanceKey(const QString& unit)
{
    const bool twoLetters = unit == u"ly" || unit == u"pc" || unit == u"AU";
    return QStringLiteral("Distance (") + (twoLetters ? u' ' + unit : unit) + u')';
}

void WriteHeaderBlock(Utf8Lines& out, const SettingsModel& model, const QString& unit,
                      CoordinateSystem system)
{
    out.add(kBanner);
    out.add(kRulerTens);
    out.add(kRulerUnits);
    out.add(kBanner);
    out.addKeyLine(u"Title", model.text(setting("Ed_Astrolathe_Title")));
    out.addKeyLine(u"Input Distance Units", unit);
    out.addKeyLine(u"Input Coordinate System", InputCoordinateSystemText(model));
    out.addKeyLine(u"Output Coordinate Plane",
                   system == CoordinateSystem::Supergalactic ? u"Supergalactic" : u"Galactic");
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

void writeRecord(Utf8Lines& out, const CoordinateKeys& keys, const RecordValues& values)
{
    out.add(kObjectMarker);
    out.addKeyLine(u"Name", values.name);
    out.addKeyLine(keys.first, values.first);
    out.addKeyLine(keys.second, values.second);
    out.addKeyLine(values.distanceKey, values.distance);
    out.addKeyLine(u"Display Color", values.color);
    out.add(u"Show Line (always-never)     Default");
    out.add(u"Show Label (always-never)    Default");
    out.add(QStringLiteral("Comment: ").append(values.comment));
    out.add(kBanner49);
}

void WriteObjectRecord(Utf8Lines& out, const ObjectEntry& entry, const CoordinateKeys& keys,
                       const QString& distanceKeyText, const NumberFormat& format)
{
    writeRecord(out, keys,
                {entry.Name, FormatFixed(entry.RA, 4, format), FormatFixed(entry.Dec, 4, format),
                 distanceKeyText, FormatFixed(entry.Dist, 2, format), entry.Color, entry.Comment});
}

// The Sun's values are the literal "0", and its distance is in kpc whatever the unit.
void WriteSunRecord(Utf8Lines& out, const CoordinateKeys& keys, const SettingsModel& model)
{
    const QString color = SunColor(model);
    writeRecord(out, keys,
                {u"Sun", QStringLiteral("0"), QStringLiteral("0"), distanceKey(QStringLiteral("kpc")),
                 QStringLiteral("0"), color, u"Sun/Earth"});
}

} // namespace

QString InputCoordinateSystemText(const SettingsModel& model)
{
    switch (coordinateSystem(model)) {
    case CoordinateSystem::Galactic:
        return QStringLiteral("Galactic");
    case CoordinateSystem::Supergalactic:
        return QStringLiteral("Supergalactic");
    case CoordinateSystem::Equatorial:
        break;
    }
    return QStringLiteral("Equatorial");
}

void WriteDatafile(Utf8Lines& out, const ObjectTable& table, const SettingsModel& model,
                   const NumberFormat& format, const GradientBins* bins)
{
    const QString unit = DistanceUnitText(model);
    const CoordinateSystem system = coordinateSystem(model);
    const CoordinateKeys keys = coordinateKeys(system);
    const QString distanceKeyText = distanceKey(unit);

    WriteHeaderBlock(out, model, unit, system);
    WriteLegendBlock(out, model, format, bins);
    for (const ObjectEntry& entry : table)
        WriteObjectRecord(out, entry, keys, distanceKeyText, format);
    if (model.isChecked(setting("ChBx_AddSun")))
        WriteSunRecord(out, keys, model);
}

} // namespace astrolathe
