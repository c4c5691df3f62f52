#include "app/WindowHandlers.h"

#include "run/DescriptionFile.h"
#include "run/Failure.h"
#include "run/ImportRun.h"
#include "run/Relabelling.h"
#include "run/TableChoice.h"

#include <QDir>

namespace astrolathe {

WindowHandlers::WindowHandlers(SettingsModel& model, const NumberFormat& format, Prompts& prompts,
                               AboutWindowControl& about)
    : m_model(model), m_format(format), m_prompts(prompts), m_about(about)
{
    installRelabelling(m_model);
}

bool WindowHandlers::guarded(const std::function<void()>& handler)
{
    const std::optional<Failure> failure = catchFailure(handler);
    if (failure)
        m_prompts.showError(failure->text, failure->details);
    return !failure;
}

void WindowHandlers::enterInputFile()
{
    guarded([this] {
        const std::optional<QString> chosen =
            m_prompts.openFileName(QStringLiteral("Text files (*.txt)"), QDir::currentPath());
        if (chosen)
            choose(*chosen);
    });
}

void WindowHandlers::openTable(const QString& path)
{
    guarded([this, &path] { choose(path); });
}

void WindowHandlers::choose(const QString& path)
{
    chooseTable(m_model, path);
    if (m_tableChosen)
        m_tableChosen();
}

void WindowHandlers::saveDataDescription()
{
    guarded([this] {
        if (!m_model.text(setting("Ed_EnterInputFile")).isEmpty())
            WriteDataFileDescription(m_model);
    });
}

void WindowHandlers::toggleAbout()
{
    m_about.setAboutShown(!m_about.isAboutShown());
}

void WindowHandlers::start()
{
    guarded([this] { RunImport(m_model, m_format); });
}

bool WindowHandlers::close()
{
    return guarded([this] {
        if (!m_model.text(setting("Ed_EnterInputFile")).isEmpty())
            WriteDataFileDescription(m_model);
    });
}

} // namespace astrolathe
