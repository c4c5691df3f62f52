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
#include "import/TableReader.h"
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

QString tooManyDataLinesMessage()
{
    return QStringLiteral("The table has more than %1 data lines after the skipped lines; at most %1 objects "
                          "fit in one datafile.")
        .arg(kMaxDataLines);
}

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
                    .arg(RightTrim(Cut(entry.Line, start, end - start + 1))));
    error.place() = fieldPlace(model, field, entry.Line);
    return error;
}

qint64 keptCharacters(const ObjectEntry& entry)
{
    return entry.Name.size() + entry.OtherNames.size() + entry.SpectraType.size() + entry.String1.size() +
           entry.String2.size() + entry.Color.size() + entry.Comment.size();
}

bool colorsByGradient(const SettingsModel& model)
{
    const std::optional<ColorMethod> method = colorMethod(model);
    return method == ColorMethod::GradientPurpleLow || method == ColorMethod::GradientPurpleHigh;
}

// One pass over the table: every data line is counted, and parsed until the
// first one that fails; the objects are kept, their lines are not. The
// status label shows the last item that parsed, also when parsing fails;
// nothing is painted while a run lasts, so it is written once at the end.
class TableScan {
public:
    TableScan(SettingsModel& model, const NumberFormat& format)
        : m_model(model), m_parser(model, format), m_gradient(colorsByGradient(model))
    {}

    const LeftOutReport& leftOut() const { return m_leftOut; }

    ObjectTable read(DataLineReader& lines)
    {
        const QString previousStatus = m_model.labelText(label("Lb_ReadStatus"));
        const QString* status = &previousStatus;
        while (const QString* line = lines.next()) {
            // Past the capacity nothing more is parsed: the run will stop
            // on the count, before any bad line is reported.
            if (m_failure || lines.count() > kMaxDataLines)
                continue;
            try {
                keep(*line, status, lines);
            } catch (Error& error) {
                m_failure = locatedAtCurrentLine(std::move(error), lines);
            }
        }
        if (lines.count() > kMaxDataLines)
            throw Error(tooManyDataLinesMessage());
        setCountLabels(m_model, lines);
        m_model.setLabelText(label("Lb_ReadStatus"), *status);
        if (m_failure)
            throw *m_failure;
        if (m_nonFinite)
            throw *m_nonFinite;
        return std::move(m_objects);
    }

private:
    void keep(const QString& line, const QString*& status, const DataLineReader& lines)
    {
        ObjectEntry entry;
        entry.Line = line;
        if (const std::optional<LeftOut> leftOut = m_parser.parse(entry, status)) {
            m_leftOut.add(*leftOut, lines.count());
            return;
        }
        // A bad line later on comes first: the parse of every line precedes
        // the gradient's check of the float values.
        if (m_gradient && !m_nonFinite && !entry.FloatVBlank && !std::isfinite(entry.FloatV))
            m_nonFinite = locatedAtCurrentLine(nonFiniteFloatValue(entry, m_model), lines);
        entry.Line.clear();
        m_keptCharacters += keptCharacters(entry);
        if (m_keptCharacters > kMaxKeptCharacters)
            throw Error(QStringLiteral("The objects' names, values and comments come to more than %1 "
                                       "characters: narrow the column ranges of the text fields")
                            .arg(kMaxKeptCharacters));
        m_objects.push_back(std::move(entry));
    }

    SettingsModel& m_model;
    EntryParser m_parser;
    const bool m_gradient;
    ObjectTable m_objects;
    LeftOutReport m_leftOut;
    qint64 m_keptCharacters = 0;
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
            entry.Color = DefaultColor();
        else if (std::optional<QString> color = ColorByGradient(entry.FloatV, bins))
            entry.Color = std::move(*color);
    }
    return bins;
}

} // namespace

ImportResult RunImport(SettingsModel& model, const TableFolder& folder, const NumberFormat& format)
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

    Utf8Lines datafile;
    datafile.reserve(static_cast<qsizetype>(table.size() + 1) * 512);
    WriteDatafile(datafile, table, model, format, bins ? &*bins : nullptr);
    saveFile(folder.filePath(QString::fromLatin1(kDatafileName)), datafile.bytes());
    return {std::move(table), DistanceUnitText(model), coordinateSystem(model),
            LegendColors(model, format, bins ? &*bins : nullptr), scan.leftOut().lines(model)};
}

} // namespace astrolathe
