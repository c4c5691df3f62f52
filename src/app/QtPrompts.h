/*
 * Declares the Prompts that shows Qt dialogs; each one has the widget given at construction as its
 * parent.
 */
#pragma once

#include "app/Prompts.h"

class QWidget;

namespace astrolathe {

// The file dialog, the error box and the questions of the desktop.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent) : m_parent(parent) {}

    std::optional<QString> openFileName(const QString& filter, const QString& folder) override;
    void showError(const QString& text, const QString& details) override;
    ReplaceAnswer askReplaceDescription(const QString& path) override;
    bool askReloadDescription(const QString& path) override;
    void showFolder(const QString& path) override;
    std::optional<std::size_t> pickItem(const QString& question, const QStringList& items) override;
    void showReport(const QString& title, const QString& text, const QStringList& lines) override;

private:
    // The parent of every dialog; the class never deletes it.
    QWidget* m_parent;
};

} // namespace astrolathe
