#include "run/ImportRun.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "convert/ColorMethod.h"
#include "convert/Colors.h"
#include "convert/Distance.h"
#include "convert/NumberText.h"
#include "datafile/DatafileWriter.h"
#include "datafile/LegendBlock.h"
#include "import/EntryParser.h"
#include "import/Fields.h"
#include "import/ObjectSelection.h"
#include "import/TableReader.h"
#include "run/KeepRanges.h"
#include "run/LeftOutReport.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <optional>

namespace astrolathe {

namespace {

// The texts the objects of a run keep (names, values and comments) are
// bounded, so a table of very long lines with wide ranges cannot exhaust
// memory: real catalogues keep a few hundred characters per object.
constexpr qint64 kMaxKeptCharacters = qint64(32) << 20;

void setCountLabels(SettingsModel& model, const DataLineReader& lines)
{
    model.setLabelText(label("Lb_NumGalaxiesRead"),
                       QStringLiteral("Number of Data Lines Read = %1").arg(lines.count()));
    model.setLabelText(label("Lb_FirstDataLineRead"), QStringLiteral("First Data Line = ") + lines.first());
    model.setLabelText(label("Lb_LastDataLineRead"), QStringLiteral("Last Data Line = ") + lines.last());
}

// A failure on the data line the reader handed on last is told where it happened.
Error locatedAtCurrentLine(Error error, const DataLineReader& lines)
{
    if (error.place()) {
        error.place()->dataLine = lines.count();
        error.place()->fileLine = lines.skippedLines() + lines.count();
        error.place()->compressed = lines.compressed();
    }
    return error;
}

// The gradient's limits are written into the legend, so every float value
// must be finite; INF and NAN parse, and stop the run at their line.
Error nonFiniteFloatValue(const ObjectEntry& entry, const SettingsModel& model)
{
    const FieldDef& field = fieldDef("Ed_FloatV_Start");
    const qint64 start = toInteger(model.text(field.start));
    const qint64 end = toInteger(model.text(field.end));
    Error error(QStringLiteral("The float value '%1' is not a finite number: the limits of the gradient in "
                               "the legend must be finite")
                    .arg(rightTrim(cut(entry.Line, start, end - start + 1))));
    error.place() = fieldPlace(model, field, entry.Line);
    return error;
}

bool colorsByGradient(const SettingsModel& model)
{
    const std::optional<ColorMethod> method = colorMethod(model);
    return method == ColorMethod::GradientPurpleLow || method == ColorMethod::GradientPurpleHigh;
}

// A field is read when its Start box is above 0 and its End box above its Start.
bool isOn(const SettingsModel& model, const FieldDef& field)
{
    const std::optional<int> start = parseInteger(model.text(field.start));
    const std::optional<int> end = parseInteger(model.text(field.end));
    // Boxes that are not whole numbers fail at the first data line, naming the box.
    return !start || !end || (*start > 0 && *end > *start);
}

// What a run keeps when more than 5800 objects remain, and what that needs.
KeepWhenMore keepWhenMore(const SettingsModel& model, const KeepRanges& ranges)
{
    const auto rule = static_cast<KeepWhenMore>(model.index(setting("CBx_KeepWhenMore")));
    const bool hasDistance = isOn(model, fieldDef("Ed_Dist_Start")) ||
                             !model.text(setting("Ed_DefaultDistance")).trimmed().isEmpty();
    const bool hasFloatValue = isOn(model, fieldDef("Ed_FloatV_Start"));
    if ((rule == KeepWhenMore::Nearest || ranges.distance.isSet()) && !hasDistance)
        throw Error(QStringLiteral("Objects are kept by their distance, but the table gives none: set the "
                                   "columns of the distance, or keep them another way"));
    if ((rule == KeepWhenMore::SmallestFloat || rule == KeepWhenMore::LargestFloat ||
         ranges.floatValue.isSet()) &&
        !hasFloatValue)
        throw Error(QStringLiteral("Objects are kept by their float value, but the table gives none: set the "
                                   "columns of the float value, or keep them another way"));
    return rule;
}

// One pass over the table: every data line is counted, and parsed until the
// first one that fails; the objects are kept by the rules of "Objects to
// keep", their lines are not. The status label shows the last item that
// parsed, also when parsing fails; nothing is painted while a run lasts, so
// it is written once at the end.
class TableScan {
public:
    TableScan(SettingsModel& model, const NumberFormat& format)
        : m_model(model), m_parser(model, format), m_gradient(colorsByGradient(model)),
          m_ranges(keepRanges(model, format)), m_rule(keepWhenMore(model, m_ranges)), m_selection(m_rule),
          // With the documented settings a table of more than 5800 data lines
          // stops on its count, before any bad line is reported.
          m_stopOnCount(m_rule == KeepWhenMore::Stop && !m_ranges.floatValue.isSet() &&
                        !m_ranges.distance.isSet() && !model.isChecked(setting("ChBx_SkipBlankNumbers")))
    {}

    ObjectTable read(DataLineReader& lines)
    {
        const QString previousStatus = m_model.labelText(label("Lb_ReadStatus"));
        const QString* status = &previousStatus;
        while (const QString* line = lines.next()) {
            if (m_failure || (m_stopOnCount && lines.count() > kMaxDataLines))
                continue;
            try {
                offer(*line, status, lines);
            } catch (Error& error) {
                m_failure = locatedAtCurrentLine(std::move(error), lines);
            }
        }
        if (m_stopOnCount && lines.count() > kMaxDataLines)
            throw Error(tooManyMessage(QStringLiteral("The table has %1 data lines after the skipped lines"),
                                       lines.count()));
        setCountLabels(m_model, lines);
        m_model.setLabelText(label("Lb_ReadStatus"), *status);
        if (m_failure)
            throw *m_failure;
        if (m_nonFinite)
            throw *m_nonFinite;
        if (m_rule == KeepWhenMore::Stop && m_selection.overflowed())
            throw Error(
                tooManyMessage(QStringLiteral("%1 objects remain after the skipped lines, the blank values "
                                              "and the ranges"),
                               m_selection.offered()));
        return m_selection.take();
    }

    QStringList leftOut() const { return m_leftOut.lines(m_model); }

    // What "Objects to keep" chose, when it had to; empty otherwise.
    QString kept(const QString& distanceUnit) const
    {
        if (!m_selection.overflowed() || m_rule == KeepWhenMore::Stop)
            return {};
        const QString of = QString::number(m_selection.offered());
        const QString& floatName = m_model.text(setting("Ed_FloatV_Name"));
        const std::optional<ObjectEntry>& last = m_selection.lastKept();
        switch (m_rule) {
        case KeepWhenMore::Nearest:
            return QStringLiteral("the %1 nearest of %2 objects (farthest kept: %3 %4)")
                .arg(QString::number(kMaxDataLines), of, QString::number(last->Dist), distanceUnit);
        case KeepWhenMore::SmallestFloat:
            return QStringLiteral("the %1 with the smallest %2 of %3 objects (largest kept: %4)")
                .arg(QString::number(kMaxDataLines), floatName, of, QString::number(last->FloatV));
        case KeepWhenMore::LargestFloat:
            return QStringLiteral("the %1 with the largest %2 of %3 objects (smallest kept: %4)")
                .arg(QString::number(kMaxDataLines), floatName, of, QString::number(last->FloatV));
        case KeepWhenMore::Stop:
        case KeepWhenMore::First:
            break;
        }
        return QStringLiteral("the first %1 of %2 objects").arg(QString::number(kMaxDataLines), of);
    }

private:
    static QString tooManyMessage(const QString& what, qint64 count)
    {
        return what.arg(count) +
               QStringLiteral(
                   "; at most %1 objects fit in a datafile. Choose which to keep under 'Objects to "
                   "keep' (Import Options), or narrow the ranges")
                   .arg(kMaxDataLines);
    }

    QString outside(const FieldDef& field, const KeepRange& range, SettingId low, SettingId high) const
    {
        const QString name = &field == &fieldDef("Ed_FloatV_Start") ? m_model.text(setting("Ed_FloatV_Name"))
                                                                    : rowCaption(m_model, field);
        return name + u' ' + range.text(m_model.text(low), m_model.text(high));
    }

    void offer(const QString& line, const QString*& status, const DataLineReader& lines)
    {
        ObjectEntry entry;
        entry.Line = line;
        if (const std::optional<LeftOut> leftOut = m_parser.parse(entry, status)) {
            m_leftOut.add(*leftOut, lines.count());
            return;
        }
        if (!m_ranges.floatValueHolds(entry)) {
            m_leftOut.addOutside(outside(fieldDef("Ed_FloatV_Start"), m_ranges.floatValue,
                                         setting("Ed_KeepFloatV_Low"), setting("Ed_KeepFloatV_High")),
                                 lines.count());
            return;
        }
        if (m_ranges.distance.isSet() && !m_ranges.distance.holds(entry.Dist)) {
            m_leftOut.addOutside(outside(fieldDef("Ed_Dist_Start"), m_ranges.distance,
                                         setting("Ed_KeepDist_Low"), setting("Ed_KeepDist_High")),
                                 lines.count());
            return;
        }
        // A bad line later on comes first: the parse of every line precedes
        // the gradient's check of the float values.
        if (m_gradient && !m_nonFinite && !entry.FloatVBlank && !std::isfinite(entry.FloatV))
            m_nonFinite = locatedAtCurrentLine(nonFiniteFloatValue(entry, m_model), lines);
        entry.Line.clear();
        m_selection.offer(std::move(entry), lines.count());
        if (m_selection.keptCharacters() > kMaxKeptCharacters)
            throw Error(QStringLiteral("The objects' names, values and comments come to more than %1 "
                                       "characters: narrow the column ranges of the text fields")
                            .arg(kMaxKeptCharacters));
    }

    SettingsModel& m_model;
    EntryParser m_parser;
    const bool m_gradient;
    const KeepRanges m_ranges;
    const KeepWhenMore m_rule;
    ObjectSelection m_selection;
    const bool m_stopOnCount;
    LeftOutReport m_leftOut;
    std::optional<Error> m_failure;
    std::optional<Error> m_nonFinite;
};

// Objects whose float value was left blank take no part in the gradient and
// keep the default colour.
std::optional<GradientBins> colorByGradient(ObjectTable& table, const SettingsModel& model)
{
    if (!colorsByGradient(model))
        return std::nullopt;
    std::vector<double> values;
    values.reserve(table.size());
    for (const ObjectEntry& entry : table) {
        if (!entry.FloatVBlank)
            values.push_back(entry.FloatV);
    }
    if (values.empty())
        throw Error(QStringLiteral("No object has a float value, so the gradient has no limits: choose "
                                   "another colour method"));
    GradientBins bins = BuildGradientBins(values, colorMethod(model) == ColorMethod::GradientPurpleLow);
    for (ObjectEntry& entry : table) {
        if (entry.FloatVBlank)
            entry.Color = defaultColor();
        else if (std::optional<QString> color = ColorByGradient(entry.FloatV, bins))
            entry.Color = std::move(*color);
    }
    return bins;
}

} // namespace

PreparedImport prepareImport(SettingsModel& model, const TableFolder& folder, const NumberFormat& format)
{
    const QString& name = model.text(setting("Ed_EnterInputFile"));
    const QString path = folder.filePath(name);
    // An empty box names the folder, which is no file.
    if (name.isEmpty())
        throw Error(cannotOpenMessage(path, qt_error_string(ENOENT)));
    const std::unique_ptr<QIODevice> file = openForReading(path);
    const int skip = convertSetting(QStringLiteral("the box \"Number of First Lines To Skip:\""),
                                    model.text(setting("Ed_LinesToSkip")),
                                    [](const QString& text) { return toInteger(text); });
    LineReader reader(*file, fullPath(path));
    DataLineReader lines(reader, skip);
    TableScan scan(model, format);
    ObjectTable table = scan.read(lines);
    const std::optional<GradientBins> bins = colorByGradient(table, model);

    PreparedImport prepared;
    prepared.datafile.reserve(static_cast<qsizetype>(table.size() + 1) * 512);
    WriteDatafile(prepared.datafile, table, model, format, bins ? &*bins : nullptr);
    prepared.result = {std::move(table),        DistanceUnitText(model),
                       coordinateSystem(model), legendColors(model, format, bins ? &*bins : nullptr),
                       scan.leftOut(),          scan.kept(DistanceUnitText(model))};
    return prepared;
}

QString datafilePath(const TableFolder& folder)
{
    return folder.filePath(QString::fromLatin1(kDatafileName));
}

ImportResult runImport(SettingsModel& model, const TableFolder& folder, const NumberFormat& format)
{
    PreparedImport prepared = prepareImport(model, folder, format);
    saveFile(datafilePath(folder), prepared.datafile.bytes());
    return std::move(prepared.result);
}

} // namespace astrolathe
