#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace astrolathe {

// The modal dialogs that the window's handlers open. The window hands in the
// Qt versions; tests hand in ones that answer from a queue and record.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The chosen file's full path, or nothing when the user cancels. `folder`
    // may name a file in it, which the dialog then preselects.
    virtual std::optional<QString> openFileName(const QString& filter, const QString& folder) = 0;
    // One of `items`, by its index, or nothing when the user cancels.
    virtual std::optional<std::size_t> pickItem(const QString& question, const QStringList& items) = 0;
    // A report to read, with its lines.
    virtual void showReport(const QString& title, const QString& text, const QStringList& lines) = 0;
    // `details`, when not empty, tells where the failure happened.
    virtual void showError(const QString& text, const QString& details) = 0;

    // Asked before a description on disk that this window has neither loaded
    // nor saved would be replaced (`path` is its full path).
    enum class ReplaceAnswer { Replace, Keep, Cancel };
    virtual ReplaceAnswer askReplaceDescription(const QString& path) = 0;
    // Asked before the description at `path` is read again over settings
    // that differ from it; true to read it.
    virtual bool askReloadDescription(const QString& path) = 0;

    // Shows the folder at `path` in the desktop's file manager.
    virtual void showFolder(const QString& path) = 0;
};

// The About window, as the "About" button sees it.
class AboutWindowControl {
public:
    virtual ~AboutWindowControl() = default;

    virtual bool isAboutShown() const = 0;
    virtual void setAboutShown(bool shown) = 0;
};

} // namespace astrolathe
