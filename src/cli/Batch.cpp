/*
 * Runs one import from the command line without the window. runBatch parses the arguments; each
 * --set is checked and, for a colour box, turned into a choice index. prepare then chooses the
 * table, loads the descriptions and the ReadMe, and applies the settings to one SettingsModel.
 * Before anything is written, the output paths are checked against the files the run reads and
 * against each other, and each must be one that can be saved. The import then writes the datafile
 * first and the pictures after it, and the status labels are printed on stdout whether or not it
 * failed. Exit codes are 0 on success, 1 on a failure and 2 on a usage error.
 */
#include "cli/Batch.h"

#include "base/ControlText.h"
#include "base/Error.h"
#include "base/TextFile.h"
#include "base/Version.h"
#include "convert/NumberFormat.h"
#include "render/SkyMapPng.h"
#include "render/View3DPng.h"
#include "run/DescriptionFile.h"
#include "run/Failure.h"
#include "run/ImportRun.h"
#include "run/ReadMeImport.h"
#include "run/Relabelling.h"
#include "run/SettingText.h"
#include "run/TableChoice.h"
#include "settings/SettingsModel.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

// One --set after checking: the setting it names and the text that applySettingText is given. For
// a colour box that text is already the choice index.
struct Assignment {
    SettingId id;
    QString value;
};

// The parsed command line. An option left unset stays std::nullopt, so an option given with an
// empty value can still be told apart and rejected later.
struct Options {
    QString table;
    std::optional<QString> description;
    std::optional<QString> readMe;
    std::optional<QString> skyMap;
    std::optional<QString> view3D;
    std::optional<QString> output;
    std::vector<Assignment> assignments;
    bool saveDescription = false;
};

// A bad argument, kept apart from Assignment so that the caller can exit with code 2 instead of 1.
struct UsageError {
    QString message;
};

// What --help shows: the parser's description of TABLE and every option, then
// the output, the exit codes, an example and the names that --set takes.
QString helpText(const QCommandLineParser& parser)
{
    // The parser names the program by the command that started it, which the
    // run does not know; the usage line names it as installed.
    const QString described = parser.helpText();
    // The parser's text starts with its own usage line. Everything from " [options]" on is kept
    // and put after the installed command name.
    QString text = u"Usage: astrolathe-import"_s + described.mid(described.indexOf(u" [options]"));
    text +=
        QStringLiteral("\n"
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
    // Prints the setting names three to a line. For example, seven names give lines of 3, 3 and 1
    // names.
    for (qsizetype i = 0; i < names.size(); i += 3)
        text += QStringLiteral("  ") + names.mid(i, 3).join(u", ") + u'\n';
    text += QStringLiteral("\nColour names:\n  ");
    QStringList colors;
    for (std::string_view name : kColorNames)
        colors.append(u'"' + toQString(name) + u'"');
    text += colors.join(u", ") + u'\n';
    return text;
}

std::variant<Assignment, UsageError> parseAssignment(const QString& text)
{
    // Splits at the first '=', so a value may itself hold '='. For example, "Ed_X=a=b" gives the
    // name "Ed_X" and the value "a=b".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return UsageError{QStringLiteral("--set %1: expected NAME=VALUE").arg(text)};
    const QString name = text.left(equals);
    const QString value = text.mid(equals + 1);
    const std::optional<SettingId> id = SettingsModel::findSetting(name);
    if (!id)
        return UsageError{QStringLiteral("--set %1: unknown setting name \"%2\"").arg(text, name)};
    // A stored text never holds a line break: it would shift every later line
    // of the datafile and of the description.
    if (value.contains(u'\n') || value.contains(u'\r'))
        return UsageError{QStringLiteral("--set %1: the value contains a line break").arg(name)};
    // Only a colour box needs its value checked here. Any other kind keeps the text exactly as
    // given.
    if (definition(*id).kind != SettingKind::Combo)
        return Assignment{*id, value};
    // The value may be a colour name or an index. Both end up as an index, and anything outside 0
    // to the last choice is rejected.
    const std::optional<int> choice = choiceIndexOf(*id, value);
    if (!choice) {
        const qsizetype last = definition(*id).choices.size() - 1;
        return UsageError{
            definition(*id).choiceByName
                ? QStringLiteral("--set %1: \"%2\" is neither a colour name nor an index from 0 to %3")
                      .arg(text, value, QString::number(last))
                : QStringLiteral("--set %1: \"%2\" is not an index from 0 to %3")
                      .arg(text, value, QString::number(last))};
    }
    // A colour box is stored as the decimal text of its index, so a name and its index give the
    // same Assignment.
    return Assignment{*id, QString::number(*choice)};
}

// Everything before the import: steps that may fail without printing labels.
void prepare(const Options& options, SettingsModel& model, TableFolder& folder, QTextStream& err)
{
    // The table is chosen first because the later steps read it through `folder` and `model`.
    // Notes from choosing the table and from --des are printed together.
    QStringList notes = chooseTable(model, folder, options.table);
    if (options.description)
        notes += loadDescriptionFile(*options.description, model);
    for (const QString& note : notes)
        err << "Note: " << escapeControls(note) << '\n';
    err.flush();
    if (options.readMe) {
        // Called when the ReadMe describes several files and none of them matches the table. It
        // always throws, so the run stops with this message; its return type only fits what
        // readColumnsFromReadMe expects of the callback.
        const auto refuse = [](const QStringList& blockFiles) -> std::optional<std::size_t> {
            throw Error(QStringLiteral("The ReadMe describes several files and names none like the table; it "
                                       "describes: %1")
                            .arg(blockFiles.join(u", ")));
        };
        // No report (std::nullopt) prints nothing.
        const std::optional<QStringList> report =
            readColumnsFromReadMe(model, folder, *options.readMe, refuse);
        for (const QString& line : report.value_or(QStringList()))
            err << "ReadMe: " << line << '\n';
        err.flush();
    }
    // The settings are applied last, so a --set overrides the same setting from a description or a
    // ReadMe.
    for (const Assignment& assignment : options.assignments)
        applySettingText(model, assignment.id, assignment.value);
}

// A file as the system finds it: through its links, or through its folder's
// when it is not there yet.
QString resolved(const QString& path)
{
    // An existing path resolves through every link. This makes two spellings of the same file, or
    // a link and its target, compare equal.
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // For a file not yet created, its folder is resolved instead. If the folder is missing too,
    // the plain absolute path is used unresolved.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

// The files the run writes, checked before anything is written: none may be a
// file the run reads or another of them (a usage error), and each must be
// one that can be saved (a failure, as saving would fail).
struct Target {
    QString option; // "--sky-map", ...; "the datafile" for OUT_Galaxy.txt
    QString path;
};
std::optional<QString> clashOf(const std::vector<Target>& targets, const QStringList& inputs)
{
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // An empty value, as from "--output=", is caught here, before it could be resolved to the
        // current folder.
        if (targets[i].path.isEmpty())
            return QStringLiteral("%1 needs a file name").arg(targets[i].option);
        const QString target = resolved(targets[i].path);
        for (const QString& input : inputs) {
            if (resolved(input) == target)
                return QStringLiteral("%1 %2 would replace %3, which the run reads")
                    .arg(targets[i].option, targets[i].path, QDir::toNativeSeparators(input));
        }
        // Each target is compared only with those before it, so each pair is checked once. The
        // message names the earlier option as the one that would be replaced.
        for (std::size_t j = 0; j < i; ++j) {
            if (resolved(targets[j].path) == target)
                return QStringLiteral("%1 %2 would replace %3")
                    .arg(targets[i].option, targets[i].path, targets[j].option);
        }
    }
    return std::nullopt;
}

// Output that never arrives (a full disk, a closed stdout) is a failure:
// a script must not take the run's labels for read.
int flushed(QTextStream& out, QTextStream& err, int code)
{
    // The exit code passes through unchanged unless stdout failed. In that case it becomes 1, even
    // after --help or --version.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return code;
    err << "Cannot write to standard output.\n";
    err.flush();
    return 1;
}

} // namespace

int runBatch(const QStringList& args, QTextStream& out, QTextStream& err, Pictures& pictures,
             bool outIsTerminal)
{
    QCommandLineParser parser;
    // A single dash followed by a word is read as one long option. For example, "-help" means
    // --help rather than -h, -e, -l, -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"Imports a plain-text table into OUT_Galaxy.txt beside it, as \"Write Astrolathe Datafile\" does.\n"
        u"TABLE's data description file (TABLE with the extension .des, in TABLE's folder) is loaded\n"
        u"first when it exists. Other files are given relative to where the command is started."_s);
    parser.addPositionalArgument(u"TABLE"_s, u"The plain-text table to import (may be gzip-compressed)."_s);
    const QCommandLineOption des(u"des"_s, u"Load the data description FILE after TABLE's own."_s, u"FILE"_s);
    const QCommandLineOption readMe(
        u"readme"_s,
        u"Fill the column layout from FILE, the catalogue's ReadMe (its byte-by-byte description of TABLE; "
        u"TABLE itself for a one-file MRT), after the descriptions and before --set; the report goes to "
        u"stderr, each line starting with \"ReadMe: \"."_s,
        u"FILE"_s);
    const QCommandLineOption set(
        u"set"_s,
        u"Set one setting, after the descriptions and the ReadMe; may be repeated. Edit box: the text as "
        u"given. Radio button or check box: \"true\" checks it, anything else unchecks it. Colour box: a "
        u"colour name or its index."_s,
        u"NAME=VALUE"_s);
    const QCommandLineOption saveDes(u"save-des"_s,
                                     u"Save the data description file of TABLE before the import."_s);
    const QCommandLineOption skyMap(
        u"sky-map"_s,
        u"After a successful run, write the sky map and summary of the objects "
        u"written as a PNG image of %1 x %2 (nothing when the run fails)."_s.arg(kSkyMapFileSize.width())
            .arg(kSkyMapFileSize.height()),
        u"FILE.png"_s);
    const QCommandLineOption output(
        u"output"_s,
        u"Write the datafile to FILE instead of OUT_Galaxy.txt in TABLE's folder (replaced only once it is "
        u"complete; never the table, its description or its ReadMe)."_s,
        u"FILE"_s);
    const QCommandLineOption view3D(
        u"view-3d"_s,
        u"After a successful run, write the 3D view of the objects written, as the window first shows it, "
        u"and its summary as a PNG image of %1 x %2 (nothing when the run fails)."_s
            .arg(kView3DFileSize.width())
            .arg(kView3DFileSize.height()),
        u"FILE.png"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s}, u"Show this text."_s);
    const QCommandLineOption version(u"version"_s, u"Show the version."_s);
    parser.addOptions({des, readMe, set, saveDes, output, skyMap, view3D, help, version});

    const auto usageError = [&err](const QString& message) {
        err << "astrolathe-import: " << escapeControls(message) << "\nTry 'astrolathe-import --help'.\n";
        err.flush();
        return 2;
    };
    // QCommandLineParser::parse takes the first element as the program's name, so a fixed name is
    // put before the real arguments.
    if (!parser.parse(QStringList{u"astrolathe-import"_s} + args))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        out << helpText(parser);
        return flushed(out, err, 0);
    }
    if (parser.isSet(version)) {
        out << "astrolathe-import " << kAstrolatheVersion << '\n';
        return flushed(out, err, 0);
    }
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("expected exactly one TABLE"));
    // values() lists every occurrence of an option. Giving one of these options twice is refused
    // instead of letting value() silently take the last one.
    if (parser.values(des).size() > 1 || parser.values(readMe).size() > 1 ||
        parser.values(skyMap).size() > 1 || parser.values(view3D).size() > 1 ||
        parser.values(output).size() > 1)
        return usageError(
            QStringLiteral("--des, --readme, --output, --sky-map and --view-3d may each be given once"));

    Options options;
    options.table = parser.positionalArguments().front();
    if (parser.isSet(des))
        options.description = parser.value(des);
    if (parser.isSet(readMe))
        options.readMe = parser.value(readMe);
    if (parser.isSet(skyMap))
        options.skyMap = parser.value(skyMap);
    if (parser.isSet(view3D))
        options.view3D = parser.value(view3D);
    if (parser.isSet(output))
        options.output = parser.value(output);
    options.saveDescription = parser.isSet(saveDes);
    // Every --set is checked before any file is read. A bad one therefore exits with 2 before
    // anything happens.
    for (const QString& text : parser.values(set)) {
        std::variant<Assignment, UsageError> parsed = parseAssignment(text);
        if (const UsageError* error = std::get_if<UsageError>(&parsed))
            return usageError(error->message);
        options.assignments.push_back(std::get<Assignment>(parsed));
    }

    SettingsModel model;
    installRelabelling(model);
    NumberFormat format;
    TableFolder folder;
    // Prints the failure's text and, if there are any, its details, and gives exit code 1.
    const auto report = [&err](const Failure& failure) {
        err << escapeControlsInLines(failure.text) << '\n';
        if (!failure.details.isEmpty())
            err << escapeControlsInLines(failure.details) << '\n';
        err.flush();
        return 1;
    };
    if (const std::optional<Failure> failure = catchFailure([&] { prepare(options, model, folder, err); }))
        return report(*failure);

    // The datafile is always the first target. The saving loop below relies on this, and its
    // default location comes from the folder that prepare chose.
    std::vector<Target> targets{
        {options.output ? u"--output"_s : u"the datafile"_s, options.output.value_or(datafilePath(folder))}};
    if (options.skyMap)
        targets.push_back({u"--sky-map"_s, *options.skyMap});
    if (options.view3D)
        targets.push_back({u"--view-3d"_s, *options.view3D});
    // The table as chosen in the model and its description file, plus --des and --readme when
    // given. None of these may be overwritten.
    QStringList inputs{folder.filePath(model.text(setting("Ed_EnterInputFile"))),
                       descriptionPath(model, folder)};
    for (const std::optional<QString>& input : {options.description, options.readMe}) {
        if (input)
            inputs.append(*input);
    }
    // A clash is a usage error (code 2), even though it can only be found after prepare has
    // resolved the table.
    if (const std::optional<QString> clash = clashOf(targets, inputs))
        return usageError(*clash);
    // All targets are checked before the description is saved. A target that cannot be saved
    // therefore stops the run before the .des file changes.
    if (const std::optional<Failure> failure = catchFailure([&] {
            for (const Target& target : targets)
                checkCanSave(target.path);
            if (options.saveDescription)
                WriteDataFileDescription(model, folder);
        }))
        return report(*failure);

    // The pictures are drawn before the datafile is committed; the datafile
    // comes first, then each picture, and a failure in between says what was written.
    QStringList written;
    std::optional<Failure> failure = catchFailure([&] {
        PreparedImport prepared = prepareImport(model, folder, format);
        for (const QString& line : prepared.result.leftOut)
            err << "Left out: " << escapeControls(line) << '\n';
        if (!prepared.result.kept.isEmpty())
            err << "Kept: " << escapeControls(prepared.result.kept) << '\n';
        // The pictures are pushed in the same order as their targets (sky map, then 3D view). So
        // pictureBytes[i - 1] belongs to targets[i].
        std::vector<QByteArray> pictureBytes;
        if (options.skyMap)
            pictureBytes.push_back(pictures.skyMapPng(prepared.result));
        if (options.view3D)
            pictureBytes.push_back(pictures.view3DPng(prepared.result));
        // Each save replaces its file only once it is complete. A failure part way leaves the
        // earlier files written and the later ones untouched.
        saveFile(targets.front().path, prepared.datafile.bytes());
        written.append(fullPath(targets.front().path));
        for (std::size_t i = 1; i < targets.size(); ++i) {
            saveFile(targets[i].path, pictureBytes[i - 1]);
            written.append(fullPath(targets[i].path));
        }
    });
    // Only a failure that came after at least one save gets the list of files written. A failure
    // before the first save reports nothing written.
    if (failure && !written.isEmpty())
        failure->details = (failure->details.isEmpty() ? QString() : failure->details + u'\n') +
                           u"Written before the failure: "_s + written.join(u", ") + u"; nothing after it."_s;
    const int code = failure ? report(*failure) : 0;
    // The labels are printed even after a failure, so a script sees the run's state. Control
    // characters are escaped only on a terminal; redirected output gets the text as it is.
    for (const LabelId id : kStatusLabels)
        out << (outIsTerminal ? escapeControls(model.labelText(id)) : model.labelText(id)) << '\n';
    return flushed(out, err, code);
}

} // namespace astrolathe
