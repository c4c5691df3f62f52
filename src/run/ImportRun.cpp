#include "run/ImportRun.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "convert/Colors.h"
#include "convert/Distance.h"
#include "convert/NumberText.h"
#include "datafile/DatafileWriter.h"
#include "datafile/LegendBlock.h"
#include "import/EntryParser.h"
#include "import/Fields.h"
#include "import/TableReader.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cmath>
#include <optional>

namespace astrolathe {

namespace {

DataLines readTable(const SettingsModel& model, const TableFolder& folder)
{
    const QString& name = model.text(setting("Ed_EnterInputFile"));
    const QString path = folder.filePath(name);
    // An empty box names the folder, which is no file.
    if (name.isEmpty())
        throw Error(cannotOpenMessage(path, qt_error_string(ENOENT)));
    const std::unique_ptr<QFile> file = openForReading(path);
    const int skip = convertSetting(QStringLiteral("the box \"Number of First Lines To Skip:\""),
                                    model.text(setting("Ed_LinesToSkip")),
                                    [](const QString& text) { return toInteger(text); });
    LineReader reader(*file, fullPath(path));
    return readDataLines(reader, skip);
}

void setCountLabels(SettingsModel& model, const ObjectTable& table)
{
    model.setLabelText(label("Lb_NumGalaxiesRead"),
                       QStringLiteral("Number of Data Lines Read = %1").arg(table.size()));
    model.setLabelText(label("Lb_FirstDataLineRead"),
                       QStringLiteral("First Data Line = ") + table.front().Line);
    model.setLabelText(label("Lb_LastDataLineRead"), QStringLiteral("Last Data Line = ") + table.back().Line);
}

void locate(FailurePlace& place, const DataLines& lines, int dataLine)
{
    place.dataLine = dataLine;
    place.fileLine = static_cast<long long>(lines.skippedLines) + dataLine;
}

// The status label shows the last item that parsed, also when parsing fails.
// Nothing is painted while a run lasts, so it is written once at the end.
// A failure on a data line is told where it happened.
void parseAll(DataLines& lines, SettingsModel& model, const NumberFormat& format)
{
    const QString previous = model.labelText(label("Lb_ReadStatus"));
    const QString* status = &previous;
    const auto showStatus = qScopeGuard([&] { model.setLabelText(label("Lb_ReadStatus"), *status); });
    EntryParser parser(model, format);
    int dataLine = 0;
    try {
        for (ObjectEntry& entry : lines.table) {
            ++dataLine;
            parser.parse(entry, status);
        }
    } catch (Error& error) {
        if (error.place())
            locate(*error.place(), lines, dataLine);
        throw;
    }
}

// The gradient's limits are written into the legend, so every float value
// must be finite; INF and NAN parse, and stop the run here at their line.
void requireFiniteFloatValues(const DataLines& lines, const SettingsModel& model)
{
    for (std::size_t i = 0; i < lines.table.size(); ++i) {
        const ObjectEntry& entry = lines.table[i];
        if (std::isfinite(entry.FloatV))
            continue;
        const FieldDef& field = fieldDef("Ed_FloatV_Start");
        const qint64 start = toInteger(model.text(field.start));
        const qint64 end = toInteger(model.text(field.end));
        Error error(
            QStringLiteral("The float value '%1' is not a finite number: the limits of the gradient in "
                           "the legend must be finite")
                .arg(RightTrim(Cut(entry.Line, start, end - start + 1))));
        error.place() = fieldPlace(model, field, entry.Line);
        locate(*error.place(), lines, static_cast<int>(i) + 1);
        throw error;
    }
}

std::optional<GradientBins> colorByGradient(DataLines& lines, const SettingsModel& model)
{
    const bool purpleLow = model.isChecked(setting("RB_CSph_FloatV_PurpleLow"));
    if (!purpleLow && !model.isChecked(setting("RB_CSph_FloatV_PurpleHigh")))
        return std::nullopt;
    requireFiniteFloatValues(lines, model);
    ObjectTable& table = lines.table;
    std::vector<double> values;
    values.reserve(table.size());
    for (const ObjectEntry& entry : table)
        values.push_back(entry.FloatV);
    GradientBins bins = BuildGradientBins(values, purpleLow);
    for (ObjectEntry& entry : table) {
        if (std::optional<QString> color = ColorByGradient(entry.FloatV, bins))
            entry.Color = std::move(*color);
    }
    return bins;
}

} // namespace

ImportResult RunImport(SettingsModel& model, const TableFolder& folder, const NumberFormat& format)
{
    DataLines lines = readTable(model, folder);
    ObjectTable& table = lines.table;
    setCountLabels(model, table);
    parseAll(lines, model, format);
    const std::optional<GradientBins> bins = colorByGradient(lines, model);

    Utf8Lines datafile;
    datafile.reserve(static_cast<qsizetype>(table.size() + 1) * 512);
    WriteDatafile(datafile, table, model, format, bins ? &*bins : nullptr);
    saveFile(folder.filePath(QString::fromLatin1(kDatafileName)), datafile.bytes());
    return {std::move(table), DistanceUnitText(model), InputCoordinateSystemText(model),
            LegendColors(model, bins ? &*bins : nullptr)};
}

} // namespace astrolathe
