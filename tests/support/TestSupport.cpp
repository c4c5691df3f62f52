/*
 * Shared helpers for the tests: whole-file reading and writing that throw std::runtime_error on
 * failure, turning an action's Error into its message, locating fixtures, and splitting or joining
 * description lines at CR LF. IsolatedSettings points Qt's native user-scope settings at a fresh
 * temporary folder, so it has to exist before anything touches QSettings.
 */
#include "TestSupport.h"

#include "base/Error.h"

#include <QCoreApplication>
#include <QSettings>

#include <stdexcept>

namespace astrolathe::test {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, so a partly written file also throws.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString failureOf(const std::function<void()>& action)
{
    // Only Error is caught; any other exception passes through to the test.
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

QString dataPath(const QString& relative)
{
    // The macro is a string literal joined to "/" at compile time, so `relative` is appended after
    // a single slash.
    return QStringLiteral(ASTROLATHE_TEST_DATA "/") + relative;
}

IsolatedSettings::IsolatedSettings()
    : m_folder(QDir::tempPath() + QStringLiteral("/astrolathe-test-settings-XXXXXX"))
{
    if (!m_folder.isValid())
        throw std::runtime_error("cannot make a folder for the settings: " +
                                 m_folder.errorString().toStdString());
    QCoreApplication::setOrganizationName(QStringLiteral("Astrolathe Tests"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

QStringList freshDescriptionLines()
{
    return QString::fromUtf8(readBytes(dataPath(QStringLiteral("description/fresh-cat.des"))))
        .split(QStringLiteral("\r\n"));
}

QByteArray joinedLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

void setCustomRow(SettingsModel& model, int row, int color, const QString& low, const QString& high)
{
    const CustomColorRow controls = customColorRow(row);
    model.setIndex(controls.color, color);
    model.setText(controls.low, low);
    model.setText(controls.high, high);
}

} // namespace astrolathe::test
