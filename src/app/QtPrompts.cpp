/*
 * Puts the Prompts questions to the user with Qt's modal dialogs. Each dialog has the widget given
 * at construction as its parent and runs with exec, so each call blocks until it is answered. A
 * cancel becomes nullopt, false or Cancel. Errors and reports both use ErrorDialog; reports use
 * its Report kind, with their lines joined by newlines.
 */
#include "app/QtPrompts.h"

#include "app/ErrorDialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace astrolathe {

std::optional<QString> QtPrompts::openFileName(const QString& filter, const QString& folder)
{
    // The dialog returns an empty path on cancel, so an empty path becomes nothing.
    const QString path = QFileDialog::getOpenFileName(m_parent, QString(), folder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtPrompts::showError(const QString& text, const QString& details)
{
    ErrorDialog(text, details, m_parent).exec();
}

std::optional<std::size_t> QtPrompts::pickItem(const QString& question, const QStringList& items)
{
    bool chosen = false;
    // A list that cannot be edited, starting at the first item; chosen stays false on cancel.
    const QString item =
        QInputDialog::getItem(m_parent, QStringLiteral("Choose"), question, items, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    // The index is found by the chosen text, so when two items are equal the first one's index is
    // returned.
    return static_cast<std::size_t>(items.indexOf(item));
}

void QtPrompts::showReport(const QString& title, const QString& text, const QStringList& lines)
{
    ErrorDialog report(text, lines.join(u'\n'), m_parent, ErrorDialog::Kind::Report);
    report.setWindowTitle(title);
    report.exec();
}

Prompts::ReplaceAnswer QtPrompts::askReplaceDescription(const QString& path)
{
    // Cancel is the default button. Any result other than a click on Replace or Don't Replace,
    // including closing the box, ends as Cancel.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Replace Data Description?"),
                    QStringLiteral("The data description file \"%1\" already exists, and this window has "
                                   "neither loaded nor saved it.\n\nReplace it with the settings shown now?")
                        .arg(path),
                    QMessageBox::NoButton, m_parent);
    QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QStringLiteral("Don't Replace"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == replace)
        return ReplaceAnswer::Replace;
    if (box.clickedButton() == keep)
        return ReplaceAnswer::Keep;
    return ReplaceAnswer::Cancel;
}

bool QtPrompts::askReloadDescription(const QString& path)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Reload Data Description?"),
                    QStringLiteral("The settings shown differ from the data description file \"%1\".\n\n"
                                   "Read it again and discard the changes?")
                        .arg(path),
                    QMessageBox::NoButton, m_parent);
    // Only a click on Reload returns true; Cancel, the default button, and closing the box return
    // false.
    QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == reload;
}

void QtPrompts::showFolder(const QString& path)
{
    // When openUrl fails, an error box with no details says so.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showError(QStringLiteral("The desktop has no file manager to show \"%1\".").arg(path), QString());
}

} // namespace astrolathe
