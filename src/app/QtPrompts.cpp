#include "app/QtPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace astrolathe {

std::optional<QString> QtPrompts::openFileName(const QString& filter, const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, QString(), folder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtPrompts::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace astrolathe
