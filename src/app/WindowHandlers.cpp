/*
 * Carries out what the main window's buttons do, without widgets, and talks to the user only
 * through Prompts. Most public handlers run their work inside guarded, which turns a thrown
 * failure into the error box and returns it. Choosing a table, saving, reloading and reading a
 * ReadMe all change the shared SettingsModel, and record in m_knownDescription which description
 * file the settings came from; saveByTheRule compares against it before overwriting a file on
 * disk. The last folder and the recent tables are kept in QSettings across restarts, and the
 * window's callbacks are called after a table is chosen, the note changes or a run ends.
 */
#include "app/WindowHandlers.h"

#include "app/ReadMeChoice.h"
#include "base/Error.h"
#include "description/DataFileDescription.h"
#include "run/DescriptionFile.h"
#include "run/Failure.h"
#include "run/ImportRun.h"
#include "run/ReadMeImport.h"
#include "run/Relabelling.h"
#include "run/TableChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

// Real catalogues are .dat, .cat or have no extension at all; data centres
// ship them gzip-compressed.
const QString kTableFilter = QStringLiteral("Text files (*.txt *.gz);;All files (*)");
// QSettings keys for the folder the file dialog opens in and the list of recent tables.
const QString kLastFolderKey = QStringLiteral("tables/lastFolder");
const QString kRecentTablesKey = QStringLiteral("tables/recent");

// True when loading the description at `path` would change no setting.
bool showsDescription(const SettingsModel& model, const QString& path)
{
    // Both models are written as description lines and compared byte for byte, so the comparison
    // covers exactly what a description file stores.
    SettingsModel stored;
    loadDescriptionFile(path, stored);
    Utf8Lines storedLines;
    writeDescriptionLines(storedLines, stored);
    Utf8Lines shownLines;
    writeDescriptionLines(shownLines, model);
    return storedLines.bytes() == shownLines.bytes();
}

// A table without a description keeps the settings shown before it was chosen,
// which suits a series of tables in one format; the note says whose they are.
QString noDescriptionNote(const QString& table, const QString& previous)
{
    // With no table shown before, or a table of the same name, there is no other table to name.
    if (previous.isEmpty() || previous == table)
        return QStringLiteral("No description for %1: the settings are those shown before it was chosen.")
            .arg(table);
    return QStringLiteral("No description for %1: the settings are those of %2.").arg(table, previous);
}

} // namespace

WindowHandlers::WindowHandlers(SettingsModel& model, const NumberFormat& format, Prompts& prompts,
                               AboutWindowControl& about, TableFolder startFolder)
    : m_model(model), m_format(format), m_prompts(prompts), m_about(about), m_folder(std::move(startFolder))
{
    // Hooks the row-retitling change handlers into the shared model.
    installRelabelling(m_model);
}

std::optional<Failure> WindowHandlers::guarded(const std::function<void()>& handler)
{
    // The error box is shown here, so callers only decide what to do next; settings changed before
    // the throw keep their new values.
    std::optional<Failure> failure = catchFailure(handler);
    if (failure)
        m_prompts.showError(failure->text, failure->details);
    return failure;
}

void WindowHandlers::enterInputFile()
{
    guarded([this] {
        // A cancelled dialog does nothing; the save question comes only once a file is chosen, and
        // a cancelled or failed save keeps the current table.
        const std::optional<QString> chosen = m_prompts.openFileName(kTableFilter, dialogFolder());
        if (chosen && saveBeforeLeaving())
            choose(*chosen);
    });
}

void WindowHandlers::openTable(const QString& path)
{
    guarded([this, &path] {
        if (saveBeforeLeaving())
            choose(path);
    });
}

void WindowHandlers::choose(const QString& path)
{
    // Read before chooseTable changes the settings, so the note can name the table whose settings
    // are still shown.
    const QString previous = m_model.text(setting("Ed_EnterInputFile"));
    const QStringList notes = chooseTable(m_model, m_folder, path);
    if (!notes.isEmpty())
        m_prompts.showReport(QStringLiteral("The description of the table"),
                             QStringLiteral("The description was loaded with one exception:"), notes);
    // The description loaded is the chosen table's, even when its line 6 names another table.
    const QString table = QFileInfo(path).fileName();
    // m_folder is now the chosen table's folder, so this is the description file beside the chosen
    // table.
    const QString loaded = m_folder.filePath(descriptionFileName(table));
    const bool described = QFileInfo::exists(loaded);
    // Empty when none exists, so a later save of a new file asks nothing.
    m_knownDescription = described ? loaded : QString();
    QSettings().setValue(kLastFolderKey, m_folder.path());
    remember(m_folder.filePath(table));
    // A described table clears the note; an undescribed one gets a note naming whose settings
    // remain, with the ReadMe found for it.
    setNote(described ? TableNote{} : TableNote{noDescriptionNote(table, previous), readMeFor(path)});
    // What the previous table's last run did is not this table's.
    m_runReport.clear();
    // Called even when the bare name is the same, as the header explains.
    if (m_tableChosen)
        m_tableChosen();
}

void WindowHandlers::setNote(TableNote note)
{
    // An unchanged note does not call the handler.
    if (note.text == m_note.text && note.readMe == m_note.readMe)
        return;
    m_note = std::move(note);
    if (m_noteChanged)
        m_noteChanged();
}

QStringList WindowHandlers::recentTables() const
{
    QStringList tables = QSettings().value(kRecentTablesKey).toStringList();
    // Paths that are no longer files are dropped before the list is cut to kRecentTables.
    tables.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    return tables.mid(0, kRecentTables);
}

void WindowHandlers::remember(const QString& tablePath)
{
    QStringList tables = recentTables();
    // Moves a repeated path to the front: remembering B in [A, B, C] gives [B, A, C]; a ninth
    // distinct table pushes the oldest out.
    tables.removeAll(tablePath);
    tables.prepend(tablePath);
    QSettings().setValue(kRecentTablesKey, tables.mid(0, kRecentTables));
}

QString WindowHandlers::dialogFolder() const
{
    const QString remembered = QSettings().value(kLastFolderKey).toString();
    // Falls back to the table's folder when nothing is remembered or the remembered folder is
    // gone.
    return !remembered.isEmpty() && QDir(remembered).exists() ? remembered : m_folder.path();
}

WindowHandlers::SaveOutcome WindowHandlers::saveByTheRule()
{
    // No name: nothing to write, and Kept lets the caller go on.
    if (m_model.text(setting("Ed_EnterInputFile")).isEmpty())
        return SaveOutcome::Kept;
    // A name typed by hand may be that of a table whose description this
    // window never loaded: replacing it would lose the settings stored there.
    const QString description = descriptionPath(m_model, m_folder);
    // Paths are compared as strings; the question comes only when the file exists and is not the
    // one this window loaded or saved.
    if (description != m_knownDescription && QFileInfo(description).isFile()) {
        switch (m_prompts.askReplaceDescription(QDir::toNativeSeparators(description))) {
        case Prompts::ReplaceAnswer::Cancel:
            return SaveOutcome::Cancelled;
        case Prompts::ReplaceAnswer::Keep:
            return SaveOutcome::Kept;
        case Prompts::ReplaceAnswer::Replace:
            break;
        }
    }
    // On a failure the error box is already shown and m_knownDescription is left as it was.
    if (guarded([this, &description] { WriteDataFileDescription(m_model, m_folder); }))
        return SaveOutcome::Failed;
    // This file is now the window's own, so later saves do not ask again.
    m_knownDescription = description;
    setNote({});
    return SaveOutcome::Saved;
}

bool WindowHandlers::saveBeforeLeaving()
{
    const SaveOutcome outcome = saveByTheRule();
    // Cancelled and Failed both keep the user where they are.
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Kept;
}

void WindowHandlers::readColumnsFromReadMe()
{
    guarded([this] {
        const QString& table = tableForReadMe(m_model);
        const QString tablePath = m_folder.filePath(table);
        const QString readMe = readMeFor(tablePath);
        const std::optional<QString> path = m_prompts.openFileName(
            QStringLiteral("All files (*)"), readMe.isEmpty() ? QFileInfo(tablePath).absolutePath() : readMe);
        if (path)
            readColumnsFrom(*path);
    });
}

void WindowHandlers::readColumnsFromNotedReadMe()
{
    guarded([this] {
        if (!m_note.readMe.isEmpty())
            readColumnsFrom(m_note.readMe);
    });
}

void WindowHandlers::readColumnsFrom(const QString& readMe)
{
    const std::optional<QStringList> report =
        astrolathe::readColumnsFromReadMe(m_model, m_folder, readMe, [this](const QStringList& blockFiles) {
            return m_prompts.pickItem(QStringLiteral("No heading of the ReadMe names the table. Which file "
                                                     "does the table hold?"),
                                      blockFiles);
        });
    // No report: nothing was read, and the note stays.
    if (!report)
        return;
    setNote({});
    m_prompts.showReport(QStringLiteral("Columns from the ReadMe"),
                         QStringLiteral("The column layout was filled from %1. Nothing is written until "
                                        "you write the datafile or save the description.")
                             .arg(QDir::toNativeSeparators(readMe)),
                         *report);
}

void WindowHandlers::saveDataDescription()
{
    // The outcome is not needed: a failure has already been shown by guarded.
    saveByTheRule();
}

void WindowHandlers::reloadDataDescription()
{
    guarded([this] {
        if (m_model.text(setting("Ed_EnterInputFile")).isEmpty())
            return;
        const QString description = descriptionPath(m_model, m_folder);
        if (!QFileInfo(description).isFile())
            throw Error(QStringLiteral("There is no data description file \"%1\" to reload")
                            .arg(QDir::toNativeSeparators(description)));
        // A reload that would change nothing goes ahead without asking.
        if (!showsDescription(m_model, description) &&
            !m_prompts.askReloadDescription(QDir::toNativeSeparators(description)))
            return;
        loadDescriptionFile(description, m_model);
        m_knownDescription = description;
        setNote({});
    });
}

void WindowHandlers::openDatafileFolder()
{
    // Empty before the first successful run, when the button does nothing.
    if (!m_datafileFolder.isEmpty())
        m_prompts.showFolder(m_datafileFolder);
}

void WindowHandlers::toggleAbout()
{
    m_about.setAboutShown(!m_about.isAboutShown());
}

void WindowHandlers::start()
{
    // Set only if runImport returns; a throw leaves it empty and gives a failure.
    std::optional<ImportResult> result;
    const std::optional<Failure> failure =
        guarded([this, &result] { result = runImport(m_model, m_folder, m_format); });
    if (result) {
        // Recorded only on success, so a failed run keeps the previous folder.
        m_datafileFolder = m_folder.path();
        // Singular only for exactly one object: "Wrote 1 object to ...", "Wrote 2 objects to ...".
        m_runReport = QStringList{QStringLiteral("Wrote %1 %2 to %3")
                                      .arg(QString::number(result->objects.size()),
                                           result->objects.size() == 1 ? u"object" : u"objects",
                                           QDir::toNativeSeparators(datafilePath(m_folder)))};
        for (const QString& line : result->leftOut)
            m_runReport.append(u"Left out "_s + line);
        if (!result->kept.isEmpty())
            m_runReport.append(u"Kept "_s + result->kept);
    } else {
        // The data line is named only when the failure carries a place.
        m_runReport = QStringList{failure && failure->place
                                      ? QStringLiteral("The run stopped at data line %1: nothing was written")
                                            .arg(QString::number(failure->place->dataLine))
                                      : QStringLiteral("The run stopped: nothing was written")};
    }
    // Only failures with a place go to the preview.
    if (failure && failure->place && m_runFailed)
        m_runFailed(*failure->place);
    // The pointer refers to a local and is only valid during the call; nullptr means the run
    // failed.
    if (m_ran)
        m_ran(result ? &*result : nullptr);
}

bool WindowHandlers::close()
{
    return saveBeforeLeaving();
}

} // namespace astrolathe
