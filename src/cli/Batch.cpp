#include "cli/Batch.h"

#include "base/Error.h"
#include "convert/NumberFormat.h"
#include "convert/NumberText.h"
#include "description/DataFileDescription.h"
#include "import/EntryParser.h"
#include "import/ImportRun.h"
#include "settings/SettingsModel.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <variant>

namespace astrolathe {

namespace {

struct Assignment {
    SettingId id;
    QString value;
};

struct Options {
    QString table;
    std::optional<QString> description;
    std::vector<Assignment> assignments;
    bool saveDescription = false;
};

struct UsageError {
    QString message;
};

QString usageText()
{
    QString text = QStringLiteral(
        "Usage: astrolathe-import [--des FILE] [--set NAME=VALUE]... [--save-des] TABLE\n"
        "\n"
        "Imports a plain-text table into OUT_Galaxy.txt beside it, as \"Write Astrolathe Datafile\" does.\n"
        "TABLE's folder becomes the current directory and its data description file (TABLE with the\n"
        "extension .des) is loaded first when it exists.\n"
        "\n"
        "Options:\n"
        "  --des FILE        load the data description FILE after TABLE's own\n"
        "  --set NAME=VALUE  set one setting, after the descriptions; may be repeated. Edit box: the\n"
        "                    text as given. Radio button or check box: \"true\" checks it, anything\n"
        "                    else unchecks it. Colour box: a colour name or its index.\n"
        "  --save-des        save the data description file of TABLE before the import\n"
        "  --help            show this text\n"
        "  --version         show the version\n"
        "\n"
        "Prints the four status labels, one per line. Exit code 0 on success, 1 on a failure\n"
        "(its message on stderr), 2 on a usage error.\n"
        "\n"
        "Example:\n"
        "  astrolathe-import --set Ed_LinesToSkip=2 --set RB_DistU_z=true catalog.txt\n"
        "\n"
        "Settings:\n");
    QStringList names;
    for (const SettingDef& def : kSettings)
        names.append(toQString(def.name));
    for (qsizetype i = 0; i < names.size(); i += 3)
        text += QStringLiteral("  ") + names.mid(i, 3).join(u", ") + u'\n';
    text += QStringLiteral("\nColour names:\n  ");
    QStringList colors;
    for (std::string_view name : kColorNames)
        colors.append(u'"' + toQString(name) + u'"');
    text += colors.join(u", ") + u'\n';
    return text;
}

std::optional<int> colorIndex(const QString& value)
{
    for (std::size_t i = 0; i < kColorNames.size(); ++i) {
        if (value == toQString(kColorNames[i]))
            return static_cast<int>(i);
    }
    const std::optional<int> index = parseInteger(value);
    if (index && *index >= 0 && *index < static_cast<int>(kColorNames.size()))
        return index;
    return std::nullopt;
}

std::variant<Assignment, UsageError> parseAssignment(const QString& text)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return UsageError{QStringLiteral("--set %1: expected NAME=VALUE").arg(text)};
    const QString name = text.left(equals);
    const QString value = text.mid(equals + 1);
    const std::optional<SettingId> id = SettingsModel::findSetting(name);
    if (!id)
        return UsageError{QStringLiteral("--set %1: unknown setting name \"%2\"").arg(text, name)};
    if (definition(*id).kind == SettingKind::Combo && !colorIndex(value))
        return UsageError{
            QStringLiteral("--set %1: \"%2\" is neither a colour name nor an index from 0 to 19")
                .arg(text, value)};
    return Assignment{*id, value};
}

void apply(const Assignment& assignment, SettingsModel& model)
{
    switch (definition(assignment.id).kind) {
    case SettingKind::Edit:
        model.setText(assignment.id, assignment.value);
        break;
    case SettingKind::Radio:
    case SettingKind::Check:
        model.setChecked(assignment.id, assignment.value == u"true");
        break;
    case SettingKind::Combo:
        model.setIndex(assignment.id, *colorIndex(assignment.value));
        break;
    }
}

// Everything before the import: steps that may fail without printing labels.
void prepare(const Options& options, SettingsModel& model, NumberFormat& format)
{
    format.useDecimalPoint();
    const QFileInfo table(options.table);
    if (!table.isFile())
        throw Error(QStringLiteral("File does not exist."));
    // The description given on the command line is relative to where it started.
    const std::optional<QString> description =
        options.description ? std::optional(QFileInfo(*options.description).absoluteFilePath())
                            : std::nullopt;
    if (!QDir::setCurrent(table.absolutePath()))
        throw Error(QStringLiteral("Cannot change to the folder \"%1\".").arg(table.absolutePath()));
    model.setText(setting("Ed_EnterInputFile"), table.fileName());
    ReadDataFileDescription(model);
    if (description)
        loadDescriptionFile(*description, model);
    for (const Assignment& assignment : options.assignments)
        apply(assignment, model);
    if (options.saveDescription)
        WriteDataFileDescription(model);
}

} // namespace

int runBatch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_qs, u"help"_qs});
    const QCommandLineOption version(u"version"_qs);
    const QCommandLineOption des(u"des"_qs, QString(), u"FILE"_qs);
    const QCommandLineOption set(u"set"_qs, QString(), u"NAME=VALUE"_qs);
    const QCommandLineOption saveDes(u"save-des"_qs);
    parser.addOptions({help, version, des, set, saveDes});

    const auto usageError = [&err](const QString& message) {
        err << "astrolathe-import: " << message << "\nTry 'astrolathe-import --help'.\n";
        err.flush();
        return 2;
    };
    if (!parser.parse(QStringList{u"astrolathe-import"_qs} + args))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        out << usageText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "astrolathe-import " ASTROLATHE_VERSION "\n";
        out.flush();
        return 0;
    }
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("expected exactly one TABLE"));
    if (parser.values(des).size() > 1)
        return usageError(QStringLiteral("--des may be given once"));

    Options options;
    options.table = parser.positionalArguments().front();
    if (parser.isSet(des))
        options.description = parser.value(des);
    options.saveDescription = parser.isSet(saveDes);
    for (const QString& text : parser.values(set)) {
        std::variant<Assignment, UsageError> parsed = parseAssignment(text);
        if (const UsageError* error = std::get_if<UsageError>(&parsed))
            return usageError(error->message);
        options.assignments.push_back(std::get<Assignment>(parsed));
    }

    SettingsModel model;
    NumberFormat format = NumberFormat::fromUserLocale();
    const auto fail = [&err](const Error& error) {
        err << errorBoxText(error.message()) << '\n';
        if (error.place())
            err << describePlace(*error.place()) << '\n';
        err.flush();
        return 1;
    };
    try {
        prepare(options, model, format);
    } catch (const Error& error) {
        return fail(error);
    }

    int code = 0;
    try {
        RunImport(model, format);
    } catch (const Error& error) {
        code = fail(error);
    }
    for (const LabelId id : kStatusLabels)
        out << model.labelText(id) << '\n';
    out.flush();
    return code;
}

} // namespace astrolathe
