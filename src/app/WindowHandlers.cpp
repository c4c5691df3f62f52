#include "app/WindowHandlers.h"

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

namespace astrolathe {

namespace {

// Real catalogues are .dat, .cat or have no extension at all; data centres
// ship them gzip-compressed.
const QString kTableFilter = QStringLiteral("Text files (*.txt *.gz);;All files (*)");
const QString kLastFolderKey = QStringLiteral("tables/lastFolder");

} // namespace

WindowHandlers::WindowHandlers(SettingsModel& model, const NumberFormat& format, Prompts& prompts,
                               AboutWindowControl& about, TableFolder startFolder)
    : m_model(model), m_format(format), m_prompts(prompts), m_about(about), m_folder(std::move(startFolder))
{
    installRelabelling(m_model);
}

std::optional<Failure> WindowHandlers::guarded(const std::function<void()>& handler)
{
    std::optional<Failure> failure = catchFailure(handler);
    if (failure)
        m_prompts.showError(failure->text, failure->details);
    return failure;
}

void WindowHandlers::enterInputFile()
{
    guarded([this] {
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
    const QStringList notes = chooseTable(m_model, m_folder, path);
    if (!notes.isEmpty())
        m_prompts.showReport(QStringLiteral("The description of the table"),
                             QStringLiteral("The description was loaded with one exception:"), notes);
    // The description loaded is the chosen table's, even when its line 6 names another table.
    const QString loaded = m_folder.filePath(descriptionFileName(QFileInfo(path).fileName()));
    m_knownDescription = QFileInfo::exists(loaded) ? loaded : QString();
    QSettings().setValue(kLastFolderKey, m_folder.path());
    if (m_tableChosen)
        m_tableChosen();
}

QString WindowHandlers::dialogFolder() const
{
    const QString remembered = QSettings().value(kLastFolderKey).toString();
    return !remembered.isEmpty() && QDir(remembered).exists() ? remembered : m_folder.path();
}

void WindowHandlers::save()
{
    WriteDataFileDescription(m_model, m_folder);
    m_knownDescription = descriptionPath(m_model, m_folder);
}

bool WindowHandlers::saveBeforeLeaving()
{
    if (m_model.text(setting("Ed_EnterInputFile")).isEmpty())
        return true;
    // A name typed by hand may be that of a table whose description this
    // window never loaded: replacing it would lose the settings stored there.
    const QString description = descriptionPath(m_model, m_folder);
    if (description != m_knownDescription && QFileInfo(description).isFile()) {
        switch (m_prompts.askReplaceDescription(QDir::toNativeSeparators(description))) {
        case Prompts::ReplaceAnswer::Cancel:
            return false;
        case Prompts::ReplaceAnswer::Keep:
            return true;
        case Prompts::ReplaceAnswer::Replace:
            break;
        }
    }
    return !guarded([this] { save(); });
}

void WindowHandlers::readColumnsFromReadMe()
{
    guarded([this] {
        const QString& table = tableForReadMe(m_model);
        // Data centres call it ReadMe, README, ReadMe.txt ...
        const QDir folder = QFileInfo(m_folder.filePath(table)).absoluteDir();
        const QStringList readMes =
            folder.entryList({QStringLiteral("readme"), QStringLiteral("readme.txt")}, QDir::Files);
        const QString start = readMes.isEmpty() ? folder.path() : folder.filePath(readMes.front());
        const std::optional<QString> path = m_prompts.openFileName(QStringLiteral("All files (*)"), start);
        if (!path)
            return;
        const std::optional<QStringList> report = astrolathe::readColumnsFromReadMe(
            m_model, m_folder, *path, [this](const QStringList& blockFiles) {
                return m_prompts.pickItem(
                    QStringLiteral("No heading of the ReadMe names the table. Which file "
                                   "does the table hold?"),
                    blockFiles);
            });
        if (report)
            m_prompts.showReport(
                QStringLiteral("Columns from the ReadMe"),
                QStringLiteral("The column layout was filled from %1. Nothing is written until "
                               "you write the datafile or save the description.")
                    .arg(QDir::toNativeSeparators(*path)),
                *report);
    });
}

void WindowHandlers::saveDataDescription()
{
    guarded([this] {
        if (!m_model.text(setting("Ed_EnterInputFile")).isEmpty())
            save();
    });
}

void WindowHandlers::toggleAbout()
{
    m_about.setAboutShown(!m_about.isAboutShown());
}

void WindowHandlers::start()
{
    std::optional<ImportResult> result;
    const std::optional<Failure> failure =
        guarded([this, &result] { result = RunImport(m_model, m_folder, m_format); });
    if (failure && failure->place && m_runFailed)
        m_runFailed(*failure->place);
    if (m_ran)
        m_ran(result ? &*result : nullptr);
}

bool WindowHandlers::close()
{
    return saveBeforeLeaving();
}

} // namespace astrolathe
