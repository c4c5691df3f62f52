#pragma once

#include "settings/SettingsModel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace astrolathe::test {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// The message of the Error that `action` raises, or "(no error)".
QString failureOf(const std::function<void()>& action);

// The path of a fixture under tests/data.
QString dataPath(const QString& relative);

// The lines of the description a fresh window saves for cat.txt, split at CR LF
// (the last one empty, after the final break), and lines joined back the same way.
QStringList freshDescriptionLines();
QByteArray joinedLines(const QStringList& lines);

// A fresh folder of a test's own, removed with everything in it when the test ends.
class ScratchFolder {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Held by every test program from its start to its end: what Qt keeps as
// settings (the window remembers the folder of the last table) goes to a
// folder of the program's own, removed when it ends, never to the user's
// configuration; programs running side by side share nothing there.
class IsolatedSettings {
public:
    IsolatedSettings();
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

private:
    QTemporaryDir m_folder;
};

// Sets custom colour row `row` (1 to 17): its colour by index, its Low and High texts.
void setCustomRow(SettingsModel& model, int row, int color, const QString& low, const QString& high);

} // namespace astrolathe::test
