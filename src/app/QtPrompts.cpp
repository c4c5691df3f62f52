#include "app/QtPrompts.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTextEdit>

namespace astrolathe {

std::optional<QString> QtPrompts::openFileName(const QString& filter, const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, QString(), folder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtPrompts::showError(const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, m_parent);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
        // The marks under the line only line up in a fixed-width font.
        for (auto* edit : box.findChildren<QTextEdit*>())
            edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    box.exec();
}

} // namespace astrolathe
